#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when they are there.
# usage: install-deps.sh [--run | --window]
#   --run: only what building and running the system needs; --window: that and the full JDK, whose
#   window toolkit the host's --window needs (the headless JDK has none)
set -euo pipefail
run_packages=(
  build-essential cmake ninja-build ccache pkg-config
  libcurl4-openssl-dev libssl-dev zlib1g-dev rapidjson-dev libjsoncpp-dev
  libpng-dev libjpeg-dev libzip-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
  openjdk-17-jdk-headless python3
  # The sample pack's writer (scripts/make_pack.py): Pillow and the Thai letters of its fonts.
  python3-pil fonts-tlwg-loma-ttf
)
window_packages=(openjdk-17-jdk)
# The test frameworks, the sanitizer and fuzz compiler, the format check and its base, and the
# virtual X server with the full JDK and the X screen capture for the host's window under test.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format git
  xvfb "${window_packages[@]}" x11-apps
)
case "${1:-}" in
  "") packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  --run) packages=("${run_packages[@]}") ;;
  --window) packages=("${run_packages[@]}" "${window_packages[@]}") ;;
  *) echo "install-deps: unknown flag $1 (usage: install-deps.sh [--run | --window])" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

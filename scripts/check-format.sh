#!/usr/bin/env bash
# Checks (never changes) that C++ files are as clang-format leaves them with the tree's .clang-format.
#   scripts/check-format.sh               every tracked C++ file under the source folders (what CI runs)
#   scripts/check-format.sh --base <ref>  only the files changed since the merge base with <ref>:
#                                         committed, staged, unstaged and new files; deleted ones skipped
# BRAKMOOR_FORMAT_CHECK=0 skips the check; CLANG_FORMAT names another binary.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${BRAKMOOR_FORMAT_CHECK:-1}" = "0" ]; then
  echo "check-format: skipped (BRAKMOOR_FORMAT_CHECK=0)"
  exit 0
fi

usage() { echo "usage: $0 [--base <ref>]" >&2; exit 2; }
base=""
while [ $# -gt 0 ]; do
  case "$1" in
    --base) [ $# -ge 2 ] || usage; base=$2; shift 2 ;;
    --base=*) base=${1#--base=}; shift ;;
    *) usage ;;
  esac
done

roots=(Classes platform tests host bench)
patterns=()
for r in "${roots[@]}"; do
  for e in cpp cc cxx c h hh hpp hxx inl; do patterns+=("$r/*.$e"); done
done

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
# The settings are tuned on version 14; another version breaks some lines differently.
version=$("$clang_format" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != "14" ]; then
  echo "check-format: warning: $clang_format is version ${version:-unknown}, the settings are for 14" >&2
fi

list=$(mktemp)
trap 'rm -f "$list"' EXIT
if [ -n "$base" ]; then
  from=$(git merge-base HEAD "$base")
  # Against the working tree: committed, staged and unstaged changes in one diff.
  git diff -z --name-only --diff-filter=d "$from" -- "${patterns[@]}" >"$list"
  git ls-files -z --others --exclude-standard -- "${patterns[@]}" >>"$list"
else
  git ls-files -z -- "${patterns[@]}" >"$list"
fi

jobs=$(nproc 2>/dev/null || echo 4)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
# Prints the name of every file clang-format would change.
bad=$(xargs -0 -r -n 16 -P "$jobs" sh -c '
  cf=$1; shift
  for f; do "$cf" --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' _ "$clang_format" <"$list" | sort)

checked=$(tr -cd '\0' <"$list" | wc -c)
if [ "$checked" -eq 0 ]; then
  echo "check-format: no C++ files to check"
  exit 0
fi
if [ -n "$bad" ]; then
  echo "check-format: $(wc -l <<<"$bad") of $checked files are not formatted:"
  sed 's/^/  /' <<<"$bad"
  echo "hint: clang-format -i $(paste -sd " " - <<<"$bad")"
  exit 1
fi
echo "check-format: $checked files formatted"

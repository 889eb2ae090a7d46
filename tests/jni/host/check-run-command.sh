#!/usr/bin/env bash
# The README's run command as a person types it, on a stand-in host (a script in place of java
# that writes down its arguments and the processes beside it) and a build folder holding only
# the interpreter's name: what it refuses before anything starts, what it hands the host, the
# exit code it returns, the servers ending with the host and their logs kept only on failure.
# usage: check-run-command.sh <source dir> <python>
set -uo pipefail
src=$1 python=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "check-run-command: $1"
  failures=$((failures + 1))
}

# The stand-in host: the arguments one a line, the other children of run.sh, then it exits with
# $FAKE_HOST_EXIT or, with $FAKE_HOST_WAIT, waits to be ended.
mkdir -p "$tmp/jdk/bin" "$tmp/build/host" "$tmp/bad-build/host" "$tmp/work"
touch "$tmp/build/host/brakmoor-host.jar" "$tmp/bad-build/host/brakmoor-host.jar"
cat >"$tmp/jdk/bin/java" <<'EOF'
#!/usr/bin/env bash
printf '%s\n' "$@" >"$FAKE_RECORD/args"
for stat in /proc/[0-9]*/stat; do
  read -r line 2>/dev/null <"$stat" || continue
  read -r _ ppid _ <<<"${line##*) }"
  pid=${stat//[^0-9]/}
  [ "$ppid" != "$PPID" ] || [ "$pid" = $$ ] || echo "$pid"
done >"$FAKE_RECORD/siblings"
echo $$ >"$FAKE_RECORD/host-pid"
: >"$FAKE_RECORD/started"
[ -z "${FAKE_HOST_WAIT:-}" ] || exec sleep 300
exit "${FAKE_HOST_EXIT:-0}"
EOF
# An interpreter with which no server starts.
cat >"$tmp/bad-python" <<'EOF'
#!/bin/sh
echo "bad-python: cannot listen on 127.0.0.1" >&2
exit 3
EOF
chmod +x "$tmp/jdk/bin/java" "$tmp/bad-python"
echo "$python" >"$tmp/build/brakmoor-python.txt"
echo "$tmp/bad-python" >"$tmp/bad-build/brakmoor-python.txt"
: >"$tmp/work/commands.txt"
work=$tmp/work

# Runs run.sh from the work folder with its own temporary folder; sets out, rc and rec. Bounded
# (only run.sh itself is signalled), so that a run.sh that hangs fails its case.
case_number=0
run() { # host-exit ended-by arguments...
  local host_exit=$1 ended_by=$2 pid
  shift 2
  case_number=$((case_number + 1))
  rec=$tmp/case$case_number
  mkdir -p "$rec/tmp"
  local wait_flag=""
  [ "$ended_by" != TERM ] || wait_flag=1
  (
    cd "$work" &&
      JAVA_HOME=$tmp/jdk FAKE_RECORD=$rec FAKE_HOST_EXIT=$host_exit FAKE_HOST_WAIT=$wait_flag \
        TMPDIR=$rec/tmp exec timeout --foreground -k 5 60 "$src/scripts/run.sh" "$@"
  ) >"$rec/out" 2>&1 </dev/null &
  pid=$!
  if [ "$ended_by" = TERM ]; then
    for _ in $(seq 1 1200); do [ -e "$rec/started" ] && break; sleep 0.05; done
    kill -TERM "$pid"
  fi
  wait "$pid"
  rc=$?
  out=$(cat "$rec/out")
  if [ $rc = 124 ] || [ $rc = 137 ]; then
    fail "$*: run.sh did not end"
    # shellcheck disable=SC2046 # one pid a word
    kill -KILL $(cat "$rec/siblings" "$rec/host-pid" 2>/dev/null) 2>/dev/null
  fi
}
args_line() { tr '\n' ' ' <"$rec/args" 2>/dev/null; }

# Refused before anything starts: (exit code | first line | arguments). The stand-in build comes
# first, so that a flag wrongly taken for the host's starts the stand-in, which fails the case.
refused=(
  "0|usage: scripts/run.sh [--info URL] [--chat HOST:PORT] [--no-build] [--build-dir DIR] [--verbose]|--help"
  "2|run.sh: unknown flag --bogus|--bogus"
  "2|run.sh: unknown flag --lib|--lib x.so"
  "2|run.sh: unexpected argument \"stray\"|stray"
  "2|run.sh: --info needs a value (URL)|--info"
  "2|run.sh: --info needs a value (URL)|--info --chat 127.0.0.1:465"
  "2|run.sh: --chat needs a value (HOST:PORT)|--chat"
  "2|run.sh: --build-dir needs a value (DIR)|--build-dir"
  "2|run.sh: --script needs a value (FILE)|--script"
  "2|run.sh: --scenario needs a value (FILE)|--scenario"
  "2|run.sh: --scenario: no file nowhere.json|--scenario nowhere.json"
  "2|run.sh: --writable needs a value (DIR)|--writable"
  "2|run.sh: --size needs a value (WxH)|--size"
  "2|run.sh: --setting needs a value (NAME=VALUE)|--setting"
  "2|run.sh: --chat wants HOST:PORT with a port 1-65535, not \"localhost\"|--chat localhost"
  "2|run.sh: --chat wants HOST:PORT with a port 1-65535, not \"localhost:0\"|--chat localhost:0"
  "2|run.sh: --chat wants HOST:PORT with a port 1-65535, not \"localhost:65536\"|--chat localhost:65536"
  "2|run.sh: --chat wants HOST:PORT with a port 1-65535, not \"localhost:99999999999999999999\"|--chat localhost:99999999999999999999"
  "2|run.sh: --chat wants HOST:PORT with a port 1-65535, not \":465\"|--chat :465"
  "2|run.sh: --chat wants HOST:PORT with a port 1-65535, not \"localhost:4x5\"|--chat localhost:4x5"
  "2|run.sh: --info wants an http:// or https:// URL, not \"ftp://127.0.0.1/info/\"|--info ftp://127.0.0.1/info/"
  "2|run.sh: --info wants an http:// or https:// URL, not \"127.0.0.1:8080/info/\"|--info 127.0.0.1:8080/info/"
  "2|run.sh: --info wants an http:// or https:// URL, not \"http://\"|--info http://"
  "2|run.sh: --size wants WxH, e.g. 1280x720, not \"1280\"|--size 1280"
  "2|run.sh: --setting wants NAME=VALUE, not \"=1\"|--setting =1"
  "2|run.sh: no script file $work/missing.txt|--script missing.txt"
)
for row in "${refused[@]}"; do
  IFS='|' read -r want_rc want_first arguments <<<"$row"
  # shellcheck disable=SC2086 # the table's arguments are words
  run 0 no --no-build --build-dir "$tmp/build" $arguments
  [ "$rc" = "$want_rc" ] || fail "$arguments: exit code $rc, not $want_rc"
  [ "$(head -n 1 <<<"$out")" = "$want_first" ] || fail "$arguments: first line \"$(head -n 1 <<<"$out")\""
  grep -q -- '--no-console' <<<"$out" || fail "$arguments: no usage naming the host's flags"
  [ ! -e "$rec/started" ] || fail "$arguments: the host was started"
  [ -z "$(ls -A "$rec/tmp")" ] || fail "$arguments: a server folder was made"
done
# A build folder to build must be configured already; the check comes before any install.
run 0 no --build-dir "$tmp/not-configured"
[ "$rc" = 2 ] && [ "$(head -n 1 <<<"$out")" = "run.sh: $tmp/not-configured is not a configured build folder (configure it, or leave out --build-dir)" ] ||
  fail "an unconfigured --build-dir: exit code $rc, \"$(head -n 1 <<<"$out")\""

run 0 no --no-build --build-dir "$tmp/work"
[ "$rc" = 2 ] && [ "$(head -n 1 <<<"$out")" = "run.sh: $tmp/work holds no built host (build it, or leave out --no-build)" ] ||
  fail "--no-build on a folder with no build: exit code $rc, \"$(head -n 1 <<<"$out")\""

# Started: (host exit | ended by | build | exit code | first line pattern | in the host's arguments
# | arguments). The host's arguments are matched one a line, joined by spaces.
host_knows() { grep -qs -- "\"$1\"" "$src"/host/java/com/brakmoor/host/*.java; }
cwd_args="" verbose_args=""
if host_knows --cwd; then cwd_args="--cwd $work "; fi
if host_knows --verbose; then verbose_args="--verbose "; fi
loopback='^\[run\] information server http://127\.0\.0\.1:[0-9]+/info/, chat server 127\.0\.0\.1:[0-9]+ '
started=(
  "0|exit|build|0|$loopback|--setting infoEndpoint=http://127.0.0.1:|"
  "0|exit|build|0|$loopback|--resources $src/resources |"
  "0|exit|build|0|$loopback|$cwd_args|"
  "0|exit|build|0|$loopback|$verbose_args|--verbose"
  "0|exit|build|0|^\[run\] information server http://127\.0\.0\.2:8080/info/, chat server 127\.0\.0\.2:465 |--setting chatFixedAddress=127.0.0.2 --setting chatFixedPort=465 |--info http://127.0.0.2:8080/info/ --chat 127.0.0.2:465"
  "0|exit|build|0|^\[run\] information server https://127\.0\.0\.3/info/, chat server 127\.0\.0\.1:[0-9]+ |--setting infoEndpoint=https://127.0.0.3/info/ |--info https://127.0.0.3/info/"
  "0|exit|build|0|^\[run\] information server http://127\.0\.0\.1:[0-9]+/info/, chat server 127\.0\.0\.2:465 |--setting chatFixedPort=465 |--chat 127.0.0.2:465"
  "0|exit|build|0|$loopback|--script $work/commands.txt --writable $work/data --size 800x600 --setting a=b --fast --no-console |--script commands.txt --writable data --size 800x600 --setting a=b --fast --no-console"
  "0|exit|build|0|$loopback|--window |--window"
  "0|exit|build|0|$loopback|--anything goes |-- --anything goes"
  "7|exit|build|7|$loopback||"
  "0|TERM|build|143|$loopback||"
  "0|exit|bad-build|1|^run\.sh: the chat server did not start \(it ended with exit code 3\); the end of its log \(.*/chat\.log\):$||"
)
for row in "${started[@]}"; do
  IFS='|' read -r host_exit ended_by build want_rc want_first want_args arguments <<<"$row"
  name="${arguments:-(no arguments)} (host exit $host_exit, $ended_by, $build)"
  # shellcheck disable=SC2086 # the table's arguments are words
  run "$host_exit" "$ended_by" --no-build --build-dir "$tmp/$build" $arguments
  [ "$rc" = "$want_rc" ] || fail "$name: exit code $rc, not $want_rc"$'\n'"$out"
  [[ $(head -n 1 <<<"$out") =~ $want_first ]] || fail "$name: first line \"$(head -n 1 <<<"$out")\""
  if [ "$build" = bad-build ]; then
    grep -q '^  bad-python: cannot listen on 127.0.0.1$' <<<"$out" || fail "$name: the server's own error is not shown"
    [ ! -e "$rec/started" ] || fail "$name: the host was started"
  else
    [[ "$(args_line) " == *"$want_args"* ]] || fail "$name: the host got \"$(args_line)\""
  fi
  # The servers end with the host.
  while read -r pid; do
    ! kill -0 "$pid" 2>/dev/null || fail "$name: process $pid outlived the run"
  done < <(cat "$rec/siblings" "$rec/host-pid" 2>/dev/null)
  # Their logs stay only when the run failed, in the folder the last line names.
  kept=$(sed -n 's/^run\.sh: the servers'"'"' logs are kept in \(.*\)$/\1/p' <<<"$out")
  if [ "$want_rc" = 0 ]; then
    [ -z "$(ls -A "$rec/tmp")" ] || fail "$name: the server folder was left behind"
    [ -z "$kept" ] || fail "$name: logs said to be kept"
  else
    [ -n "$kept" ] && [ "$(tail -n 1 <<<"$out")" = "run.sh: the servers' logs are kept in $kept" ] ||
      fail "$name: the kept logs are not named last"
    [ "$(dirname "$kept")" = "$rec/tmp" ] && [ -n "$(ls "$kept"/*.log 2>/dev/null)" ] ||
      fail "$name: no logs in \"$kept\""
  fi
done

[ $failures -eq 0 ] || exit 1
echo "check-run-command: ok"

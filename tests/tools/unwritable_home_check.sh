#!/usr/bin/env bash
# The application on the local world with an application folder it cannot
# write to; both tabs log in and play, and the run ends with 0:
#   unwritable_home_check.sh MODE WORLD APP [app args...]
# MODE is
#   blocked   regular files stand where the records and the settings folders
#             go (any user, any machine);
#   readonly  the folder is mounted read-only in a private mount namespace;
#   full      the folder is a small tmpfs filled to the last byte, likewise.
# Where the kernel refuses a private mount namespace the check ends with 77
# (skipped) and says why. Root writes through a folder's permissions, so the
# two last modes take a mount instead.
set -uo pipefail
mode=$1
world=$2
app=$3
shift 3
skip() {
  echo "skipped: $1"
  exit 77
}
fail() {
  echo "$1"
  grep -v '^\[info\]' <<<"${out:-}" | tail -40
  exit 1
}

home=$(mktemp -d "${TMPDIR:-/tmp}/twintab-unwritable.XXXXXX")
world_pid=
cleanup() {
  if [ -n "$world_pid" ]; then
    kill -TERM "$world_pid" 2>/dev/null
    wait "$world_pid" 2>/dev/null
  fi
  rm -rf "$home"
}
trap cleanup EXIT

if [ "$mode" != blocked ]; then
  why=$(unshare -m true 2>&1) || skip "no private mount namespace here (unshare -m: $why)"
fi

log="$home/world.log"
"$world" --port 0 --port-file "$home/world.port" >"$log" 2>&1 &
world_pid=$!
for _ in $(seq 200); do
  [ -s "$home/world.port" ] && break
  kill -0 "$world_pid" 2>/dev/null || fail "the local world did not start"
  sleep 0.05
done
[ -s "$home/world.port" ] || fail "the local world gave no port"
port=$(cat "$home/world.port")
app_home="$home/app"
mkdir "$app_home"
config="Local world:127.0.0.1:$port:1
1
0"

# Runs the application in its folder; in a private mount namespace for the
# mount modes, where the mount itself may still be refused (exit 77).
case "$mode" in
  blocked)
    printf '%s\n' "$config" >"$app_home/server_config.txt"
    printf 'not a folder\n' >"$app_home/Records"
    printf 'not a folder\n' >"$app_home/Data"
    out=$(cd "$app_home" && TWINTAB_HOME="$app_home" "$app" --play "$@" 2>&1)
    rc=$?
    ;;
  readonly)
    printf '%s\n' "$config" >"$app_home/server_config.txt"
    before=$(ls -lAR --time-style=+%s.%N "$app_home")
    out=$(TWINTAB_HOME="$app_home" unshare -m sh -c '
      mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" || exit 77
      shift
      cd "$TWINTAB_HOME" && exec "$@"' sh "$app_home" "$app" --play "$@" 2>&1 </dev/null)
    rc=$?
    ;;
  full)
    out=$(TWINTAB_HOME="$app_home" unshare -m sh -c '
      mount -t tmpfs -o size=64k tmpfs "$1" || exit 77
      printf "%s\n" "$2" >"$1/server_config.txt" || exit 1
      dd if=/dev/zero of="$1/filler" bs=4096 2>/dev/null
      printf x 2>/dev/null >>"$1/filler" && { echo "the folder is not full"; exit 1; }
      shift 2
      cd "$TWINTAB_HOME" && exec "$@"' sh "$app_home" "$config" "$app" --play "$@" 2>&1 </dev/null)
    rc=$?
    ;;
  *)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac
# The application's exit code 77 is not one it gives: it is the mount refused.
[ "$rc" -eq 77 ] && skip "the $mode folder could not be mounted here"
out+=$'\n'$(cat "$log")

[ "$rc" -eq 0 ] || fail "the application ended with $rc"
grep -q 'terminate called\|Aborted' <<<"$out" && fail "the application aborted"
[ "$(grep -c 'logs in as a guest' <<<"$out")" -eq 2 ] || fail "not two guest logins"
[ "$(grep -c 'enters map 0' <<<"$out")" -eq 2 ] || fail "not two characters in the village"
# The folder refused the saves, and each refusal was said once: no line
# wraps another's report of the same failure.
grep -q 'cannot save\|Loi save RMS' <<<"$out" || fail "no save was refused: the folder took them"
grep 'cannot save' <<<"$out" | grep -q 'Loi On\| failed: ' && fail "a refused save was said twice over"
if [ "$mode" = readonly ]; then
  [ "$(ls -lAR --time-style=+%s.%N "$app_home")" = "$before" ] || fail "the read-only folder changed"
fi
echo "$mode: both tabs played; every refused save said once"

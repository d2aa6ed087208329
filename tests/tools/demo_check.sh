#!/usr/bin/env bash
# The road of `./dev demo --headless --frames N`, with the built programs:
#   demo_check.sh RUN_DEMO WORLD APP [app args...]
# Both tabs log in as guests and enter the village, the world stops when the
# application ends, and the demo's application folder is removed.
set -uo pipefail
tmp=$(mktemp -d)
out=$(TMPDIR="$tmp" "$@" 2>&1)
rc=$?
left=$(ls -A "$tmp")
rmdir "$tmp" 2>/dev/null || rm -rf "$tmp"
fail() {
  echo "$1"
  grep -v '^\[info\]' <<<"$out" | tail -40
  exit 1
}
[ "$rc" -eq 0 ] || fail "the demo ended with $rc"
[ "$(grep -c 'logs in as a guest' <<<"$out")" -eq 2 ] || fail "not two guest logins"
[ "$(grep -c 'enters map 0' <<<"$out")" -eq 2 ] || fail "not two characters in the village"
grep -q '^world: stopped' <<<"$out" || fail "the world did not stop"
[ -z "$left" ] || fail "left behind: $left"
echo "both tabs played; the world stopped"

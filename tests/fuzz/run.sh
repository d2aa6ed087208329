#!/usr/bin/env bash
# Runs the fuzz targets of a fuzzing build, one process each, as many at once
# as TWINTAB_FUZZ_JOBS says (the machine's cores by default; ./dev passes
# TWINTAB_JOBS), the next starting as one ends.
#   run.sh BUILD_DIR short SECONDS [TARGET...]
#     each target over its seeds and regressions, then SECONDS of new inputs
#     from a fixed seed in a scratch corpus, stopping at the first finding
#     (./dev test); the flags of tests/fuzz/held-back leave out the known
#     findings not mended yet.
#   run.sh BUILD_DIR long SECONDS [TARGET...]
#     SECONDS of new inputs per target, growing BUILD_DIR/fuzz/corpus/TARGET;
#     after a finding the target starts again for the time that is left
#     (./dev fuzz).
# Both leave out the undefined behaviour listed in tests/fuzz/ubsan.supp and
# the library leaks of tests/fuzz/lsan.supp. Findings land in
# BUILD_DIR/fuzz/artifacts/TARGET/, logs in BUILD_DIR/fuzz/logs/TARGET.log.
# Exits non-zero when any target found one.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
mode=$2
seconds=$3
shift 3

fuzz_dir="$build/tests/fuzz"
mapfile -t all < "$fuzz_dir/targets.txt"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
for t in "${targets[@]}"; do
  if [ ! -x "$fuzz_dir/fuzz_$t" ]; then
    echo "no fuzz target '$t' (have: ${all[*]})" >&2
    exit 2
  fi
done

# Inputs each target takes at most; the others take libFuzzer's 4096 bytes.
max_len() {
  case "$1" in
    frames) echo 65536 ;;
    dispatch|datasets|image|accounts|link|modsettings) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

# Flags of a target. The entropic schedule's bookkeeping costs the targets
# that reach much of the client more than their own inputs do.
target_flags() {
  case "$1" in
    dispatch|datasets) echo -entropic=0 ;;
  esac
}

# AddressSanitizer options of a target. Picture decoding allocates in
# libraries built without frame pointers: only the slow unwinder sees which
# loader a leak comes from (lsan.supp names loaders).
asan_options() {
  case "$1" in
    image) echo "$ASAN_OPTIONS:fast_unwind_on_malloc=0" ;;
    *) echo "$ASAN_OPTIONS" ;;
  esac
}

# The short run's extra flags for a target, and the finding they leave out.
held_back_flags() {
  grep -v '^#' "$here/held-back" | awk -v t="$1" '$1 == t { print $2 }'
}
held_back_finding() {
  grep -v '^#' "$here/held-back" | awk -v t="$1" '$1 == t { $1 = ""; $2 = ""; sub(/^  /, ""); print }'
}

export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$here/ubsan.supp:${UBSAN_OPTIONS:-}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

out="$build/fuzz"
mkdir -p "$out/logs"

# One target: its flags, then its corpus folders.
run_target() {
  local t=$1
  local args=(-max_len="$(max_len "$t")" -rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=20
              -artifact_prefix="$out/artifacts/$t/" -print_final_stats=1 $(target_flags "$t"))
  local dirs=()
  mkdir -p "$out/artifacts/$t"
  if [ "$mode" = short ]; then
    rm -rf "$out/short/$t"
    mkdir -p "$out/short/$t"
    dirs+=("$out/short/$t")
    args+=(-seed=1 -max_total_time="$seconds")
    for f in $(held_back_flags "$t"); do args+=("$f"); done
  else
    mkdir -p "$out/corpus/$t"
    dirs+=("$out/corpus/$t")
  fi
  dirs+=("$fuzz_dir/seeds/$t")
  [ -d "$here/regressions/$t" ] && dirs+=("$here/regressions/$t")
  local log="$out/logs/$t.log"
  if [ "$mode" = short ]; then
    ASAN_OPTIONS=$(asan_options "$t") "$fuzz_dir/fuzz_$t" "${args[@]}" "${dirs[@]}" > "$log" 2>&1
    return
  fi
  : > "$log"
  local end=$((SECONDS + seconds)) findings=0
  while [ $((end - SECONDS)) -gt 0 ]; do
    local inited
    inited=$(grep -c INITED "$log")
    if ! ASAN_OPTIONS=$(asan_options "$t") "$fuzz_dir/fuzz_$t" "${args[@]}" -max_total_time=$((end - SECONDS)) \
        "${dirs[@]}" >> "$log" 2>&1; then
      findings=$((findings + 1))
      # A seed or regression that fails would fail every start again.
      [ "$(grep -c INITED "$log")" -gt "$inited" ] || break
    fi
  done
  [ "$findings" -eq 0 ]
}

jobs=${TWINTAB_FUZZ_JOBS:-$(nproc)}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || jobs=1
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  rm -f "$out/logs/$t.rc"
  { run_target "$t"; echo $? > "$out/logs/$t.rc"; } &
  running=$((running + 1))
done
wait

failed=0
passed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  log="$out/logs/$t.log"
  rc=$(cat "$out/logs/$t.rc" 2>/dev/null || echo 1)
  runs=$(awk '/^stat::number_of_executed_units:/ { n += $2 } END { print n + 0 }' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  if [ "$mode" = long ]; then
    rate=$((runs / (seconds > 0 ? seconds : 1)))
    found=$(grep -o 'Test unit written to .*' "$log" | sed 's/Test unit written to //')
    if [ "$rc" -eq 0 ]; then
      passed=$((passed + 1))
      echo "fuzz $t: ok, $runs runs, $rate exec/s, coverage ${cov:-0}"
    else
      failed=$((failed + 1))
      echo "fuzz $t: $(grep -c . <<<"$found") finding(s), $runs runs, $rate exec/s, coverage ${cov:-0}"
      grep -o 'SUMMARY: .*' "$log" | sort | uniq -c | sed 's/^ */  /' | head -10
      sed 's/^/  input: /' <<<"$found" | head -10
      echo "  log: $log"
    fi
  elif [ "$rc" -eq 0 ]; then
    rate=$(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    note=$(held_back_finding "$t")
    [ -n "$note" ] && note=" ($(held_back_flags "$t" | tr '\n' ' ')held back: $note)"
    passed=$((passed + 1))
    echo "fuzz $t: ok, $runs runs, ${rate:-0} exec/s, coverage ${cov:-0}$note"
  else
    failed=$((failed + 1))
    echo "fuzz $t: FINDING ($(grep -m1 -o 'SUMMARY: .*' "$log" || echo "see log"))"
    grep -m1 'Test unit written to' "$log" | sed 's/.*Test unit written to /  input: /'
    echo "  log: $log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

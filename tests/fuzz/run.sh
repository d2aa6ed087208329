#!/usr/bin/env bash
# Runs the fuzz targets of a fuzzing build, all at once, one process each.
#   run.sh BUILD_DIR short SECONDS [TARGET...]
#     each target over its seeds and regressions, then SECONDS of new inputs
#     from a fixed seed in a scratch corpus, stopping at the first finding
#     (./dev test); the flags of tests/fuzz/held-back leave out the known
#     findings not mended yet.
#   run.sh BUILD_DIR long SECONDS [TARGET...]
#     SECONDS of new inputs per target in a worker process that is started
#     again after each finding, growing BUILD_DIR/fuzz/corpus/TARGET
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
    dispatch|datasets|image) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

# The short run's extra flags for a target, and the finding they leave out.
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
pids=()
for t in "${targets[@]}"; do
  artifacts="$out/artifacts/$t"
  mkdir -p "$artifacts"
  regressions="$here/regressions/$t"
  dirs=()
  args=(-max_len="$(max_len "$t")" -rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=10
        -artifact_prefix="$artifacts/" -print_final_stats=1 $(target_flags "$t"))
  if [ "$mode" = short ]; then
    rm -rf "$out/short/$t"
    mkdir -p "$out/short/$t"
    dirs+=("$out/short/$t")
    args+=(-seed=1 -max_total_time="$seconds")
    for f in $(held_back_flags "$t"); do args+=("$f"); done
  else
    mkdir -p "$out/corpus/$t"
    dirs+=("$out/corpus/$t")
    args+=(-max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1)
    touch "$out/logs/$t.start"
  fi
  dirs+=("$fuzz_dir/seeds/$t")
  [ -d "$regressions" ] && dirs+=("$regressions")
  ASAN_OPTIONS=$(asan_options "$t") "$fuzz_dir/fuzz_$t" "${args[@]}" "${dirs[@]}" > "$out/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
passed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  log="$out/logs/$t.log"
  wait "${pids[$i]}"
  rc=$?
  if [ "$mode" = long ]; then
    # The worker's last report: "#runs: cov: N ft: N corp: N exec/s N oom/timeout/crash: a/b/c time: Ns".
    last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1)
    runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
    rate=$(grep -oE 'exec/s [0-9]+' <<<"$last" | awk '{print $2}')
    cov=$(grep -oE 'cov: [0-9]+' <<<"$last" | awk '{print $2}')
    found=$(find "$out/artifacts/$t" -type f -newer "$out/logs/$t.start" | sort)
    if [ -z "$found" ] && [ "$rc" -eq 0 ]; then
      passed=$((passed + 1))
      echo "fuzz $t: ok, ${runs:-0} runs, ${rate:-0} exec/s, coverage ${cov:-0}"
    else
      failed=$((failed + 1))
      echo "fuzz $t: $(wc -l <<<"$found") finding(s), ${runs:-0} runs, ${rate:-0} exec/s, coverage ${cov:-0}"
      sed 's/^/  input: /' <<<"$found" | head -20
      echo "  log: $log"
    fi
  elif [ "$rc" -eq 0 ]; then
    runs=$(grep -o '^Done [0-9]* runs in [0-9]* second' "$log" | tail -1 | awk '{print $2 " runs in " $5 " s"}')
    rate=$(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    note=$(held_back_finding "$t")
    [ -n "$note" ] && note=" ($(held_back_flags "$t" | tr '\n' ' ')held back: $note)"
    passed=$((passed + 1))
    echo "fuzz $t: ok, $runs, ${rate:-0} exec/s, coverage $cov$note"
  else
    failed=$((failed + 1))
    echo "fuzz $t: FINDING ($(grep -m1 -o 'SUMMARY: .*' "$log" || echo "see log"))"
    grep -m1 'Test unit written to' "$log" | sed 's/.*Test unit written to /  input: /'
    echo "  log: $log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

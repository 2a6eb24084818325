#!/usr/bin/env bash
# Builds the libFuzzer harnesses (the fuzz preset: clang with address and undefined-behaviour
# sanitizers) and runs each for a fixed number of inputs, from its seed corpus, with a fixed
# seed so that a run can be repeated. A crash stops the script with the input's path: fix the
# fault, then keep the input in fuzz/regressions/HARNESS/, where the suite replays it.
#   SVC_FUZZ_RUNS  inputs per harness (default 20000)
#   SVC_FUZZ_SEED  libFuzzer's random seed (default 1)
#   scripts/fuzz.sh [HARNESS...]   only these (printer_link host_link job_stream ...)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ ! -f build-fuzz/CMakeCache.txt ]; then
    cmake --preset fuzz >/dev/null
fi
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
jobs=${SVC_JOBS:-$jobs}

runs=${SVC_FUZZ_RUNS:-20000}
seed=${SVC_FUZZ_SEED:-1}
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for dir in fuzz/corpus/*/; do
        harnesses+=("$(basename "$dir")")
    done
fi
# Only the harnesses: the programs of this build (no window, fuzzer flags) are of no use here.
targets=()
for name in "${harnesses[@]}"; do
    targets+=("fuzz_$name")
done
cmake --build --preset fuzz -j "$jobs" --target "${targets[@]}"
work=build-fuzz/runs
crashes=build-fuzz/crashes
mkdir -p "$crashes"
# The restore harness works in a folder of its own; nothing here touches the user's files.
export XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
XDG_DATA_HOME=$(mktemp -d) XDG_STATE_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"' EXIT
failed=0
for name in "${harnesses[@]}"; do
    program=build-fuzz/bin/fuzz_$name
    if [ ! -x "$program" ]; then
        echo "fuzz: no harness $name" >&2
        exit 2
    fi
    # New inputs go to a scratch folder; the corpus in the tree stays as it was made.
    rm -rf "$work/$name"
    mkdir -p "$work/$name"
    inputs=("$work/$name" "fuzz/corpus/$name")
    # Only harnesses that once crashed have a regression folder.
    [ -d "fuzz/regressions/$name" ] && inputs+=("fuzz/regressions/$name")
    start=$(date +%s)
    if "$program" -runs="$runs" -seed="$seed" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$crashes/$name-" "${inputs[@]}" \
        >"$work/$name.log" 2>&1; then
        done_runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" |
            grep -o '[0-9]*$' || echo "?")
        coverage=$(grep -o 'cov: [0-9]*' "$work/$name.log" | tail -1 || true)
        echo "fuzz: $name: $done_runs inputs, ${coverage:-cov: ?}, no crash, $(($(date +%s) - start)) s"
    else
        echo "fuzz: $name FAILED; its log:" >&2
        tail -60 "$work/$name.log" >&2
        ls "$crashes/$name-"* 2>/dev/null | sed 's/^/fuzz: crash input: /' >&2 || true
        failed=1
    fi
done
exit $failed

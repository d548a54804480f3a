#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each reader for a short, bounded time: first
# over every input that once found a fault, then over its corpus, seeded with the real pictures
# and the hand-made variants. Any crash, leak, undefined behaviour or time-out fails the run.
#   scripts/fuzz.sh [seconds per reader]   (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=build/fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINGXI_WERROR=ON \
    -DLINGXI_FUZZ=ON -DLINGXI_BUILD_TESTS=OFF >/dev/null
nice cmake --build "$build" --parallel "$(nproc)" \
    --target fuzz_picture_decoder fuzz_cursor_reader fuzz_icon_reader >/dev/null

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
run_reader() {
    local reader=$1 dictionary=$2 pictures=$3
    local fuzzer=$build/fuzz/fuzz_$reader corpus=$build/corpus/$reader log=$build/$reader.log
    local regressions=(fuzz/regressions/"$reader"/*)
    mkdir -p "$corpus" "$build/artifacts"
    cp -n assets/$pictures fuzz/seeds/"$reader"/* "$corpus"/
    if [[ -e ${regressions[0]} ]] && ! "$fuzzer" "${regressions[@]}" >"$log" 2>&1; then
        echo "fuzz $reader: a regression input fails again"
        tail -n 40 "$log"
        status=1
        return
    fi
    if nice "$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -dict="fuzz/$dictionary" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$reader-" "$corpus" >"$log" 2>&1; then
        local runs coverage
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
        echo "fuzz $reader: $runs runs in ${seconds} s, $coverage, no fault"
    else
        echo "fuzz $reader: FAULT (input kept in $build/artifacts/)"
        tail -n 60 "$log"
        status=1
    fi
}
run_reader picture_decoder picture_decoder.dict '*.jpg'
run_reader cursor_reader icon_file.dict '*.cur'
run_reader icon_reader icon_file.dict '*.ico'
exit "$status"

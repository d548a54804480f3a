#!/usr/bin/env bash
# Builds a release build of the program, its floors and its benchmarks in build/bench, and the
# Windows program with its floor in build/windows (scripts/build-windows.sh), and prints
# one table: each figure beside its floor measured in the same run, and their ratio. Times are
# medians of several runs; instruction counts come from callgrind and repeat from run to run.
#   bench/run.sh            # 11 start-ups of each program, 3 of them pressed 2 x 1000 times
#   RUNS=21 bench/run.sh    # more start-ups on a noisy machine
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
lingxi_install_missing "${LINGXI_BUILD_PACKAGES[@]}" "${LINGXI_TEST_PACKAGES[@]}" \
    "${LINGXI_BENCH_PACKAGES[@]}"

runs=${RUNS:-11}
presses=1000
pressed_runs=3
counted_presses=20
build=build/bench
windows_build=$PWD/build/windows
scripts/build-windows.sh "$windows_build" >/dev/null
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLINGXI_WERROR=ON \
    -DLINGXI_WINDOWS_BUILD_DIR="$windows_build" >/dev/null
cmake --build "$build" --parallel 2 --target \
    lingxi lingxi_floor lingxi_text_floor lingxi_startup_bench lingxi_press_bench lingxi_press_count \
    lingxi_windows_startup_bench
bench="$build/bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Measuring start-up and memory ($runs runs) ..." >&2
"$bench/lingxi_startup_bench" --runs "$runs" --pressing-runs "$pressed_runs" \
    --presses "$presses" >"$work/startup" 2>"$work/startup.log" ||
    { cat "$work/startup.log" >&2; exit 1; }
echo "Counting start-up instructions ..." >&2
"$bench/lingxi_startup_bench" --callgrind >"$work/counts"
echo "Counting the instructions of a press and of a full repaint ..." >&2
for what in press repaint; do
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/$what.callgrind" \
        "$bench/lingxi_press_count" "$what" "$counted_presses" >"$work/$what.out" 2>/dev/null
done
echo "Measuring the Windows program's start-up under Wine ($runs runs) ..." >&2
"$bench/lingxi_windows_startup_bench" --runs "$runs" >"$work/windows" 2>"$work/windows.log" ||
    { cat "$work/windows.log" >&2; exit 1; }
echo "Timing a press and a full repaint ..." >&2
"$bench/lingxi_press_bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/times.csv" 2>/dev/null

# The field'th value (1 = lingxi) of a figure written by lingxi_startup_bench.
figure() { awk -v name="$2" -v field="$3" '$1 == name { print $(field + 1) }' "$work/$1"; }
instructions_per() {
    awk -v n="$counted_presses" '/^totals:/ { printf "%.0f", $2 / n }' "$work/$1.callgrind"
}
cpu_time_median() {
    awk -F, -v name="\"$1_median\"" '$1 == name { printf "%.1f", $4 }' "$work/times.csv"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
verdict() { awk -v value="$1" -v limit="$3" -v how="$2" 'BEGIN {
    met = (how == "<=") ? value <= limit : value < limit; print met ? "met" : "NOT met" }'; }
row() { printf '%-52s %12s %12s %7s  %-10s %s\n' "$@"; }

startup=$(figure startup startup_ms 1)
startup_floor=$(figure startup startup_ms 2)
startup_text=$(figure startup startup_ms 3)
count=$(figure counts startup_instructions 1)
count_floor=$(figure counts startup_instructions 2)
count_text=$(figure counts startup_instructions 3)
press_count=$(instructions_per press)
repaint_count=$(instructions_per repaint)
press_time=$(cpu_time_median Press)
repaint_time=$(cpu_time_median FullRepaint)
peak=$(figure startup peak_kib_start 1)
peak_floor=$(figure startup peak_kib_start 2)
peak_text=$(figure startup peak_kib_start 3)
growth=$(figure startup peak_kib_growth_first 1)
growth_floor=$(figure startup peak_kib_growth_first 2)
growth_later=$(figure startup peak_kib_growth_later 1)
growth_later_floor=$(figure startup peak_kib_growth_later 2)
anonymous_growth=$(figure startup anonymous_kib_growth_first 1)
anonymous_growth_floor=$(figure startup anonymous_kib_growth_first 2)
windows_startup=$(figure windows windows_startup_ms 1)
windows_startup_floor=$(figure windows windows_startup_ms 2)
# The programs again at twice the size: Qt at scale 2, Wine at 192 DPI, measured in the same runs.
startup_twice=$(figure startup startup_ms 4)
windows_startup_twice=$(figure windows windows_startup_ms 3)
windows_size=$(stat -c %s "$windows_build/lingxi.exe")
decodes=$(awk '$1 == "picture_decodes" { print $2 }' "$work/repaint.out")
repaints=$(awk '$1 == "picture_decodes" { print $4 }' "$work/repaint.out")

echo
echo "Machine: $(nproc) cores, $(awk -F': *' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
    "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)"
echo "Floor: a Qt Widgets window of the same client size in one colour; text floor: the same" \
    "with one line of text in the program's face. Windows floor: a bare Win32 window of the" \
    "same size with one push button, under Wine."
echo
row "Figure" "lingxi" "floor" "ratio" "goal" "status"
row "Start-up to first full frame, ms (median of $runs)" "$startup" "$startup_floor" \
    "$(ratio "$startup" "$startup_floor")" "<= 1.10" \
    "$(verdict "$(ratio "$startup" "$startup_floor")" "<=" 1.10)"
row "  the same against the text floor" "$startup" "$startup_text" \
    "$(ratio "$startup" "$startup_text")" "" ""
row "Start-up at scale 2 against scale 1, ms" "$startup_twice" "$startup" \
    "$(ratio "$startup_twice" "$startup")" "<= 1.2" \
    "$(verdict "$(ratio "$startup_twice" "$startup")" "<=" 1.2)"
row "Start-up instructions to first frame (callgrind)" "$count" "$count_floor" \
    "$(ratio "$count" "$count_floor")" "" ""
row "  the same against the text floor" "$count" "$count_text" \
    "$(ratio "$count" "$count_text")" "" ""
row "Press / full repaint, instructions (callgrind)" "$press_count" "$repaint_count" \
    "$(ratio "$press_count" "$repaint_count")" "< 1" \
    "$(verdict "$(ratio "$press_count" "$repaint_count")" "<" 1)"
row "Press / full repaint, CPU us (median of 9)" "$press_time" "$repaint_time" \
    "$(ratio "$press_time" "$repaint_time")" "< 1" \
    "$(verdict "$(ratio "$press_time" "$repaint_time")" "<" 1)"
row "Peak resident memory after start, KiB" "$peak" "$peak_floor" \
    "$(ratio "$peak" "$peak_floor")" "<= 1.15" \
    "$(verdict "$(ratio "$peak" "$peak_floor")" "<=" 1.15)"
row "  the same against the text floor" "$peak" "$peak_text" "$(ratio "$peak" "$peak_text")" \
    "" ""
row "Peak growth over presses 1-$presses, KiB" "$growth" "$growth_floor" "-" "<= 256" \
    "$(verdict "$growth" "<=" 256)"
row "Peak growth over presses $((presses + 1))-$((2 * presses)), KiB" "$growth_later" \
    "$growth_later_floor" "-" "<= 256" "$(verdict "$growth_later" "<=" 256)"
row "Own pages (RssAnon) growth over presses 1-$presses, KiB" "$anonymous_growth" \
    "$anonymous_growth_floor" "-" "" ""
row "Windows: start-up to first full frame under Wine, ms" "$windows_startup" \
    "$windows_startup_floor" "$(ratio "$windows_startup" "$windows_startup_floor")" "<= 1.3" \
    "$(verdict "$(ratio "$windows_startup" "$windows_startup_floor")" "<=" 1.3)"
row "Windows: start-up at 192 DPI against 96 DPI, ms" "$windows_startup_twice" \
    "$windows_startup" "$(ratio "$windows_startup_twice" "$windows_startup")" "<= 1.2" \
    "$(verdict "$(ratio "$windows_startup_twice" "$windows_startup")" "<=" 1.2)"
row "Windows: lingxi.exe, bytes" "$windows_size" "-" "-" "<= 1048576" \
    "$(verdict "$windows_size" "<=" 1048576)"
row "Picture decodes over $repaints full repaints" "$decodes" "-" "-" "1" \
    "$([[ $decodes == 1 ]] && echo met || echo "NOT met")"

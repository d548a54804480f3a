#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer and runs
# the whole test suite on it, the programs the tests start included. Every sanitizer writes its
# report to a file of its own, so a report from a started program is seen as well; any report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/sanitize
reports=$PWD/$build/reports

# Line tables give every frame of a report its file and line; the full debugging information
# costs a third more compile time. The first level of optimisation is the one the sanitizers are
# made for: it keeps the checked programs quick enough, and with the checks in place it compiles
# in two thirds of the time the second level takes.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINGXI_WERROR=ON \
    -DLINGXI_SANITIZE=ON -DLINGXI_BUILD_BENCHMARKS=OFF \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
nice cmake --build "$build" --parallel "$(nproc)" >/dev/null

rm -rf "$reports"
mkdir -p "$reports"
common=halt_on_error=1:log_path=$reports/report
export ASAN_OPTIONS=$common:detect_leaks=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=$common:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

# Left to the ordinary build: the package, which made from this build would carry the sanitizer
# runtimes as dependencies, and the bound on resident memory over long use, which AddressSanitizer
# breaks by design by keeping freed blocks in quarantine.
status=0
# The tests mostly wait for X servers and the programs they start: twice as many as processors
# keep the processors busy.
(cd "$build" && ctest --output-on-failure --parallel "$((2 * $(nproc)))" \
    --exclude-regex '^(package_test|LongUse\..*)$') || status=$?
shopt -s nullglob
found=("$reports"/report.*)
if ((${#found[@]} > 0)); then
    for report in "${found[@]}"; do
        echo "== $report"
        cat "$report"
    done
    echo "Sanitizer reports from ${#found[@]} processes: 0 passed, ${#found[@]} failed"
    exit 1
fi
exit "$status"

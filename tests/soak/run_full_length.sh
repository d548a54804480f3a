#!/usr/bin/env bash
# The end-to-end tests that repeat an action, at their full counts: 10,000 presses of the ask
# button and 1,000 of the verdict area, and 100 presses of the explanation with each kind of
# misbehaving xdg-open; and, when the build has the Windows program's tests (configured with
# LINGXI_WINDOWS_BUILD_DIR), 2,000 presses of its ask button and 300 of its verdict area under
# Wine, and 100 presses of its explanation with an explorer that ends at once and 10 with one
# that never becomes ready. ./test.sh runs them shortened. Takes a few minutes.
#   tests/soak/run_full_length.sh [build folder, default build/test]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/test}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINGXI_WERROR=ON >/dev/null
fi
cmake --build "$build" --target e2e_tests --parallel 2
LINGXI_FULL_LENGTH=1 "$build/tests/e2e_tests" --gtest_filter='LongUse.*:*/StartedProgram.*'

if grep -q '^LINGXI_WINDOWS_BUILD_DIR:PATH=.' "$build/CMakeCache.txt"; then
    cmake --build "$build" --target win32_e2e_tests --parallel 2
    # The Wine prefix the Windows end-to-end tests run in, made as ctest makes it for them; the
    # tests themselves run here, without ctest's time limit for a test.
    (cd "$build" && ctest --output-on-failure -R '^win32_e2e_wine_prefix$')
    LINGXI_FULL_LENGTH=1 "$build/tests/win32/e2e/win32_e2e_tests" \
        --gtest_filter='LongUse.*:*/LongUseOfTheExplanation.*'
fi

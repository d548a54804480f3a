#!/usr/bin/env bash
# The end-to-end tests that repeat an action, at their full counts: 10,000 presses of the ask
# button and 1,000 of the verdict area, and 100 presses of the explanation with each kind of
# misbehaving xdg-open. ./test.sh runs them shortened. Takes a few minutes.
#   tests/soak/run_full_length.sh [build folder, default build/test]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/test}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINGXI_WERROR=ON >/dev/null
fi
cmake --build "$build" --target e2e_tests --parallel 2
LINGXI_FULL_LENGTH=1 "$build/tests/e2e_tests" --gtest_filter='LongUse.*:*/StartedProgram.*'

#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then a build
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
rezur_install_packages

jobs="$(nproc)"
run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Benchmarks only as a smoke test: they must run, their figures are read by people.
build-test/bench/rezur_bench --benchmark_min_time=0.01 > /dev/null
QT_QPA_PLATFORM=offscreen build-test/bench/rezur_ui_bench --benchmark_min_time=0.01 \
  --benchmark_filter=/500 > /dev/null 2>&1

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DREZUR_SANITIZE=ON -DREZUR_BENCH=OFF

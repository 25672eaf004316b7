#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then a build
# with AddressSanitizer and UndefinedBehaviorSanitizer; then the core and mail
# tests, whose code runs threads, with ThreadSanitizer. A compiler warning
# fails any build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
rezur_install_packages

jobs="$(nproc)"
run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
  cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

# Runs a benchmark briefly; its output is shown only when it fails.
smoke_run() {
  local output
  if ! output=$("$@" --benchmark_min_time=0.01 2>&1); then
    printf '%s\n' "$output"
    echo "FAIL: benchmark smoke run: $*" >&2
    return 1
  fi
}

# Adds up the "Suppressions used" tables that LeakSanitizer printed in a ctest log.
print_suppressed_leaks() {
  echo "Leaks suppressed by scripts/lsan.supp (count, bytes, entry):"
  awk '/^Suppressions used:/ { table = 1; next }
       table && /^-+$/ { table = 0 }
       table && $1 ~ /^[0-9]+$/ { count[$3] += $1; bytes[$3] += $2 }
       END { for (t in count) printf "  %6d %10d %s\n", count[t], bytes[t], t }' "$1"
}

run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Benchmarks only as a smoke test: they must run, their figures are read by people.
smoke_run build-test/bench/rezur_bench
QT_QPA_PLATFORM=offscreen smoke_run build-test/bench/rezur_ui_bench --benchmark_filter=/500

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
# Full stacks for every allocation: the suppressions name third-party functions,
# which a frame-pointer walk through libraries built without them never reaches.
ASAN_OPTIONS+=":fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DREZUR_SANITIZE=ON -DREZUR_BENCH=OFF
print_suppressed_leaks build-asan/Testing/Temporary/LastTest.log

# The thread sanitizer build configures only the core and mail tests (the
# journal's writer, a send stopped from another thread): a few minutes on two cores.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
targets="core_tests mail_tests" run_suite build-tsan -DCMAKE_BUILD_TYPE=Debug \
  -DREZUR_SANITIZE=thread -DREZUR_BENCH=OFF

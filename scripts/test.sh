#!/usr/bin/env bash
# Installs what is missing, builds with GCC and runs the whole test suite; then
# builds with clang and runs it again under AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer; then fuzzes the in-process run for a bounded
# time. Every build treats warnings as errors, and every C++ file must be
# formatted. Any failure, warning, unformatted file, sanitizer report, leak,
# crash or hang fails the script.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
sanitize_build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
fuzz_build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
fuzz_seconds="${FUZZ_SECONDS:-90}"
parallel="$(getconf _NPROCESSORS_ONLN)"

# A test that runs this long is taken to hang.
test_timeout=600

bash "$root/scripts/setup.sh"
# Every C++ file follows .clang-format.
find "$root" -path "$root/build*" -prune -o -path "$root/.git" -prune -o \
  \( -name '*.cc' -o -name '*.h' \) -print0 | xargs -0 clang-format-14 --dry-run -Werror

bash "$root/scripts/build.sh" -DQUORVEL_WERROR=ON
ctest --test-dir "$build" --output-on-failure -j "$parallel" --timeout "$test_timeout" </dev/null

BUILD_DIR="$sanitize_build" bash "$root/scripts/build.sh" -DCMAKE_CXX_COMPILER=clang++ \
  -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$sanitize_build" --output-on-failure -j "$parallel" --timeout "$test_timeout" </dev/null

cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_FUZZ=ON \
  -DQUORVEL_WERROR=ON >/dev/null
cmake --build "$fuzz_build" --target plugin_fuzzer
# New inputs go to a corpus of the build tree, never into the committed seeds.
mkdir -p "$fuzz_build/corpus" "$fuzz_build/artifacts"
fuzz_log="$fuzz_build/fuzz.log"
echo "fuzz: running plugin_fuzzer for ${fuzz_seconds}s (log: $fuzz_log)"
if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzz_build/fuzz/plugin_fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 \
    -rss_limit_mb=2048 -detect_leaks=1 -print_final_stats=1 \
    -artifact_prefix="$fuzz_build/artifacts/" \
    "$fuzz_build/corpus" "$root/fuzz/corpus" </dev/null >"$fuzz_log" 2>&1; then
  tail -n 80 "$fuzz_log" >&2
  echo "fuzz: failed; the input that shows it is in $fuzz_build/artifacts/" >&2
  exit 1
fi
grep -E '^stat::number_of_executed_units' "$fuzz_log" || true

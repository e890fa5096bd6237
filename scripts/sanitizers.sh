#!/usr/bin/env bash
# The sanitizer builds, with clang, each in a build folder of its own.
#
#   scripts/sanitizers.sh
#     Builds the program and its tests with AddressSanitizer and
#     UndefinedBehaviorSanitizer (build-asan) and runs the whole suite. The
#     first report stops the test that made it, so any report fails the run.
#   scripts/sanitizers.sh fuzz
#     Builds the libFuzzer targets (build-fuzz) and lists them.
#   scripts/sanitizers.sh fuzz <target> [seconds]
#     Runs one target (600 s by default) from the seeds of
#     fuzz/corpus/<target>/, which it only reads; the inputs it finds go to
#     build-fuzz/corpus/<target>/. A crash, a leak or undefined behaviour
#     stops it and leaves its input in build-fuzz/artifacts/<target>/: fix the
#     fault and add the input to fuzz/corpus/<target>/.
# TMX_JOBS limits the parallel jobs; TMX_ASAN_BUILD_DIR and
# TMX_FUZZ_BUILD_DIR move the build folders.
source "$(dirname "$0")/common.sh"

# What these builds need besides the build packages: clang with its
# sanitizer and libFuzzer runtimes.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev)

install_missing "${BUILD_PACKAGES[@]}" "${SANITIZER_PACKAGES[@]}"

# Leaks are reported too; every report prints its stack.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

if [ "${1:-}" = "fuzz" ]; then
  FUZZ_DIR="${TMX_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
  if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
    CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DFUZZ=ON -DTMX_TESTS=OFF -DTMX_BENCH=OFF
  fi
  # Only the targets and the engines they link: no forms, no program.
  cibles=()
  for src in "$ROOT"/fuzz/fuzz_*.cpp; do cibles+=(--target "$(basename "$src" .cpp)"); done
  cmake --build "$FUZZ_DIR" --parallel "$JOBS" "${cibles[@]}"
  if [ -z "${2:-}" ]; then
    (cd "$FUZZ_DIR/bin" && ls fuzz_*)
    exit 0
  fi
  cible="$2"
  secondes="${3:-600}"
  mkdir -p "$FUZZ_DIR/corpus/$cible" "$FUZZ_DIR/artifacts/$cible"
  exec "$FUZZ_DIR/bin/$cible" -max_total_time="$secondes" -timeout=30 -rss_limit_mb=4096 \
    -artifact_prefix="$FUZZ_DIR/artifacts/$cible/" "$FUZZ_DIR/corpus/$cible" "$ROOT/fuzz/corpus/$cible"
fi

ASAN_DIR="${TMX_ASAN_BUILD_DIR:-$ROOT/build-asan}"
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ ! -f "$ASAN_DIR/build.ninja" ]; then
  CXX=clang++ cmake -S "$ROOT" -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DCMAKE_CXX_FLAGS="$SANITIZE" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DTMX_BENCH=OFF
fi
cmake --build "$ASAN_DIR" --parallel "$JOBS"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0}"
ctest --test-dir "$ASAN_DIR" --output-on-failure --parallel "$JOBS" --timeout 1800

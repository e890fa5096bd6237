#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Exits non-zero on any
# failure.
source "$(dirname "$0")/scripts/common.sh"

install_missing "${BUILD_PACKAGES[@]}"
configure_and_build Release
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 600

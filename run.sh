#!/usr/bin/env bash
# Installs what is missing, builds (Release) and starts Tromalyxe on the
# shipped sample data. Run as root on a fresh Debian 12 machine.
source "$(dirname "$0")/scripts/common.sh"

install_missing "${BUILD_PACKAGES[@]}" xvfb xauth
configure_and_build Release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
No display is available (DISPLAY is not set), so the window cannot be shown here.
The program is built in $BUILD_DIR/bin. To run it on a virtual display:
  xvfb-run -a -s "-screen 0 1280x1024x24" $BUILD_DIR/bin/Tromalyxe
MSG
  exit 1
fi
cd "$BUILD_DIR/bin"
exec ./Tromalyxe "$@"

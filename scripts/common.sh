# Shared by run.sh and test.sh: install what is missing, configure, build.
# Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TMX_BUILD_DIR:-$ROOT/build}"
# Parallel jobs of the build and the tests (all cores unless told otherwise,
# e.g. TMX_JOBS=4 on a shared machine).
JOBS="${TMX_JOBS:-$(nproc)}"
# Paths under the checkout are hashed relative to it, so clones in other
# folders share the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config ccache libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-tools-dev qt6-svg-dev qt6-pdf-dev qt6-httpserver-dev
  qt6-websockets-dev libqpdf-dev qpdf libpcre2-dev libpugixml-dev qtkeychain-qt6-dev libsodium-dev
  qt6-translations-l10n fonts-dejavu-core poppler-utils)

# Installs the Debian packages that dpkg does not report as installed.
install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
  fi
}

configure_and_build() {
  local type="${1:-Release}"
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
  fi
  cmake --build "$BUILD_DIR" --parallel "$JOBS"
}

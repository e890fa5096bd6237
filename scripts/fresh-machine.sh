#!/usr/bin/env bash
# Tries the fresh-machine path: a minimal Debian 12 root made by debootstrap,
# a clone of this checkout's HEAD copied into it, and ./test.sh run there as
# root, so that every package the build needs must come from the install list
# of scripts/common.sh. Needs root, debootstrap and a reachable Debian mirror.
#
#   sudo scripts/fresh-machine.sh [folder]      # default /tmp/tmx-fresh
#
# The folder is made on the first run and reused afterwards (delete it for a
# truly fresh try). TMX_JOBS limits the parallel jobs as for test.sh;
# TMX_MIRROR chooses the mirror (default http://deb.debian.org/debian).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FRESH="${1:-/tmp/tmx-fresh}"
MIRROR="${TMX_MIRROR:-http://deb.debian.org/debian}"
JOBS="${TMX_JOBS:-$(nproc)}"

if [ "$(id -u)" -ne 0 ]; then
  echo "Run as root (debootstrap and chroot need it)." >&2
  exit 1
fi
command -v debootstrap >/dev/null || { echo "Install debootstrap first." >&2; exit 1; }

if [ ! -x "$FRESH/bin/bash" ]; then
  debootstrap --variant=minbase bookworm "$FRESH" "$MIRROR"
  cat > "$FRESH/etc/apt/sources.list" <<EOF
deb $MIRROR bookworm main
deb $MIRROR bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
fi
cp /etc/resolv.conf "$FRESH/etc/resolv.conf"

# A clean clone of what is committed, nothing of this checkout's build.
rm -rf "$FRESH/root/tromalyxe"
git -C "$ROOT" clone --quiet --no-hardlinks "$ROOT" "$FRESH/root/tromalyxe"

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
}
trap cleanup EXIT
for fs in proc sys dev dev/pts dev/shm; do
  mount --bind "/$fs" "$FRESH/$fs"
  mounted+=("$FRESH/$fs")
done

chroot "$FRESH" /usr/bin/env -i HOME=/root TERM=dumb TMX_JOBS="$JOBS" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/tromalyxe && ./test.sh'
echo "Fresh-machine build and tests passed in $FRESH."

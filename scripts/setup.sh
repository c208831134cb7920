#!/usr/bin/env bash
# Prepares a Debian 12 machine (as root) for building and testing the plug-in:
# cross compilers, 32-bit Wine through qemu-user, the binfmt registration and
# a Wine prefix.  Every step checks first, so a second run takes a moment.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
export DEBIAN_FRONTEND=noninteractive

need_pkgs=(
  cmake ninja-build g++ clang make pkg-config
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  googletest libgtest-dev libbenchmark-dev libpng-dev
  libgmime-3.0-dev
  python3-pefile icoutils xvfb x11-apps imagemagick fonts-wine
  libpython3.11-testsuite
)

missing=()
for p in "${need_pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
i386_missing=()
for p in wine wine32:i386; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || i386_missing+=("$p")
done
qemu_ok=0
if command -v qemu-i386 >/dev/null && qemu-i386 --version | grep -q 'version \(9\|[1-9][0-9]\)\.'; then
  qemu_ok=1
fi

if [ ${#missing[@]} -gt 0 ] || [ ${#i386_missing[@]} -gt 0 ] || [ $qemu_ok = 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  bp=/etc/apt/sources.list.d/bookworm-backports.list
  [ -f "$bp" ] || echo 'deb http://deb.debian.org/debian bookworm-backports main' > "$bp"
  apt-get update -qq
  [ $qemu_ok = 1 ] || apt-get install -y -qq -t bookworm-backports qemu-user >/dev/null
  [ ${#missing[@]} -eq 0 ] || apt-get install -y -qq "${missing[@]}" >/dev/null
  [ ${#i386_missing[@]} -eq 0 ] || apt-get install -y -qq "${i386_missing[@]}" >/dev/null
fi

# 32-bit ELF programs (Wine's own) run through qemu-user on this kernel.
if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
fi
if [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then
  printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:OCF' \
    > /proc/sys/fs/binfmt_misc/register
fi

# The Wine prefix lives in the build tree's neighbourhood, not in $HOME.
export WINEPREFIX=${WINEPREFIX:-$here/.wine}
export WINEARCH=win32 WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wine wineboot -i >/dev/null 2>&1 || true
  # Headless: the null driver still creates real windows, so tests can see boxes.
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  wineserver -w
fi

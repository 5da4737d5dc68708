# SPDX-FileCopyrightText: 2026 The Lexidrill developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/run, scripts/test and scripts/package: installs the Debian packages the
# build needs, only those that are missing, so a set-up machine starts at once.

LEXIDRILL_BUILD_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev
  libcanberra-dev libxcb1-dev libxcb-keysyms1-dev libxcb-xinput-dev libgl-dev libxml2-dev fonts-dejavu-core help2man"
LEXIDRILL_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  xvfb xauth openbox xdotool x11-utils imagemagick trayer desktop-file-utils appstream bash-completion man-db
  dpkg-dev debhelper lintian kdeedu-kvtml-data libkeduvocdocument-dev python3
  dbus-daemon dbus-bin weston qt6-wayland at-spi2-core python3-dbus python3-gi"

ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Other builds on the machine may be installing at the same time: wait for them.
  $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the program and the tests need.
# Only what is missing is installed, so a second run is quick and offline.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # the display check changes the mode through X RandR (libxcb-randr0 at run time);
  # held keys are reported once through XKB (libxcb-xkb1)
  libxcb-randr0-dev libxcb-xkb-dev
  # the held-key test presses real keys on a virtual X screen through XTEST
  libxtst-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
  # run time: the sound back end, X for a real screen
  libqt6multimedia6 gstreamer1.0-plugins-base
  libxkbcommon-x11-0 libxcb-cursor0 libgl1
  # Qt's Wayland platform, and a headless compositor for its test
  qt6-wayland weston
  # free fonts that stand in for "Arial", "Comic Sans MS" and "MS Sans Serif"
  fontconfig fonts-liberation fonts-comic-neue fonts-dejavu-core
  # headless screens for the gallery and for anyone without a display
  xvfb xauth
  # the install test validates the desktop entry and the AppStream file
  desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: these packages are missing and root is needed to install them: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

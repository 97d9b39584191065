#!/usr/bin/env bash
# Sets up, builds a Release program and makes a Debian package of it with CPack,
# then lists what the package holds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

build=build-pacchetto
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build" --parallel --target virgolandia
(cd "$build" && cpack -G DEB)
pacchetto=$(ls "$build"/virgolandia_*.deb | head -1)
echo "package: $pacchetto"
dpkg-deb --info "$pacchetto"
dpkg-deb --contents "$pacchetto"

#!/usr/bin/env bash
# Installs a built tree under a fresh prefix and checks the layout, then has
# Debian's validators read the desktop entry and the AppStream file.
set -euo pipefail
build="$1"
prefisso="$(mktemp -d)"
trap 'rm -rf "$prefisso"' EXIT

cmake --install "$build" --prefix "$prefisso" >/dev/null

manca=0
controlla() {
  if [ ! -s "$prefisso/$1" ]; then
    echo "missing after install: $1" >&2
    manca=1
  fi
}
controlla bin/virgolandia
[ -x "$prefisso/bin/virgolandia" ] || { echo "bin/virgolandia is not executable" >&2; manca=1; }
modulo=$(cd "$prefisso" && ls lib*/virgolandia/virgolandia-suoni.so 2>/dev/null | head -1)
[ -n "$modulo" ] || { echo "missing after install: the sound module" >&2; manca=1; }
for s in si1 si2 si3 si4 no; do controlla "share/virgolandia/suoni/$s.wav"; done
desktop=$(ls "$prefisso"/share/applications/*.desktop)
metainfo=$(ls "$prefisso"/share/metainfo/*.metainfo.xml)
icona=$(ls "$prefisso"/share/icons/hicolor/scalable/apps/*.svg)
[ "$manca" = 0 ]

# The entry names the program's own icon, and the program installed.
grep -qx "Exec=virgolandia" "$desktop"
grep -qx "Icon=$(basename "$icona" .svg)" "$desktop"
grep -qx "Categories=Education;Math;" "$desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

# Nothing but these files is installed: no tests, no benchmarks, no gallery.
find "$prefisso" -type f | sed "s|^$prefisso/||" | sort
[ "$(find "$prefisso" -type f | wc -l)" -eq 10 ]
echo "install layout OK"

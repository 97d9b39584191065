#!/usr/bin/env bash
# Builds Virgolandia for 64-bit Windows on Debian 12: Qt from Debian's own
# source (once, into a cache outside the checkout), then the program, its
# tests, the installer and a portable zip.
#
#   scripts/windows.sh          build everything, write the installer and the zip
#   scripts/windows.sh --test   the same, then run the tests under Wine
#   scripts/windows.sh --qt     only build (or find) the Windows Qt
#
# VIRGOLANDIA_QT_WINDOWS names the Windows Qt's prefix
# (default /var/cache/virgolandia/qt-6.4.2-mingw64-static).
set -euo pipefail
cd "$(dirname "$0")/.."
radice=$PWD

modo=tutto
case "${1:-}" in
  --test) modo=test ;;
  --qt) modo=qt ;;
  "") ;;
  *) echo "usage: $0 [--test|--qt]" >&2; exit 2 ;;
esac

cache=${VIRGOLANDIA_CACHE:-/var/cache/virgolandia}
qt=${VIRGOLANDIA_QT_WINDOWS:-$cache/qt-6.4.2-mingw64-static}
toolchain=$radice/cmake/mingw-w64-x86_64.cmake
build=${VIRGOLANDIA_BUILD_WINDOWS:-$radice/build-windows}

installa() {
  local mancanti=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
  done
  ((${#mancanti[@]})) || return 0
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${mancanti[@]}"
}

qt_pronto() { [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -f "$qt/.virgolandia-completo" ]; }

costruisci_qt() {
  if qt_pronto; then
    echo "windows: Qt for Windows found in $qt"
    return
  fi
  # The host's Qt gives the build tools (moc, rcc, uic) of the same version.
  installa g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev ca-certificates \
    qt6-base-dev qt6-base-dev-tools
  local versione
  versione=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  if ! apt-get source --print-uris "qt6-base=$versione" >/dev/null 2>&1 \
      || [ -z "$(apt-get source --print-uris "qt6-base=$versione" 2>/dev/null | grep -m1 '\.dsc')" ]; then
    . /etc/os-release
    cat > /etc/apt/sources.list.d/virgolandia-sorgenti.sources <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    apt-get update
  fi
  local sorgenti=$cache/sorgenti bq=$cache/build-qt src
  src=$(find "$sorgenti" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' 2>/dev/null | head -1)
  # A build that was stopped half way goes on where it was.
  if [ -z "$src" ] || [ ! -f "$bq/build.ninja" ]; then
    rm -rf "$sorgenti" "$bq" && mkdir -p "$sorgenti"
    (cd "$sorgenti" && apt-get source "qt6-base=$versione")
    src=$(find "$sorgenti" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  fi
  # Static: one program file with nothing to install beside it, a quicker
  # start (no DLLs to load and relocate) and only the code the program uses.
  # Tablet events need Wintab's header, which Debian's source leaves out: a
  # pen then reaches the program as mouse input, as the program expects.
  cmake -S "$src" -B "$bq" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DBUILD_SHARED_LIBS=OFF \
    -DFEATURE_static_runtime=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_direct2d=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_style_fusion=ON -DFEATURE_style_windows=ON
  cmake --build "$bq" --parallel
  cmake --install "$bq"
  touch "$qt/.virgolandia-completo"
  rm -rf "$bq" "$sorgenti"
}

# Qt 6.4.2 built with MinGW-w64 leaves Direct2D out (MinGW's Direct2D headers
# do not agree with Qt's code on exception specifications), and with it Gui's
# DirectWrite font engine; the Windows platform plugin still refers to that
# engine, which it uses only when asked for (fontengine=directwrite). Its one
# file that does is built again without it and takes its place in the plugin.
ripara_qt() {
  local plugin=$qt/plugins/platforms/libqwindows.a
  [ -f "$qt/.virgolandia-riparato" ] && return
  installa dpkg-dev xz-utils
  local tmp versione dir
  tmp=$(mktemp -d)
  versione=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  (cd "$tmp" && apt-get source --download-only "qt6-base=$versione" >/dev/null)
  tar -C "$tmp" -xJf "$tmp"/qt6-base_*.orig.tar.xz --wildcards '*/src/plugins/platforms/windows/*'
  dir=$(find "$tmp" -type d -path '*/src/plugins/platforms/windows' | head -1)
  sed -i 's|^#if QT_CONFIG(directwrite3)$|#if 0 // no DirectWrite font engine without Direct2D|' \
    "$dir/qwindowsintegration.cpp"
  x86_64-w64-mingw32-g++-posix -std=c++17 -O2 -c "$dir/qwindowsintegration.cpp" \
    -o "$tmp/qwindowsintegration.cpp.obj" \
    -DQT_STATIC -DUNICODE -D_UNICODE -DWIN32 -DWINVER=0x0A00 -D_WIN32_WINNT=0x0A00 -DQT_NO_DEBUG \
    -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII \
    -I"$qt/include" -I"$qt/include/QtCore" -I"$qt/include/QtCore/6.4.2" -I"$qt/include/QtCore/6.4.2/QtCore" \
    -I"$qt/include/QtGui" -I"$qt/include/QtGui/6.4.2" -I"$qt/include/QtGui/6.4.2/QtGui" \
    -I"$qt/mkspecs/win32-g++" -I"$dir"
  # The member of the same name is replaced.
  x86_64-w64-mingw32-ar rs "$plugin" "$tmp/qwindowsintegration.cpp.obj"
  touch "$qt/.virgolandia-riparato"
  rm -rf "$tmp"
}

costruisci_programma() {
  installa g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev qt6-base-dev-tools \
    librsvg2-bin icoutils nsis zip unzip
  cmake -S "$radice" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DCMAKE_FIND_ROOT_PATH="$qt" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$radice/scripts/wine-esegui.sh"
  cmake --build "$build" --parallel
  # The folder the installer and the zip are made from.
  local cartella=$build/pacchetto
  rm -rf "$cartella"
  cmake --install "$build" --prefix "$cartella" --strip
  makensis -V2 -DCARTELLA="$cartella" -DUSCITA="$build/virgolandia-setup.exe" "$build/virgolandia.nsi"
  local zip=$build/virgolandia-windows-portatile.zip
  rm -f "$zip"
  (cd "$cartella" && zip -qr "$zip" virgolandia.exe suoni LICENSE.txt virgolandia.ico)
  echo "windows: $build/virgolandia-setup.exe ($(du -h "$build/virgolandia-setup.exe" | cut -f1)), $zip"
}

prova() {
  installa wine wine64 xvfb xauth xdotool x11-apps imagemagick fonts-liberation fonts-dejavu-core
  export WINEPREFIX=${VIRGOLANDIA_WINEPREFIX:-$cache/wine}
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  # The test suite on the offscreen platform, each test through Wine. Qt's
  # offscreen platform reads its fonts from one folder on Windows: the same
  # free fonts that fontconfig gives the tests on Debian.
  installa fonts-comic-neue
  local fonti=$build/fonti
  mkdir -p "$fonti"
  cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf /usr/share/fonts/opentype/comic-neue/*.otf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$fonti/"
  (cd "$build" && QT_QPA_FONTDIR=$fonti ctest --output-on-failure --timeout 600)
  # The real program, its installer and uninstaller, on a virtual X screen.
  bash "$radice/tests/windows/prova_windows.sh" "$build"
}

costruisci_qt
ripara_qt
[ "$modo" = qt ] && exit 0
costruisci_programma
[ "$modo" = test ] && prova
exit 0

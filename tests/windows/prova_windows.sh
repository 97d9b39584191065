#!/usr/bin/env bash
# The real Windows program under Wine, seen and driven from outside on a virtual
# X screen of 800 x 600 with no window manager: real X clicks and keys, the
# screen read back from screenshots (tesseract reads the texts). Then the
# installer, silently, the installed program, and the uninstaller.
#
#   tests/windows/prova_windows.sh BUILD   (BUILD: the Windows build folder of scripts/windows.sh)
set -euo pipefail
build=$(cd "$1" && pwd)
: "${WINEPREFIX:?the Wine prefix of scripts/windows.sh}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
lavoro=$(mktemp -d)
schermo=:$((90 + RANDOM % 100))
Xvfb "$schermo" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
programma=""
finisci() {
  [ -n "$programma" ] && kill "$programma" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$lavoro"
}
trap finisci EXIT
export DISPLAY=$schermo
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

passati=0 falliti=0
esito() { # esito NAME CONDITION-STATUS
  if [ "$2" = 0 ]; then passati=$((passati + 1)); echo "PASS: $1"; else falliti=$((falliti + 1)); echo "FAIL: $1"; fi
}

# The screen once it has settled: two screenshots a moment apart that agree.
foto() {
  local prima="$lavoro/a.png" dopo="$lavoro/b.png"
  import -window root "$prima"
  for _ in $(seq 60); do
    sleep 0.5
    import -window root "$dopo"
    if [ "$(compare -metric AE "$prima" "$dopo" null: 2>&1 || true)" = 0 ]; then
      cp "$dopo" "$lavoro/$1.png"
      return
    fi
    mv "$dopo" "$prima"
  done
  cp "$prima" "$lavoro/$1.png"
}
# What the screen says, read at three times its size.
testo() {
  convert "$lavoro/$1.png" -resize 300% -colorspace Gray "$lavoro/$1-ocr.png"
  tesseract "$lavoro/$1-ocr.png" - --psm 11 2>/dev/null | tr -s ' \n' ' '
}
contiene() { testo "$1" | grep -qi -- "$2"; }
clic() { xdotool mousemove "$1" "$2" click 1; }
tasti() { xdotool key --delay 120 "$@"; }
scrivi() { xdotool type --delay 120 "$1"; }

aspetta_finestra() {
  for _ in $(seq 120); do
    xdotool search --name '^Virgolandia' >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  return 1
}

# The counts "Esatti" and "Errati" as the screen shows them.
conteggi() {
  testo "$1" | grep -o -i -E 'esatti[^0-9]{0,6}[0-9]+[^0-9]{0,12}errati[^0-9]{0,6}[0-9]+' |
    grep -o -E '[0-9]+' | paste -sd' '
}

gioca() { # gioca LABEL FOLDER-OF-THE-PROGRAM
  local nome=$1 cartella=$2
  wineserver -k 2>/dev/null || true
  strace -f -qq -e trace=openat,newfstatat,stat -o "$lavoro/$nome.strace" \
    wine "$cartella/virgolandia.exe" >/dev/null 2>&1 &
  programma=$!
  aspetta_finestra; esito "$nome: the window opens" $?
  sleep 1
  foto "$nome-avvio"
  contiene "$nome-avvio" "Virgolandia"; esito "$nome: the start screen is drawn whole (title)" $?
  contiene "$nome-avvio" "Avvio"; esito "$nome: the start screen is drawn whole (Avvio)" $?

  # "Avvio", at the middle of its place (3720,5880 4110 x 1515 twips).
  clic 385 442
  foto "$nome-menu"
  contiene "$nome-menu" "solo numeri"; esito "$nome: Avvio opens the main menu" $?

  clic 400 106 # "Esercizi con solo numeri"
  foto "$nome-numeri"
  contiene "$nome-numeri" "Aggiungi un"; esito "$nome: the numbers menu" $?

  clic 470 40 # "Aggiungi un'unità"
  foto "$nome-form1"
  local compito
  compito=$(testo "$nome-form1" | grep -o -E '[0-9][0-9.]*(,[0-9]+)? ?\+ ?1 ?=' | head -1 || true)
  [ -n "$compito" ]; esito "$nome: Form1 shows its task ($compito)" $?
  local numero giusto
  numero=$(echo "$compito" | grep -o -E '^[0-9.]+(,[0-9]+)?' | tr -d '.')
  giusto=$(python3 -c "import sys; from decimal import Decimal as D; n=D(sys.argv[1].replace(',', '.'))+1; print(str(n).replace('.', ','))" "$numero")
  [ "$(conteggi "$nome-form1")" = "0 0" ]; esito "$nome: the counts start at 0" $?

  scrivi "99999"; tasti Return
  foto "$nome-errata"
  [ "$(conteggi "$nome-errata")" = "0 1" ]; esito "$nome: a wrong answer counts in Errati ($(conteggi "$nome-errata"))" $?

  tasti ctrl+a BackSpace; scrivi "$giusto"; tasti Return
  foto "$nome-giusta"
  [ "$(conteggi "$nome-giusta")" = "1 1" ]; esito "$nome: the right answer $giusto counts in Esatti ($(conteggi "$nome-giusta"))" $?

  # "Esci" from the menu bar by keys, then "Sì".
  tasti F10 Left Return
  foto "$nome-domanda"
  contiene "$nome-domanda" "tornare al men"; esito "$nome: Esci asks to go back" $?
  tasti Return
  foto "$nome-ritorno"
  contiene "$nome-ritorno" "Aggiungi un"; esito "$nome: Sì goes back to the numbers menu" $?

  grep -q "suoni/no.wav\|suoni\\\\\\\\no.wav" "$lavoro/$nome.strace"
  esito "$nome: the wrong answer's sound is looked for beside the program" $?
  kill "$programma" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  programma=""
}

unix() { winepath -u "$1" 2>/dev/null; }

# 1. The portable program, in a user folder with a blank and a non-ASCII letter.
portatile="$WINEPREFIX/drive_c/users/Niccolò/Virgolandia portatile"
rm -rf "$portatile" && mkdir -p "$portatile"
unzip -q "$build/virgolandia-windows-portatile.zip" -d "$portatile"
gioca portatile "$portatile"

# 2. A display narrower than 800 pixels: the question, then the display
# settings' answer in its box, then the start screen, scaled down to fit.
stretto=:$((300 + RANDOM % 100))
Xvfb "$stretto" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_stretto=$!
sleep 1
(
  export DISPLAY=$stretto
  wine "$portatile/virgolandia.exe" >/dev/null 2>&1 &
  aspetta_finestra || true
  foto stretto-domanda
  contiene stretto-domanda "Modifico la risoluzione"; esito "narrow display: the question is asked" $?
  tasti Return
  foto stretto-esito
  testo stretto-esito | grep -q -i -E "Risoluzione non supportata|Cambio risoluzione OK|Riavviare il sistema"
  esito "narrow display: the display settings' answer is told ($(testo stretto-esito | grep -o -i -E 'Risoluzione non supportata|Cambio risoluzione OK|Riavviare il sistema' | head -1))" $?
  tasti Return
  foto stretto-avvio
  contiene stretto-avvio "Avvio"; esito "narrow display: then the start screen" $?
  echo "$passati $falliti" > "$lavoro/stretto.conti"
)
read -r passati falliti < "$lavoro/stretto.conti"
wineserver -k 2>/dev/null || true
kill "$xvfb_stretto" 2>/dev/null || true
rm -rf "$WINEPREFIX/drive_c/users/Niccolò"

# 3. The installer, silently, for all users under Program Files.
wine "$build/virgolandia-setup.exe" /S >/dev/null 2>&1; wineserver -w
installata=$(unix 'C:\Program Files\Virgolandia')
for f in virgolandia.exe LICENSE.txt disinstalla.exe suoni/si1.wav suoni/si2.wav suoni/si3.wav suoni/si4.wav suoni/no.wav; do
  [ -f "$installata/$f" ]; esito "installer: $f installed" $?
done
menu=$(unix 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
[ -f "$menu/Virgolandia.lnk" ]; esito "installer: Start-menu entry" $?
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Virgolandia' /v UninstallString 2>/dev/null |
  grep -q disinstalla.exe
esito "installer: listed in the programs list" $?
gioca installata "$installata"

# 4. The uninstaller leaves nothing behind.
wine "$installata/disinstalla.exe" /S >/dev/null 2>&1; wineserver -w
for _ in $(seq 40); do [ -e "$installata" ] || break; sleep 0.5; done
[ ! -e "$installata" ]; esito "uninstaller: the program's folder is gone" $?
[ ! -e "$menu/Virgolandia.lnk" ]; esito "uninstaller: the Start-menu entry is gone" $?
! wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Virgolandia' >/dev/null 2>&1
esito "uninstaller: the programs-list entry is gone" $?

[ "$falliti" = 0 ] || cp "$lavoro"/*.png "$build/" 2>/dev/null || true
echo "windows: $passati passed, $falliti failed"
[ "$falliti" = 0 ]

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
  # What the screen showed at each step, to look at.
  rm -rf "$build/prova-windows" && mkdir -p "$build/prova-windows"
  cp "$lavoro"/*.png "$build/prova-windows/" 2>/dev/null || true
  [ -n "$programma" ] && kill "$programma" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$lavoro"
}
trap finisci EXIT
export DISPLAY=$schermo
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

passati=0 falliti=0
esito() { # esito NAME STATUS
  if [ "$2" = 0 ]; then passati=$((passati + 1)); echo "PASS: $1"; else falliti=$((falliti + 1)); echo "FAIL: $1"; fi
}
# verifica NAME COMMAND...: one check, whatever the command answers.
verifica() {
  local nome=$1
  shift
  if "$@"; then esito "$nome" 0; else esito "$nome" 1; fi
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
# What the screen says: read twice, as it is and in black and white, so that
# large text on a colour and small grey text are both found.
testo() {
  convert "$lavoro/$1.png" -resize 300% -colorspace Gray "$lavoro/$1-ocr.png"
  convert "$lavoro/$1.png" -resize 500% -colorspace Gray -threshold 75% "$lavoro/$1-ocr2.png"
  {
    tesseract "$lavoro/$1-ocr.png" - --psm 11 2>/dev/null
    tesseract "$lavoro/$1-ocr2.png" - --psm 11 2>/dev/null
  } | tr -s ' \n' ' '
}
# Read whole before grep looks: a grep that stops at the first match would
# break the pipe of a reader still writing, a failure under pipefail.
contiene() { local letto; letto=$(testo "$1"); grep -qi -- "$2" <<<"$letto"; }
# The start screen's title, read in its place, as black or as white letters,
# whatever the colour drawn behind it.
titolo() {
  local f="$lavoro/$1-titolo"
  convert "$lavoro/$1.png" -crop 520x120+140+150 +repage -fuzz 30% -fill white +opaque black "$f-nero.png"
  convert "$lavoro/$1.png" -crop 520x120+140+150 +repage -fuzz 30% -fill black +opaque white -negate \
    "$f-bianco.png"
  local letto
  letto=$({ tesseract "$f-nero.png" - --psm 7; tesseract "$f-bianco.png" - --psm 7; } 2>/dev/null)
  grep -qi Virgolandia <<<"$letto"
}
# The first button of the numbers menu, read in its place: the whole menu in one
# reading loses words among the buttons.
menu_numeri() {
  convert "$lavoro/$1.png" -crop 180x46+400+16 +repage -resize 300% -colorspace Gray -threshold 50% \
    "$lavoro/$1-bottone.png"
  local letto
  letto=$(tesseract "$lavoro/$1-bottone.png" - --psm 7 2>/dev/null)
  grep -qi "Aggiungi un" <<<"$letto"
}
# The button a box shows focused (its ring, #FFE600), clicked once the screen
# shows it. With no window manager Wine gives a new box the keyboard only once
# a window manager would have activated it, so the box is answered by mouse.
anello() { # anello SHOT: the ring's box, "W H +X +Y"
  convert "$lavoro/$1.png" -fill black +opaque "#FFE600" -fill white -opaque "#FFE600" \
    -trim -format '%w %h %X %Y' info: 2>/dev/null
}
c_e_anello() { set -- $(anello "$1"); [ "${1:-0}" -gt 4 ]; }
premi_a_fuoco() { # premi_a_fuoco SHOT
  vedi "$1" c_e_anello || return 1
  set -- $(anello "$1")
  xdotool mousemove $((${3#+} + $1 / 2)) $((${4#+} + $2 / 2)) click 1
}
# vedi SHOT CHECK...: the screen, again and again for up to 20 s while it
# still does not show what CHECK looks for (a busy machine draws late).
vedi() {
  local shot=$1
  shift
  for _ in $(seq 10); do
    foto "$shot"
    "$1" "$shot" "${@:2}" && return 0
    sleep 1
  done
  return 1
}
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

# The counts "Esatti" and "Errati" as the screen shows them, each read in its
# own place (at 800 x 600 the exercise sits below its menu bar, at 0.97).
conta() { # conta SHOT X
  local f="$lavoro/$1-$2.png"
  convert "$lavoro/$1.png" -crop "70x46+$2+62" -resize 400% -colorspace Gray -threshold 50% "$f"
  # Dark text on white, whatever the background colour of the task.
  if [ "$(convert "$f" -format '%[fx:mean<0.5]' info:)" = 1 ]; then convert "$f" -negate "$f"; fi
  convert "$f" -bordercolor white -border 40 "$f"
  # Tesseract now and then reads nothing in one layout mode: the next is tried.
  local psm n
  for psm in 7 6 8 10; do
    n=$(tesseract "$f" - --psm $psm -c tessedit_char_whitelist=0123456789 2>/dev/null | tr -dc '0-9')
    [ -n "$n" ] && break
  done
  echo "$n"
}
# Form1's number, read in its own place left of the answer box ("0,3 + 1 ="):
# tesseract reads the digits, and the marks between them are told by their
# shape, since it often misses a comma: a small mark that reaches below the
# digits is the decimal comma, one that does not the thousands' point.
operazione() { # operazione SHOT
  local f="$lavoro/$1-compito.png" bordo cifre
  bordo=$(convert "$lavoro/$1.png" -crop 800x1+0+280 +repage txt:- | awk -F'[ ,:]+' 'NR > 1 {
      if ($0 ~ / white$/) { if (++n == 20) { print $1 - 19; exit } } else n = 0 }')
  [ -n "$bordo" ] || return 0
  convert "$lavoro/$1.png" -crop "$((bordo - 24))x80+20+230" +repage -colorspace Gray -threshold 40% "$f"
  # White digits on a dark colour become black on white.
  if [ "$(convert "$f" -format '%[fx:mean<0.5]' info:)" = 1 ]; then convert "$f" -negate "$f"; fi
  cifre=$(tesseract "$f" - --psm 7 -c tessedit_char_whitelist=0123456789+= 2>/dev/null | tr -d ' \n' | cut -d+ -f1)
  convert "$f" -negate -define connected-components:verbose=true \
    -define connected-components:area-threshold=15 -connected-components 8 null: 2>/dev/null |
    python3 -c '
import re, sys
cifre = sys.argv[1]
pezzi = []
for riga in sys.stdin:
    m = re.match(r"\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) \S+ \d+ gray\(255\)", riga)
    if m:
        w, h, x, y = map(int, m.groups())
        if w > 2:  # not the edge of the answer box
            pezzi.append((x, w, h, y))
if not pezzi or not cifre:
    sys.exit(0)
pezzi.sort()
alta = max(p[2] for p in pezzi)
fondo = max(y + h for _, _, h, y in pezzi if h >= 0.8 * alta)
testo, i = "", 0
for x, w, h, y in pezzi:
    if h >= 0.8 * alta:
        if i == len(cifre):
            break
        testo += cifre[i]
        i += 1
    elif h < 0.5 * alta:
        if y + h > fondo + 3:
            testo += ","
    else:
        break  # the plus sign: the number ends here
if i == len(cifre):
    print(testo)' "$cifre"
}
conteggi() { echo "$(conta "$1" 236) $(conta "$1" 378)"; }
# A message box is a window of its own.
finestre() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
box_aperto() { [ "$(finestre '^Virgolandia$')" -ge 2 ]; }

gioca() { # gioca LABEL FOLDER-OF-THE-PROGRAM
  local nome=$1 cartella=$2
  wineserver -k 2>/dev/null || true
  strace -f -qq -e trace=openat,newfstatat,stat -o "$lavoro/$nome.strace" \
    wine "$cartella/virgolandia.exe" >/dev/null 2>&1 &
  programma=$!
  verifica "$nome: the window opens" aspetta_finestra
  sleep 1
  verifica "$nome: the start screen is drawn whole (title)" vedi "$nome-avvio" titolo
  verifica "$nome: the start screen is drawn whole (Avvio)" contiene "$nome-avvio" "Avvio"

  # "Avvio", at the middle of its place (3720,5880 4110 x 1515 twips).
  clic 385 442
  verifica "$nome: Avvio opens the main menu" vedi "$nome-menu" contiene "solo numeri"

  clic 400 174 # "Esercizi con solo numeri" (3750,2040 4500 x 1155 twips)
  verifica "$nome: the numbers menu" vedi "$nome-numeri" menu_numeri

  clic 470 40 # "Aggiungi un'unità"
  foto "$nome-form1"
  local compito
  local numero giusto
  numero=$(operazione "$nome-form1" | grep -x -E '[0-9]+(,[0-9]+)?' || true)
  verifica "$nome: Form1 shows its task ($numero + 1 =)" [ -n "$numero" ]
  [ -n "$numero" ] || numero=0
  giusto=$(python3 -c "import sys; from decimal import Decimal as D; n=D(sys.argv[1].replace(',', '.'))+1; print(str(n).replace('.', ','))" "$numero")
  verifica "$nome: the counts start at 0" [ "$(conteggi "$nome-form1")" = "0 0" ]

  scrivi "0"; tasti Return
  foto "$nome-errata"
  verifica "$nome: a wrong answer counts in Errati ($(conteggi "$nome-errata"))" [ "$(conteggi "$nome-errata")" = "0 1" ]

  tasti ctrl+a BackSpace; scrivi "$giusto"; tasti Return
  foto "$nome-giusta"
  verifica "$nome: the right answer $giusto counts in Esatti ($(conteggi "$nome-giusta"))" [ "$(conteggi "$nome-giusta")" = "1 1" ]

  # "Esci" from the menu bar by keys, then "Sì".
  tasti F10 Left Return
  verifica "$nome: Esci asks to go back (a box opens)" vedi "$nome-domanda" box_aperto
  premi_a_fuoco "$nome-domanda" || true
  verifica "$nome: Sì goes back to the numbers menu" vedi "$nome-ritorno" menu_numeri

  verifica "$nome: the wrong answer's sound is looked for beside the program" \
    grep -q -i "$(basename "$cartella")/suoni/no.wav" "$lavoro/$nome.strace"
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
  verifica "narrow display: the question is asked (a box opens)" \
    [ "$(finestre 'software didattico - Ardenzi')" -ge 1 ]
  premi_a_fuoco stretto-domanda || true
  verifica "narrow display: the display settings' answer is told (a box opens)" vedi stretto-esito box_aperto
  premi_a_fuoco stretto-esito || true
  verifica "narrow display: then the start screen" vedi stretto-avvio contiene "Avvio"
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
  verifica "installer: $f installed" [ -f "$installata/$f" ]
done
menu=$(unix 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
verifica "installer: Start-menu entry" [ -f "$menu/Virgolandia.lnk" ]
elencato() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Virgolandia' /v UninstallString 2>/dev/null |
    grep -q disinstalla.exe
}
verifica "installer: listed in the programs list" elencato
gioca installata "$installata"

# 4. The uninstaller leaves nothing behind.
wine "$installata/disinstalla.exe" /S >/dev/null 2>&1; wineserver -w
for _ in $(seq 40); do [ -e "$installata" ] || break; sleep 0.5; done
verifica "uninstaller: the program's folder is gone" [ ! -e "$installata" ]
verifica "uninstaller: the Start-menu entry is gone" [ ! -e "$menu/Virgolandia.lnk" ]
non_elencato() { ! elencato; }
verifica "uninstaller: the programs-list entry is gone" non_elencato

echo "windows: $passati passed, $falliti failed"
[ "$falliti" = 0 ]

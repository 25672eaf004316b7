#!/usr/bin/env bash
# A notes file written by hand (Windows-1252, CR LF) opens with every note where
# it says; SIGTERM saves everything, and the saved file reloads identically.
source "$(dirname "$0")/lib/desktop.sh"
prepare_program "$1"
notes_tool="$2"

printf '[INICIO]\r\nABRIRPOSITDELDIA=N\r\n' > "$work/rezur.OPC"
# Two notes at one place, one elsewhere; accented text as single Windows-1252 bytes.
python3 - "$work/rezur.INI" <<'PY'
import sys
lines = ["[REZUR--> 01/02/26 10:00:00 00000000000001]", "DATOS0=Caf\xe9 y ma\xf1ana<<CRCF>>segunda l\xednea",
         "POSX=100", "POSY=120", "POSW=220", "POSH=180", "TITULO=Compra", "FECHAPOSIT=01/02/2026",
         "[REZUR--> 01/02/26 10:00:01 00000000000002]", "DATOS0=otra", "POSX=100", "POSY=120",
         "POSW=150", "POSH=150",
         "[REZUR--> 01/02/26 10:00:02 00000000000003]", "DATOS0=tercera", "POSX=500", "POSY=300",
         "POSW=200", "POSH=200"]
open(sys.argv[1], "wb").write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
PY

start_desktop

# Prints the geometry of every note window, one line each, when all three are
# where the file puts them (the second stacked on the first).
notes_in_place() {
  local geometry
  geometry=$(for id in $(xdotool search --onlyvisible --name '^Rezur$' 2>/dev/null); do
    xdotool getwindowgeometry --shell "$id" | tr '\n' ' '; echo; done | sort)
  echo "$geometry"
  echo "$geometry" | grep -q 'X=100 Y=120 WIDTH=220 HEIGHT=180' &&
    echo "$geometry" | grep -q 'X=105 Y=125 WIDTH=150 HEIGHT=150' &&
    echo "$geometry" | grep -q 'X=500 Y=300 WIDTH=200 HEIGHT=200'
}

run_and_stop() {
  "$work/rezur" &
  local pid=$!
  wait_until 60 "three notes where the file puts them" notes_in_place >/dev/null
  terminate_program "$pid"
}

run_and_stop
cp "$work/rezur.INI" "$work/first.INI"
"$notes_tool" export "$work/rezur.INI" --json > "$work/first.json"
python3 - "$work/first.json" <<'PY' || fail "export lost the text"
import json, sys
notes = json.load(open(sys.argv[1]))
notes = notes["notes"] if isinstance(notes, dict) else notes
texts = [n["text"] for n in notes]
assert len(notes) == 3, notes
assert "Café y mañana\r\nsegunda línea" in texts, texts
PY

run_and_stop
cmp -s "$work/first.INI" "$work/rezur.INI" || fail "the second save changed the file: $(diff <(cat -A "$work/first.INI") <(cat -A "$work/rezur.INI"))"
echo "notes_file: ok"

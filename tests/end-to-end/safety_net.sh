#!/usr/bin/env bash
# What is typed survives an end without a close: typing into a stored note and
# into a new note, then, 3 s later, kill -9 of the program (first round) or of
# the X server (second round); the next start finds every character.
source "$(dirname "$0")/lib/desktop.sh"
prepare_program "$1"
notes_tool="$2"
printf '[POSICION]\r\nPOSX=200\r\nPOSY=150\r\n[INICIO]\r\nABRIRPOSIT=S\r\n' > "$work/rezur.OPC"
printf '[STORED]\r\nDATOS0=start\r\nPOSX=500\r\nPOSY=100\r\nPOSW=200\r\nPOSH=300\r\n' > "$work/rezur.INI"

# The window standing at 500,100: the stored note.
stored_note() {
  local w X Y WIDTH HEIGHT SCREEN WINDOW
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$X,$Y" = "500,100" ] && return 0
  done
  return 1
}

# Visible windows other than the toolbar.
note_windows() {
  comm -23 <(xdotool search --onlyvisible --name . 2>/dev/null | sort) \
    <(xdotool search --onlyvisible --name '^Rezur Zelvano$' 2>/dev/null | sort)
}
more_notes_than() { [ "$(note_windows | wc -l)" -gt "$1" ]; }

# Types into the stored note (at 500,100) and into a new note made with the
# toolbar's first button, then ends the run with $1: "program" or "server".
type_and_kill() {
  local how=$1 word=$2
  "$work/rezur" &
  local program=$!
  local xvfb=$xvfb_pid
  wait_until 60 "the toolbar" visible_window '^Rezur Zelvano$' >/dev/null
  wait_until 60 "the stored note at 500,100" stored_note
  known_notes=$(note_windows)
  xdotool mousemove 600 250 click 1
  xdotool type --delay 20 " stored$word"
  # The new note follows the mouse until a click places it; then a click in
  # its text area gives it the keyboard.
  local before
  before=$(note_windows | wc -l)
  xdotool mousemove 208 190 click 1  # the first button, below the date strip
  wait_until 60 "the new note" more_notes_than "$before"
  xdotool mousemove 300 400 click 1
  local note X Y WIDTH HEIGHT SCREEN WINDOW
  note=$(note_windows | grep -v -x -f <(echo "$known_notes") | head -1)
  eval "$(xdotool getwindowgeometry --shell "$note")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  xdotool type --delay 20 "new$word"
  # Not a wait for the program but the promise under test: what was typed 3 s
  # before a kill is on disk, whatever the program was doing meanwhile.
  sleep 3
  if [ "$how" = program ]; then
    kill -9 "$program"
  else
    kill -9 "$xvfb"
  fi
  wait_until 60 "the program's end" process_ended "$program"
  wait "$program" 2>/dev/null || true
  [ "$how" = server ] && start_desktop_again
  return 0
}
start_desktop_again() {
  rm -f "$work/display"
  start_desktop
  xvfb_pid=$!
}

start_desktop
xvfb_pid=$!
type_and_kill program killed
type_and_kill server xgone

# The next start puts the killed runs' journals back into the notes file
# before anything else.
journals() { find "$work" -maxdepth 1 -name '.rezur.INI.journal*' | grep .; }
ended=$(journals) || fail "the killed runs left no journal"
"$work/rezur" &
program=$!
wait_until 60 "the toolbar" visible_window '^Rezur Zelvano$' >/dev/null
for journal in $ended; do
  [ ! -e "$journal" ] || fail "$journal is still there after its replay"
done
for word in "start storedkilled storedxgone" newkilled newxgone; do
  grep -q "$word" <("$notes_tool" export "$work/rezur.INI" --json) ||
    fail "'$word' lost: $("$notes_tool" export "$work/rezur.INI" --json)"
done
terminate_program "$program"
! journals || fail "a clean close left the journal"
echo "safety_net: ok"

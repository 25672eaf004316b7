#!/usr/bin/env bash
# The real program under Xvfb: it starts with its toolbar where the options
# say, refuses a second instance with the warning, and saves on SIGTERM.
source "$(dirname "$0")/lib/desktop.sh"
prepare_program "$1"
printf '[POSICION]\r\nPOSX=200\r\nPOSY=150\r\n' > "$work/rezur.OPC"
start_desktop

"$work/rezur" &
first=$!
toolbar=$(wait_window '^Rezur Zelvano$') || fail "the toolbar did not appear"
eval "$(xdotool getwindowgeometry --shell "$toolbar")"
[ "$X" = 200 ] && [ "$Y" = 150 ] || fail "toolbar at $X,$Y instead of 200,150"
[ "$WIDTH" = 158 ] && [ "$HEIGHT" = 48 ] || fail "toolbar is ${WIDTH}x${HEIGHT}, not 158x48"

"$work/rezur" &
second=$!
warning=$(wait_window '^Warning$') || fail "the second start showed no warning"
# Without a window manager the box gets the keyboard focus by hand.
for _ in $(seq 50); do
  kill -0 "$second" 2>/dev/null || break
  warning=$(xdotool search --onlyvisible --name '^Warning$' 2>/dev/null | head -1) || true
  [ -n "$warning" ] && { xdotool windowfocus "$warning" key Return 2>/dev/null || true; }
  sleep 0.1
done
kill -0 "$second" 2>/dev/null && fail "the second instance did not end"
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
[ "$(xdotool search --onlyvisible --name '^Rezur Zelvano$' | wc -l)" = 1 ] || fail "more than one toolbar"

# The toolbar moves, then SIGTERM ends the program with its position saved.
xdotool windowmove "$toolbar" 300 250
sleep 0.3
kill -TERM "$first"
for _ in $(seq 100); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
kill -0 "$first" 2>/dev/null && fail "SIGTERM did not end the program"
wait "$first" || fail "the program exited with status $?"
grep -q $'POSX=300\r' "$work/rezur.OPC" || fail "position not saved: $(cat -A "$work/rezur.OPC")"
echo "startup: ok"

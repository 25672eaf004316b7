#!/usr/bin/env bash
# The real program under Xvfb: it starts with its toolbar where the options
# say, refuses a second instance with the warning, and saves on SIGTERM, also
# while a box of the start waits for an answer.
source "$(dirname "$0")/lib/desktop.sh"
prepare_program "$1"
printf '[POSICION]\r\nPOSX=200\r\nPOSY=150\r\n' > "$work/rezur.OPC"
start_desktop

"$work/rezur" &
first=$!
toolbar=$(wait_until 60 "the toolbar" visible_window '^Rezur Zelvano$') || exit 1
eval "$(xdotool getwindowgeometry --shell "$toolbar")"
[ "$X" = 200 ] && [ "$Y" = 150 ] || fail "toolbar at $X,$Y instead of 200,150"
[ "$WIDTH" = 158 ] && [ "$HEIGHT" = 48 ] || fail "toolbar is ${WIDTH}x${HEIGHT}, not 158x48"
# On every workspace of a window manager that has them.
desktop=$(xprop -id "$toolbar" _NET_WM_DESKTOP)
[ "$desktop" = "_NET_WM_DESKTOP(CARDINAL) = 4294967295" ] || fail "toolbar not on every workspace: $desktop"

"$work/rezur" &
second=$!
wait_until 60 "the second start's warning" visible_window '^Warning$' >/dev/null
# Without a window manager the box gets the keyboard focus by hand.
answer_warning() {
  local warning
  warning=$(visible_window '^Warning$') && xdotool windowfocus "$warning" key Return 2>/dev/null
  process_ended "$second"
}
wait_until 60 "the second instance to end once its warning is answered" answer_warning
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
[ "$(xdotool search --onlyvisible --name '^Rezur Zelvano$' | wc -l)" = 1 ] || fail "more than one toolbar"

# The toolbar is dragged by its top strip, then SIGTERM ends the program with
# its position saved. The program itself moves the window, so once the server
# shows it at its new place the program knows that place too.
xdotool mousemove 210 155 mousedown 1 mousemove 310 255 mouseup 1
wait_until 60 "the dragged toolbar at 300,250" window_at "$toolbar" 300 250
terminate_program "$first"
grep -q $'POSX=300\r' "$work/rezur.OPC" || fail "position not saved: $(cat -A "$work/rezur.OPC")"

# A journal the start cannot recover is told in a box; SIGTERM while nobody
# answers it still runs the final close, which saves the position.
mkdir "$work/.rezur.INI.journal"
printf '[POSICION]\r\nPOSX=200\r\nPOSY=150\r\n' > "$work/rezur.OPC"
"$work/rezur" &
boxed=$!
wait_until 60 "the start's box about the journal" visible_window '^Warning$' >/dev/null
sed -i 's/POSX=200/POSX=201/' "$work/rezur.OPC"  # the final close writes 200 back
terminate_program "$boxed"
grep -q $'POSX=200\r' "$work/rezur.OPC" || fail "no final close: $(cat -A "$work/rezur.OPC")"
echo "startup: ok"

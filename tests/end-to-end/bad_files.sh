#!/usr/bin/env bash
# Broken notes files and kill -9 at a save, the quick cases of
# scripts/fault_drills.sh: the program starts with any notes file, says what
# it cannot read, never changes a file it could not read, and a kill leaves a
# notes file that rezur-notes accepts with every change older than 2 s in it.
source "$(dirname "$0")/lib/desktop.sh"
prepare_program "$1"
notes_tool="$2"
printf '[POSICION]\r\nPOSX=2\r\nPOSY=2\r\n[INICIO]\r\nABRIRPOSIT=S\r\nABRIRPOSITDELDIA=N\r\n' >"$work/rezur.OPC"
start_desktop

# One note at 100,150 holding "nota", and what comes after its keys ($1).
note_file() {
  printf '[REZUR--> 01/02/26 10:00:00 00000000000001]\r\nDATOS0=nota\r\nPOSX=100\r\nPOSY=150\r\nPOSW=180\r\nPOSH=150\r\n%s' "$1"
}
start_program() {
  "$work/rezur" &
  program=$!
  wait_until 60 "the toolbar" visible_window '^Rezur Zelvano$' >/dev/null
}
# Waits for the message box captioned $1 and answers it.
answer_box() {
  local box caption=$1
  box=$(wait_until 60 "the box '$caption'" visible_window "^$caption\$") || exit 1
  answer() { xdotool windowfocus "$box" key Return 2>/dev/null; ! visible_window "^$caption\$" >/dev/null; }
  wait_until 60 "the box '$caption' to close" answer
}
notes_shown() { [ "$(xdotool search --onlyvisible --name '^Rezur$' 2>/dev/null | wc -l)" = "$1" ]; }

# A file that cannot be read: told at start, byte for byte the same after the
# final close; rezur-notes refuses it without crashing.
head -c 3000 /dev/urandom >"$work/rezur.INI"
printf 'NUL \0 byte' >>"$work/rezur.INI"
cp "$work/rezur.INI" "$work/before.INI"
start_program
answer_box Error
terminate_program "$program"
cmp -s "$work/before.INI" "$work/rezur.INI" || fail "the unreadable file changed"
status=0
"$notes_tool" check "$work/rezur.INI" >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "rezur-notes check on garbage: status $status"

# UTF-16 with LF-only lines: read, shown and written back in its own encoding.
printf '\xff\xfe' >"$work/rezur.INI"
note_file $'TITULO=Caf\xc3\xa9\n' | tr -d '\r' | iconv -f UTF-8 -t UTF-16LE >>"$work/rezur.INI"
start_program
wait_until 60 "the note" notes_shown 1
terminate_program "$program"
[ "$(head -c 2 "$work/rezur.INI" | od -An -tx1 | tr -d ' ')" = fffe ] || fail "UTF-16 not kept"
"$notes_tool" export "$work/rezur.INI" --json | grep -q '"TITULO": "Café"' ||
  fail "the title was lost: $("$notes_tool" export "$work/rezur.INI" --json)"

# A value that cannot be read: the note opens, the user is told, the value stays.
note_file $'ALARMA=99/99/9999 10:00:00\r\n' >"$work/rezur.INI"
start_program
answer_box Warning
wait_until 60 "the note" notes_shown 1
terminate_program "$program"
grep -qa 'ALARMA=99/99/9999 10:00:00' "$work/rezur.INI" || fail "the unreadable alarm was overwritten"
"$notes_tool" check "$work/rezur.INI" >/dev/null && fail "rezur-notes check found no fault"

# kill -9 right after a close saved the note, then during a final close.
note_file '' >"$work/rezur.INI"
start_program
xdotool mousemove 180 240 click 1 key ctrl+End type --delay 20 " uno"
xdotool mousemove 108 157 click 1  # the note's close button saves it
# The fault drill, not a wait: the kill lands at a random moment in or after that save.
sleep 0.$((RANDOM % 3))
kill -9 "$program"
wait_until 60 "the program's end" process_ended "$program"
"$notes_tool" check "$work/rezur.INI" >/dev/null || fail "the notes file after a kill during a close"
start_program
wait_until 60 "the note" notes_shown 1
xdotool mousemove 180 240 click 1 key ctrl+End type --delay 20 " dos"
# Not a wait for the program but the promise under test: a change older than
# 2 s is kept whatever a kill hits (the journal takes it 1.5 s after typing).
sleep 2.5
kill -TERM "$program"
# The fault drill: kill -9 at a random moment of the final close.
sleep 0.0$((RANDOM % 10))
kill -9 "$program" 2>/dev/null || true  # the final close may have ended it
wait_until 60 "the program's end" process_ended "$program"
"$notes_tool" check "$work/rezur.INI" >/dev/null || fail "the notes file after a kill during the final close"
start_program
# " uno" was typed less than 2 s before the first kill: it may be gone.
"$notes_tool" export "$work/rezur.INI" --json | grep -Eq '"text": "nota( uno)? dos"' ||
  fail "a change was lost: $("$notes_tool" export "$work/rezur.INI" --json)"
terminate_program "$program"
echo "bad_files: ok"

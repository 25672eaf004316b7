#!/usr/bin/env bash
# Two copies of the real program on one folder, each with a runtime folder of
# its own (two sessions sharing the program folder): the second is told about
# the first, and whichever order they end in (one of them killed), neither
# loses what was typed into it.
source "$(dirname "$0")/lib/desktop.sh"
prepare_program "$1"
notes_tool="$2"
printf '[POSICION]\r\nPOSX=2\r\nPOSY=2\r\n[INICIO]\r\nABRIRPOSIT=S\r\nABRIRPOSITDELDIA=N\r\nATRACCION=N\r\n' \
  >"$work/rezur.OPC"
mkdir -m 700 "$work/runtime1" "$work/runtime2"
start_desktop

notes_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Rezur$' 2>/dev/null; }
two_notes_of() { [ "$(notes_of "$1" | wc -l)" = 2 ]; }
# Starts copy $1 of the program; sets pid$1.
start_copy() {
  XDG_RUNTIME_DIR="$work/runtime$1" QT_QPA_PLATFORM=xcb "$work/rezur" 2>>"$work/stderr$1" &
  eval "pid$1=$!"
}
# Presses Return in the warning box while it is up; done once it is gone.
answer_warning() {
  local warning
  warning=$(visible_window '^Warning$') || return 0
  xdotool windowfocus "$warning" key Return 2>/dev/null
  return 1
}
# Types $3 at the end of the note of copy pid $1 that stands at x=$2, raised
# above the other copy's note at the same place.
type_into() {
  local note X Y WIDTH HEIGHT SCREEN WINDOW
  for note in $(notes_of "$1"); do
    eval "$(xdotool getwindowgeometry --shell "$note")"
    [ "$X" = "$2" ] || continue
    xdotool windowraise "$note" mousemove $((X + 100)) $((Y + 90)) click 1 key ctrl+End \
      type --delay 20 "$3"
    return 0
  done
  fail "no note of process $1 at x=$2"
}
text_has() { "$notes_tool" export "$work/rezur.INI" --json | grep -q "$1"; }
journals() { find "$work" -maxdepth 1 -name '.rezur.INI.journal*' | wc -l; }
# Each copy's typing secured in a journal of its own.
journaled() {
  [ "$(journals)" = 2 ] && grep -qa 'nota a uno' "$work"/.rezur.INI.journal* &&
    grep -qa 'nota b dos' "$work"/.rezur.INI.journal*
}

# How the two runs end: "1 2" and "2 1" are the orders of SIGTERM; "kill1"
# kills the first with -9 after its typing is journaled, ends the second, and
# starts again: the start puts the killed copy's typing back.
for ending in "1 2" "2 1" kill1; do
  printf '[A]\r\nDATOS0=nota a\r\nPOSX=100\r\nPOSY=150\r\nPOSW=200\r\nPOSH=200\r\n[B]\r\nDATOS0=nota b\r\nPOSX=500\r\nPOSY=150\r\nPOSW=200\r\nPOSH=200\r\n' \
    >"$work/rezur.INI"
  start_copy 1
  wait_until 60 "the first copy's notes" two_notes_of "$pid1"
  start_copy 2
  wait_until 60 "the second copy's warning about the first" visible_window '^Warning$' >/dev/null
  wait_until 60 "the warning answered" answer_warning
  wait_until 60 "the second copy's notes" two_notes_of "$pid2"
  type_into "$pid1" 100 " uno"
  type_into "$pid2" 500 " dos"
  wait_until 60 "the typing in two journals" journaled
  case $ending in
    "1 2") terminate_program "$pid1"; terminate_program "$pid2" ;;
    "2 1") terminate_program "$pid2"; terminate_program "$pid1" ;;
    kill1)
      kill -9 "$pid1"
      wait_until 60 "the killed copy's end" process_ended "$pid1"
      terminate_program "$pid2"
      [ "$(journals)" = 1 ] || fail "kill1: the killed copy's journal went with the other's close"
      start_copy 1
      wait_until 60 "the start after the kill" two_notes_of "$pid1"
      terminate_program "$pid1"
      ;;
  esac
  text_has 'nota a uno' || fail "$ending: the first copy's typing is lost: $(cat -A "$work/rezur.INI")"
  text_has 'nota b dos' || fail "$ending: the second copy's typing is lost: $(cat -A "$work/rezur.INI")"
  [ "$(journals)" = 0 ] || fail "$ending: journals left after clean closes"
done
echo "two_copies: ok"

#!/usr/bin/env bash
# Dialogs of the real program on a real X server, once without a window
# manager and once under openbox, opened with real clicks: the ones meant for
# the middle of the screen open there, the please-wait window of a mail send
# has no border icons, and after the error box of a launcher entry that cannot
# start, the launcher pop-up still takes the keys with the pointer away from it.
source "$(dirname "$0")/lib/desktop.sh"
prepare_program "$1"
command -v openbox >/dev/null || fail "openbox is missing"
start_desktop 1024x768
/usr/bin/python3 "$(dirname "$0")/../mail/smtp_server.py" --out "$work" --stall >"$work/smtp" &
wait_until 30 "the SMTP server" grep -q . "$work/smtp"
printf '[POSICION]\r\nPOSX=0\r\nPOSY=0\r\n[INICIO]\r\nABRIRPOSIT=S\r\nABRIRPOSITDELDIA=N\r\n%b' \
  'FECHAVISIBLE=N\r\nBOTONESVISIBLES=S\r\nMOSTRARAYUDA=N\r\nACTIVARMENUAUTO=N\r\n' >"$work/rezur.OPC"
printf '[MAILOUT]\r\nHost=127.0.0.1\r\nEMail=ana@example.com\r\nPort=%s\r\n' "$(cat "$work/smtp")" \
  >>"$work/rezur.OPC"
printf '[REZUR--> 01/02/26 10:00:01 00000000000001]\r\nDATOS0=nota\r\n%b' \
  'POSX=600\r\nPOSY=150\r\nPOSW=300\r\nPOSH=500\r\n' >"$work/rezur.INI"
printf 'roto|%s\r\n' "$work/no-existe" >"$work/rezur.ese"

# X, Y, WIDTH and HEIGHT of a window's client area on the screen (xdotool
# gives the frame's corner under a window manager).
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "X=" $NF }
    /Absolute upper-left Y/ { print "Y=" $NF } / Width:/ { print "WIDTH=" $NF }
    / Height:/ { print "HEIGHT=" $NF }'
}
# Clicks button $3 at x $1, y $2 of the window whose id is in $window.
click_in() {
  local X Y WIDTH HEIGHT
  eval "$(geometry "$window")"
  xdotool mousemove $((X + $1)) $((Y + $2)) click "$3"
}
# A window's client area is in the middle of the screen, give or take the
# title bar a window manager adds above it.
centred() {
  local X Y WIDTH HEIGHT
  eval "$(geometry "$1")"
  local dx=$((X + WIDTH / 2 - 512)) dy=$((Y + HEIGHT / 2 - 384))
  [ "${dx#-}" -le 24 ] && [ "${dy#-}" -le 24 ] || echo "centre off by $dx,$dy"
}
gone() { ! visible_window "$1" >/dev/null; }
has_keyboard() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
# Escape to the window whose id is $1, with the pointer over it, once it has
# the keyboard: a window is on the screen before it takes the keyboard, and a
# key sent in between goes to the window that had it.
press_escape() {
  local X Y WIDTH HEIGHT
  wait_until 30 "the keyboard in window $1" has_keyboard "$1" || exit 1
  eval "$(geometry "$1")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 5)) key Escape
}
# Escape to the dialog named $1 whose id is $2; it closes.
dismiss() {
  press_escape "$2"
  wait_until 30 "$1 to close" gone "$1"
}

# Yes to the question box ($1 names it) once it has the keyboard.
answer_yes() {
  local box
  box=$(wait_until 30 "$1" visible_window '^Confirm$') || exit 1
  wait_until 30 "the keyboard in $1" has_keyboard "$box" || exit 1
  xdotool key y
}

# Problems are gathered in a file: checks run inside $(...) as well.
problem() { echo "$*" >>"$work/problems"; }
# Waits for the window named $1 and prints its id; $2 names it, $3 the manager.
check_centred() {
  local id reason
  id=$(wait_until 30 "$2" visible_window "$1") || exit 1
  reason=$(centred "$id") || true
  [ -z "$reason" ] || problem "$2 ($3): $reason"
  echo "$id"
}

round() {
  local manager=$1 toolbar dialog
  "$work/rezur" &
  program=$!
  toolbar=$(wait_until 60 "the toolbar" visible_window '^Rezur Zelvano$') || exit 1
  window=$toolbar
  # The toolbar: 158 wide with both launcher buttons, its button row below a
  # 16-pixel strip; "Ayuda" in the strip's right-hand panel.
  click_in 104 25 1
  dialog=$(check_centred '^Busquedas\.\.\.$' "search prompt" "$manager")
  dismiss '^Busquedas\.\.\.$' "$dialog"
  click_in 127 8 1
  dialog=$(check_centred '^Ayuda Post Zelvano$' "help window" "$manager")
  dismiss '^Ayuda Post Zelvano$' "$dialog"
  click_in 127 25 3
  dialog=$(check_centred '^Ejecutables Preferidos$' "favourites editor" "$manager")
  press_escape "$dialog"
  answer_yes "the question on leaving the editor"
  wait_until 30 "the favourites editor to close" gone '^Ejecutables Preferidos$'

  # A mail that the server never lets through: the please-wait window stays.
  window=$(wait_until 60 "the note" visible_window '^Rezur$') || exit 1
  # The note's layout is designed at 120 dpi and shown at 96: the mail button,
  # designed at 0,349 (20 x 18) in the column below the 18-pixel caption, is
  # at 9,301 of the note.
  click_in 9 301 1
  window=$(check_centred '^Enviar Correo$' "send window" "$manager")
  wait_until 30 "the send window to take the keyboard" has_keyboard "$window"
  click_in 100 60 1
  xdotool type luis@example.com
  click_in 60 12 1
  answer_yes "the question before sending"
  dialog=$(check_centred '^Enviando Correo\.\.\.$' "please-wait window" "$manager")
  if [ "$manager" = openbox ]; then
    extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS)
    [[ "$extents" == *"= 0, 0, 0, 0" ]] ||
      problem "the please-wait window has a frame with border icons: $extents"
  fi
  # Closing during the send stops it: the final close does not wait for the server.
  terminate_program "$program"
}

round none

# The launcher pop-up, without a window manager: its entry cannot start, the
# error box is answered, then Escape with the pointer away must reach the pop-up.
"$work/rezur" &
program=$!
window=$(wait_until 60 "the toolbar" visible_window '^Rezur Zelvano$') || exit 1
click_in 127 25 1
popup=$(wait_until 30 "the launcher pop-up" visible_window '^Ejecutar$') || exit 1
eval "$(geometry "$popup")"
xdotool mousemove $((X + 40)) $((Y + 40))
wait_until 30 "the keyboard in the launcher pop-up" has_keyboard "$popup"
xdotool key 0
box=$(wait_until 30 "the error box" visible_window '^Error$') || exit 1
dismiss '^Error$' "$box"
xdotool mousemove 1000 740 key Escape
wait_until 30 "Escape to close the pop-up with the pointer away from it" gone '^Ejecutar$'
terminate_program "$program"

openbox >/dev/null 2>&1 &
# openbox names its window manager check early in its start and sets its
# theme on the root window late, just before it takes map requests.
openbox_ready() { xprop -root _OB_THEME | grep -q '='; }
wait_until 30 "openbox" openbox_ready
round openbox

[ ! -s "$work/problems" ] || fail "$(cat "$work/problems")"

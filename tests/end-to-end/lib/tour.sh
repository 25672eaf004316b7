# The stage for the command tour (lib/tour.py), which it then runs: a copy of
# the program with its data files, an SMTP server on 127.0.0.1 for its mail,
# a private X server at 96 dpi with a notification area, and the window
# manager if one is named. Sourced after lib/desktop.sh.

# Run by the program in place of the desktop's opener: it notes what it was
# asked to open, as the desktop would open it.
write_opener() {
  mkdir -p "$work/bin"
  printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
  printf '#!/bin/sh\ntouch "%s/started"\n' "$work" >"$work/started.sh"
  chmod +x "$work/bin/xdg-open" "$work/started.sh"
}

# Options, two stored notes and both favourites lists.
write_data_files() {
  local port=$1
  printf '%s\r\n' '[POSICION]' 'POSX=300' 'POSY=20' '[INICIO]' 'MOSTRARAYUDA=N' \
    '[MAILOUT]' 'Host=127.0.0.1' "Port=$port" 'EMail=tour@example.org' 'Name=Tour' \
    >"$work/rezur.OPC"
  printf '%s\r\n' '[REZUR--> 01/02/26 10:00:01 00000000000001]' 'DATOS0=la compra' \
    'POSX=40' 'POSY=300' 'POSW=200' 'POSH=200' 'TITULO=Compra' \
    '[REZUR--> 01/02/26 10:00:02 00000000000002]' 'DATOS0=llamar a Ana' \
    'POSX=40' 'POSY=520' 'POSW=200' 'POSH=200' 'TITULO=Llamadas' >"$work/rezur.INI"
  printf '%s\r\n' "Marca|$work/started.sh" >"$work/rezur.ese"
  printf '%s\r\n' "Datos|$work" >"$work/rezur.fol"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

start_window_manager() {
  openbox >"$work/openbox.log" 2>&1 &
  wait_until 30 "openbox" window_manager_running
}

# $1: the program, $2: control_places, $3: the window manager to run, if any.
run_tour() {
  local lib port
  lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  prepare_program "$1"
  mkdir "$work/mail"
  # Debian's python3, which has python3-aiosmtpd.
  /usr/bin/python3 "$lib/../../mail/smtp_server.py" --out "$work/mail" >"$work/smtp" &
  port=$(wait_until 30 "the SMTP server" grep . "$work/smtp") || exit 1
  write_opener
  write_data_files "$port"
  start_desktop 1024x768 -dpi 96
  [ -z "${3:-}" ] || start_window_manager
  python3 "$lib/tray_host.py" >"$work/tray" &
  wait_until 30 "the notification area" grep -q ready "$work/tray"
  PATH="$work/bin:$PATH" TOUR_WORK="$work" TOUR_PLACES="$2" TOUR_MANAGER="${3:-}" \
    /usr/bin/python3 "$lib/tour.py"
}

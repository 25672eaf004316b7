#!/usr/bin/env bash
# Every command of the real program reached through real X input, on a
# desktop without a window manager (lib/tour.py says what is checked).
source "$(dirname "$0")/lib/desktop.sh"
source "$(dirname "$0")/lib/tour.sh"
run_tour "$1" "$3"

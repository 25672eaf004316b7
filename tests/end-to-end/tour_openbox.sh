#!/usr/bin/env bash
# The command tour (lib/tour.py) under openbox, where placement, focus and
# window frames differ from a bare X server.
source "$(dirname "$0")/lib/desktop.sh"
source "$(dirname "$0")/lib/tour.sh"
run_tour "$1" "$3" openbox

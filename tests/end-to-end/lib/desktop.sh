# Shared by the end-to-end tests that run the real program: a private copy of
# the program in a temporary folder (its data files live beside it) and a
# private X server. Tests wait for conditions; a sleep in a test is a fault
# drill's random moment or a promised delay, and says so.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the command until it succeeds and prints its output; after $1 seconds
# the test fails, naming what it waited for ($2) and the command's last output.
# Inside $(...) a time-out ends only the subshell: write `x=$(wait_until ...) || exit 1`.
wait_until() {
  local seconds=$1 what=$2 output
  shift 2
  local deadline=$((SECONDS + seconds))
  until output=$("$@" 2>&1); do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out after ${seconds} s waiting for $what${output:+ ($output)}"
    sleep 0.1
  done
  [ -z "$output" ] || printf '%s\n' "$output"
}

# Conditions for wait_until.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .; }
process_ended() { ! kill -0 "$1" 2>/dev/null; }
window_at() {
  local X="" Y="" WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$X,$Y" = "$2,$3" ] || { echo "the window is at $X,$Y"; return 1; }
}

# Copies the program into $work and points the runtime folder there.
prepare_program() {
  work="$(mktemp -d)"
  trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
  cp "$1" "$work/rezur"
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" LC_ALL=C.UTF-8
}

# Starts Xvfb on a free display (the server picks it) and exports DISPLAY;
# $1 is the screen's size (1024x768 unless given), further arguments go to
# the server (such as -dpi 96).
start_desktop() {
  local size=${1:-1024x768}
  [ $# -eq 0 ] || shift
  # -noreset: a server resets when its last client leaves, refusing connections meanwhile.
  Xvfb -displayfd 3 -screen 0 "${size}x24" "$@" -nolisten tcp -noreset 3>"$work/display" \
    >/dev/null 2>&1 &
  wait_until 30 "Xvfb to choose a display" test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
  wait_until 30 "the X server on $DISPLAY" xdpyinfo >/dev/null
}

# Sends SIGTERM and waits for the program's end; a non-zero exit status fails the test.
terminate_program() {
  kill -TERM "$1"
  wait_until 60 "the program to end after SIGTERM" process_ended "$1"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "the program exited with status $status"
}

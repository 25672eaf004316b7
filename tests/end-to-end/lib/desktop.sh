# Shared by the end-to-end tests that run the real program: a private copy of
# the program in a temporary folder (its data files live beside it) and a
# private X server.
set -euo pipefail

fail() { echo "FAIL: $*"; exit 1; }

# Copies the program into $work and points the runtime folder there.
prepare_program() {
  work="$(mktemp -d)"
  trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
  cp "$1" "$work/rezur"
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" LC_ALL=C.UTF-8
}

# Starts Xvfb on a free display (the server picks it) and exports DISPLAY.
start_desktop() {
  # -noreset: a server resets when its last client leaves, refusing connections meanwhile.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# Prints the id of the first visible window whose name matches, within 10 s.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

#!/usr/bin/env bash
# Fault drills on the real program under a private X server, for people (not
# part of ctest); prints figures. Needs root (a tmpfs is mounted, the program
# also runs as "nobody"), Xvfb, xdotool and ImageMagick's import. Pictures of
# the message boxes go to $DRILL_BOXES (default: a new folder under /tmp).
#
#   scripts/fault_drills.sh BUILD_DIR [KILLS]
#   DRILLS="bad faults" scripts/fault_drills.sh BUILD_DIR   (some of them)
#   DRILLS=copies COPIES_TRIES=20 ...   (two copies, 20 tries per ending)
#   BAD_CASES="10MB-line" DRILL_START_LIMIT=300 ...   (some bad files, waiting longer)
#
# 1. kill -9 at random moments while the program saves (closing notes,
#    dragging notes, typing into the recovery journal, the final close of 500
#    notes); after each kill the notes file passes `rezur-notes check` and,
#    after a restart, every change older than 2 s is there.
# 2. Bad notes files, one case each: start time, what the user is told, bytes
#    a final close changed, what rezur-notes says.
# 3. A full disk, a read-only folder, a notes file that is a folder or that the
#    user cannot read: the user is told, nothing changes on disk, and a later
#    save succeeds once the cause is gone.
# 4. A pipe, a link to /dev/zero or /dev/null, a sparse file of 1 GiB as each
#    data file: start time, what the user is told, time to end on SIGTERM;
#    nothing hangs, the odd thing stays as it was, no note is lost.
# 5. kill -9 during a password change, the moment its first file is replaced
#    or at a random moment: the next start finds every encrypted note opening
#    under the stored password (PASSWORD_TRIES, 30 by default).
# 6. Two copies on one folder, each with its own runtime folder: the second is
#    told of the first; they end in every order, at once, or one is killed;
#    neither loses what was typed into it.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [KILLS]" >&2; exit 2; }
build=$(cd "$1" && pwd)
total_kills=${2:-300}
here=$(cd "$(dirname "$0")" && pwd)
notes_tool="$build/tools/rezur-notes"
# shellcheck source=../tests/end-to-end/lib/desktop.sh
source "$here/../tests/end-to-end/lib/desktop.sh"
set +e  # a drill goes on after a failed case and counts it
prepare_program "$build/src/rezur"
chmod 755 "$work"
mounted=""
trap 'kill $(jobs -p) 2>/dev/null; [ -n "$mounted" ] && umount -l "$mounted"; rm -rf "$work"' EXIT
for tool in xdotool import Xvfb setpriv; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
start_desktop
failures=()
shots=${DRILL_BOXES:-$(mktemp -d /tmp/fault-drill-boxes.XXXXXX)}
mkdir -p "$shots"

now_ms() { date +%s%3N; }
note_failure() {
  failures+=("$*")
  echo "  FAULT: $*" >&2
}

# A data folder of its own for each case, the program beside its files.
new_folder() {
  rm -rf "$1" 2>/dev/null  # a mount point stays
  mkdir -p "$1"
  ln "$work/rezur" "$1/rezur" 2>/dev/null || cp "$work/rezur" "$1/rezur"
  # Notes shown at start whatever their date, where they are put (no pull to
  # the screen edges); the toolbar out of their way.
  printf '[POSICION]\r\nPOSX=2\r\nPOSY=2\r\n[INICIO]\r\nABRIRPOSIT=S\r\nABRIRPOSITDELDIA=N\r\nATRACCION=N\r\n' >"$1/rezur.OPC"
}

toolbar_shown() { xdotool search --onlyvisible --name '^Rezur Zelvano$' >/dev/null 2>&1; }
shown_notes() { xdotool search --onlyvisible --name '^Rezur$' 2>/dev/null | wc -l; }

# Starts the program of folder $1 (through the command in the rest, if any) and
# waits for its toolbar: sets pid and start_ms (-1: no toolbar within the
# time limit, the program ended or still starting).
launch() {
  local dir=$1 t0 deadline
  shift
  t0=$(now_ms)
  rm -f "$work/pid" "$work/status"
  # A keeper waits for the program, so that no kill is reported on the terminal.
  (
    "$@" "$dir/rezur" 2>>"$work/$(basename "$dir").stderr" &
    echo $! >"$work/pid.new"
    mv "$work/pid.new" "$work/pid"
    wait $! 2>/dev/null
    echo $? >"$work/status"
  ) &
  keeper=$!
  until [ -e "$work/pid" ]; do sleep 0.01; done
  pid=$(cat "$work/pid")
  deadline=$((SECONDS + ${launch_limit:-60}))
  until toolbar_shown; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      start_ms=-1
      return 1
    fi
    sleep 0.02
  done
  start_ms=$(($(now_ms) - t0))
}

# Waits for the program's end; sets exit_status.
reap() {
  local deadline=$((SECONDS + 120))
  while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.02; done
  kill -9 "$pid" 2>/dev/null
  wait "$keeper"
  exit_status=$(cat "$work/status")
  # The X server destroys a killed client's windows a moment later.
  while toolbar_shown; do sleep 0.02; done
}

# The caption of each message box as it shows, one line each ("[Error] see
# <picture>"), each answered with Return, until none has shown for $1 seconds.
# Qt on Linux gives a box's text to no one (its Ctrl+C copy is Windows-only),
# so a picture of each box goes to $shots, named after $box_label.
answer_boxes() {
  local quiet=$1 last box title picture
  last=$(now_ms)
  while [ $(($(now_ms) - last)) -lt $((quiet * 1000)) ]; do
    box=$(xdotool search --onlyvisible --name '^(Warning|Error|Information)$' 2>/dev/null | head -1)
    if [ -z "$box" ]; then
      sleep 0.1
      continue
    fi
    title=$(xdotool getwindowname "$box" 2>/dev/null)
    picture="$shots/${box_label:-box}-$(now_ms).png"
    sleep 0.2  # painted
    import -window "$box" "$picture" 2>/dev/null
    printf '[%s] %s\n' "$title" "$(basename "$picture")"
    xdotool windowfocus "$box" key Return 2>/dev/null
    local gone=$((SECONDS + 10))
    while xdotool search --onlyvisible --name '^(Warning|Error|Information)$' 2>/dev/null |
      grep -qx "$box" && [ "$SECONDS" -lt "$gone" ]; do sleep 0.05; done
    last=$(now_ms)
  done
}

# Lays out $2 notes in a grid in notes file $1: columns, first corner, steps,
# size, words of text.
write_grid() {
  python3 - "$@" <<'PY'
import sys
path, count, columns, x0, y0, step_x, step_y, width, height, words = sys.argv[1], *map(int, sys.argv[2:])
lines = []
for i in range(count):
    x = x0 + (i % columns) * step_x
    y = y0 + (i // columns) * step_y
    text = f"nota{i}" + " texto" * words
    lines += [f"[REZUR--> 01/02/26 10:00:00 {i + 1:014d}]", f"DATOS0={text}", f"POSX={x}",
              f"POSY={y}", f"POSW={width}", f"POSH={height}"]
open(path, "wb").write(("\r\n".join(lines) + "\r\n").encode())
PY
}

# ---------------------------------------------------------------------------
# 1. kill -9 while saving
# ---------------------------------------------------------------------------

# Checks the notes after a restart against the model (id -> text, POSX, POSY)
# and the actions of the cycle; adopts what the file holds as the new model.
# Actions: "intent<TAB>id<TAB>field<TAB>value<TAB>ms" when one starts, "done<TAB>id<TAB>
# field<TAB>ms" when the program has it. A change done 2 s before the kill must
# be there; a later one may be there, whole or, for typing, in part.
cat >"$work/verify.py" <<'PY'
import json, sys
model_path, export_path, actions_path, kill_ms = sys.argv[1:5]
kill_ms = float(kill_ms) if kill_ms != "none" else float("inf")
model = json.load(open(model_path)) if model_path != "none" else None
notes = json.load(open(export_path))["notes"]
now = {n["id"]: {"text": n["text"], "pos": f'{n["keys"].get("POSX")},{n["keys"].get("POSY")}'}
       for n in notes}
problems = []
if model is not None:
    changes = {}
    for line in open(actions_path, encoding="utf-8"):
        kind, note, field, *rest = line.rstrip("\n").split("\t")
        entry = changes.setdefault((note, field), [])
        if kind == "intent":
            entry.append([json.loads(rest[0]), float(rest[1]), None])
        else:
            entry[-1][2] = float(rest[0])
    for note, old in model.items():
        if note not in now:
            problems.append(f"lost {note}")
            continue
        for field in ("text", "pos"):
            seen = now[note][field]
            steps = changes.get((note, field), [])
            required, allowed = old[field], [old[field]]
            for value, start, done in steps:
                if done is not None and done <= kill_ms - 2000:
                    required, allowed = value, [value]
                elif start <= kill_ms:
                    allowed.append(value)
            if field == "text":
                ok = seen.startswith(required) and any(a.startswith(seen) for a in allowed)
            else:
                ok = seen in allowed
            if not ok:
                problems.append(f"{note} {field}: {seen!r}, expected {required!r}"
                                + (f" or up to {allowed[1:]!r}" if len(allowed) > 1 else ""))
json.dump(now, open(model_path if model_path != "none" else sys.argv[5], "w"))
for p in problems:
    print(p)
PY

# The model of folder $1 from its notes file, without checking anything.
take_model() {
  "$notes_tool" export "$1/rezur.INI" --json >"$1/export.json" &&
    python3 "$work/verify.py" none "$1/export.json" /dev/null none "$1/model.json"
}

# The note whose stored corner is $2,$3 in model $1.
note_at() {
  python3 -c 'import json,sys; m=json.load(open(sys.argv[1]))
print(next((k for k, v in m.items() if v["pos"] == sys.argv[2]), ""))' "$1" "$2,$3"
}
# "x,y" of note $2 in model $1.
corner_of() {
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]]["pos"])' "$1" "$2"
}
text_of() {
  python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1]))[sys.argv[2]]["text"]))' "$1" "$2"
}
random_note() {
  python3 -c 'import json,random,sys; print(random.choice(sorted(json.load(open(sys.argv[1])))))' "$1"
}
log_intent() { printf 'intent\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$(now_ms)" >>"$actions"; }
log_done() { printf 'done\t%s\t%s\t%s\n' "$1" "$2" "$(now_ms)" >>"$actions"; }
alive() { kill -0 "$pid" 2>/dev/null; }

# Types word $3 at the end of note $2 (model $1) and logs it.
type_into() {
  local model=$1 note=$2 word=$3 corner text
  corner=$(corner_of "$model" "$note")
  text=$(python3 -c 'import json,sys; print(json.dumps(json.loads(sys.argv[1]) + sys.argv[2]))' \
    "${typed[$note]:-$(text_of "$model" "$note")}" "$word")
  typed[$note]=$text
  log_intent "$note" text "$text"
  xdotool mousemove $((${corner%,*} + 80)) $((${corner#*,} + 90)) click 1 key ctrl+End \
    type --delay 15 "$word" 2>/dev/null
}

# Scenario actions on the running program ($pid) of folder $dir, model $model.
act_close() {
  local i note corner
  for i in 1 2 3 4; do
    alive || return
    note=$(random_note "$model")
    [ -n "${closed[$note]:-}" ] && continue
    closed[$note]=1
    corner=$(corner_of "$model" "$note")
    type_into "$model" "$note" " c$cycle$i"
    xdotool mousemove $((${corner%,*} + 8)) $((${corner#*,} + 7)) click 1 2>/dev/null
    log_done "$note" text
    sleep 0.$((RANDOM % 6))
  done
}
act_move() {
  local i note corner home x y dx dy
  for i in 1 2 3 4; do
    alive || return
    note=$(random_note "$model")
    [ -n "${moved[$note]:-}" ] && continue
    moved[$note]=1
    corner=$(corner_of "$model" "$note")
    x=${corner%,*} y=${corner#*,}
    home=${homes[$note]}
    # Back home, or up to 20 px away from it: notes never meet.
    if [ "$corner" = "$home" ]; then
      dx=$((RANDOM % 41 - 20)) dy=$((RANDOM % 41 - 20))
      [ "$dx$dy" = 00 ] && dx=7
    else
      dx=$((${home%,*} - x)) dy=$((${home#*,} - y))
    fi
    log_intent "$note" pos "\"$((x + dx)),$((y + dy))\""
    xdotool mousemove $((x + 100)) $((y + 6)) mousedown 1 mousemove $((x + 100 + dx / 2)) \
      $((y + 6 + dy / 2)) mousemove $((x + 100 + dx)) $((y + 6 + dy)) mouseup 1 2>/dev/null
    log_done "$note" pos
    sleep 0.$((RANDOM % 6))
  done
}
act_type() {
  local note k=0
  note=$(random_note "$model")
  while alive; do
    k=$((k + 1))
    type_into "$model" "$note" " t${cycle}w$k"
    log_done "$note" text
  done
}

# One kill cycle in folder $1 for scenario $2: act, kill after a random delay,
# check the file, restart (the journal replayed) and compare.
declare -A kills torn lost cycle_ms hits
kill_cycle() {
  local dir=$1 scenario=$2 t0 status check_status leftovers problems delay
  model="$dir/model.json" actions="$dir/actions.log"
  : >"$actions"
  rm -f "$dir/killed_at"
  declare -gA closed=() moved=() typed=()
  t0=$(now_ms)
  case $scenario in
    close | move) delay=$((200 + RANDOM % 3800)) ;;
    typing) delay=$((300 + RANDOM % 4700)) ;;
  esac
  if [ "$scenario" = final-close ]; then
    local note
    note=$(final_close_target) || { note_failure "$scenario: no note under the pointer"; return; }
    type_into "$model" "$note" " f$cycle"
    log_done "$note" text
    sleep 2.2  # older than 2 s: the journal has it
    delay=$((RANDOM % (term_ms * 7 / 10 + 1)))
    kill -TERM "$pid"
  fi
  (
    sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
    now_ms >"$dir/killed_at"
    kill -9 "$pid" 2>/dev/null
  ) &
  local killer=$!
  case $scenario in
    close) act_close ;;
    move) act_move ;;
    typing) act_type ;;
  esac
  wait "$killer"
  reap
  status=$exit_status
  [ "$status" = 137 ] && hits[$scenario]=$((${hits[$scenario]:-0} + 1))
  kills[$scenario]=$((${kills[$scenario]:-0} + 1))
  "$notes_tool" check "$dir/rezur.INI" >"$dir/check.txt" 2>&1
  check_status=$?
  leftovers=$(find "$dir" -maxdepth 1 -name '.rezur.INI.??????' | wc -l)
  if [ "$check_status" != 0 ]; then
    torn[$scenario]=$((${torn[$scenario]:-0} + 1))
    cp "$dir/rezur.INI" "$work/torn-$scenario-$cycle.INI"
    note_failure "$scenario cycle $cycle: rezur-notes check $check_status: $(head -3 "$dir/check.txt")"
  fi
  if ! launch "$dir"; then
    note_failure "$scenario cycle $cycle: no restart after the kill: $(tail -3 "$work/$(basename "$dir").stderr")"
    return
  fi
  "$notes_tool" export "$dir/rezur.INI" --json >"$dir/export.json"
  problems=$(python3 "$work/verify.py" "$model" "$dir/export.json" "$actions" "$(cat "$dir/killed_at" 2>/dev/null || echo none)")
  if [ -n "$problems" ]; then
    lost[$scenario]=$((${lost[$scenario]:-0} + $(echo "$problems" | wc -l)))
    note_failure "$scenario cycle $cycle (kill after ${delay} ms, status $status, $leftovers temporary files): $problems"
  fi
  if xdotool search --onlyvisible --name '^(Warning|Error|Information)$' >/dev/null 2>&1; then
    note_failure "$scenario cycle $cycle: at the restart: $(answer_boxes 1 | paste -sd '|')"
  fi
  cycle_ms[$scenario]=$((${cycle_ms[$scenario]:-0} + $(now_ms) - t0))
}

# The note under a point inside the last note of the grid (shown last, so on top).
final_close_target() {
  local WINDOW X Y WIDTH HEIGHT SCREEN note
  xdotool mousemove 950 660
  eval "$(xdotool getmouselocation --shell)"
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  note=$(note_at "$model" "$X" "$Y")
  [ -n "$note" ] && echo "$note"
}

# KILL_SCENARIOS picks some of "close move typing final-close".
kill_scenarios=${KILL_SCENARIOS:-close move typing final-close}
run_kill_drills() {
  local count per dir scenario n
  count=$(wc -w <<<"$kill_scenarios")
  per=$((total_kills / count))
  echo "== kill -9 drills: $per per scenario"
  for scenario in $kill_scenarios; do
    [ "$scenario" = final-close ] && continue
    dir="$work/kill-$scenario"
    new_folder "$dir"
    write_grid "$dir/rezur.INI" 12 4 120 100 220 200 160 150 0
    take_model "$dir"
    declare -gA homes=()
    while IFS=$'\t' read -r note corner; do homes[$note]=$corner; done < <(python3 -c '
import json,sys
for k, v in json.load(open(sys.argv[1])).items(): print(k + "\t" + v["pos"])' "$dir/model.json")
    launch "$dir" || { note_failure "$scenario: the program does not start"; continue; }
    for ((cycle = 1; cycle <= per; cycle++)); do kill_cycle "$dir" "$scenario"; done
    kill -TERM "$pid"
    reap
    echo "  $scenario: done"
  done
  [[ " $kill_scenarios " == *" final-close "* ]] || return 0
  dir="$work/kill-final-close"
  new_folder "$dir"
  write_grid "$dir/rezur.INI" 500 25 20 40 36 30 120 100 20
  take_model "$dir"
  launch "$dir" || { note_failure "final-close: the program does not start"; return; }
  # The kill lands anywhere in a final close: an undisturbed one takes less
  # than this, which counts the waiting for the program's end too.
  local t0
  t0=$(now_ms)
  kill -TERM "$pid"
  reap
  term_ms=$(($(now_ms) - t0))
  echo "  an undisturbed final close of 500 notes takes $term_ms ms"
  take_model "$dir"
  launch "$dir"
  for ((cycle = 1; cycle <= total_kills - (count - 1) * per; cycle++)); do
    n=0
    until [ "$(shown_notes)" -ge 500 ] || [ $n -gt 300 ]; do sleep 0.05; n=$((n + 1)); done
    kill_cycle "$dir" final-close
  done
  kill -TERM "$pid"
  reap
}

print_kill_table() {
  local scenario total=0
  echo
  echo "kill -9 drills"
  printf '%-12s %6s %10s %6s %11s %14s\n' scenario kills "mid-save" torn "notes lost" "ms per cycle"
  for scenario in $kill_scenarios; do
    local k=${kills[$scenario]:-0}
    total=$((total + k))
    printf '%-12s %6d %10d %6d %11d %14d\n' "$scenario" "$k" "${hits[$scenario]:-0}" \
      "${torn[$scenario]:-0}" "${lost[$scenario]:-0}" $((k ? ${cycle_ms[$scenario]:-0} / k : 0))
  done
  echo "($total kills; mid-save: the kill found the program running, exit status 137)"
}

# ---------------------------------------------------------------------------
# 2. Bad notes files
# ---------------------------------------------------------------------------

# Writes case $1's notes file into $2; prints the stored line the program must
# keep as it is, if any.
make_bad_file() {
  python3 - "$1" "$2" <<'PY'
import random, sys
case, path = sys.argv[1:]
def note(i, *extra, text="nota"):
    return [f"[REZUR--> 01/02/26 10:00:00 {i:014d}]", f"DATOS0={text}{i}", f"POSX={100 + 200 * (i % 4)}",
            f"POSY={150 + 200 * (i // 4 % 3)}", "POSW=180", "POSH=150", *extra]
def crlf(lines, end="\r\n"):
    return (end.join(lines) + end).encode("cp1252")
good = note(1)
keep = ""
if case == "binary-garbage":
    data = random.Random(1).randbytes(8192)
elif case == "utf8-bom":
    data = b"\xef\xbb\xbf" + (("\r\n".join(note(1, text="Café ñandú €") + good[:0] + note(2))) + "\r\n").encode("utf-8")
elif case == "utf16-le":
    data = ("\ufeff" + "\r\n".join(note(1, text="Café ñandú €") + note(2)) + "\r\n").encode("utf-16-le")
elif case == "utf16-be":
    data = ("\ufeff" + "\r\n".join(note(1, text="Café ñandú €") + note(2)) + "\r\n").encode("utf-16-be")
elif case == "lf-only":
    data = crlf(note(1) + note(2), "\n")
elif case == "50MB-file":
    chunk = "x" * 99
    out = []
    for i in range(1, 101):
        out += note(i)[:1] + [f"DATOS{j}={chunk}" for j in range(5000)] + note(i)[2:]
    data = crlf(out)
elif case == "10MB-line":
    data = crlf(note(1)[:1] + ["DATOS0=" + "palabra " * 1310720] + note(1)[2:] + note(2))
elif case == "million-sections":
    data = b"".join(b"[S%07d]\r\nA=1\r\n" % i for i in range(1000000))
elif case == "duplicate-sections":
    data = crlf(note(1) + note(2) + note(1, text="otra"))
elif case == "keys-without-=":
    keep = "esta linea no tiene igual"
    data = crlf(note(1)[:2] + [keep] + note(1)[2:] + note(2))
elif case == "nul-bytes":
    data = crlf(note(1) + note(2)).replace(b"nota2", b"no\x00ta2")
elif case == "encrypted-not-hex":
    keep = "DATOS0=esto no es hexadecimal"
    data = crlf(note(1)[:1] + [keep, "Encrip=S"] + note(1)[2:] + note(2))
else:
    key = {"posx-below-int": "POSX=-2147483649", "posx-20-digits": "POSX=99999999999999999999",
           "color-10-digits": "COLOR=$FFFFFFFFFF", "fechaposit-31-02": "FECHAPOSIT=31/02/2024",
           "alarma-99-99": "ALARMA=99/99/9999 10:00:00"}[case]
    # A position that is no integer counts as its default, and the next save
    # writes where the note stands; every other value stays as stored.
    keep = "" if key.startswith("POSX") else key
    lines = note(1)
    name = key.split("=")[0]
    lines = [l for l in lines if not l.startswith(name + "=")] + [key]
    data = crlf(lines + note(2))
open(path, "wb").write(data)
print(keep)
PY
}

bad_cases=${BAD_CASES:-"binary-garbage utf8-bom utf16-le utf16-be lf-only 50MB-file 10MB-line million-sections
  duplicate-sections keys-without-= nul-bytes encrypted-not-hex posx-below-int posx-20-digits
  color-10-digits fechaposit-31-02 alarma-99-99"}

# "0" when files $1 and $2 are the same, else the sizes and the lines only
# one of them has (a rewritten note moves to the end: lines, not offsets).
bytes_changed() {
  if cmp -s "$1" "$2"; then echo 0; else
    python3 -c 'import collections, sys
a, b = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
la, lb = collections.Counter(a.splitlines()), collections.Counter(b.splitlines())
print(f"{len(a)}>{len(b)} -{sum((la - lb).values())}/+{sum((lb - la).values())}")' "$1" "$2"
  fi
}

# "exit N" of rezur-notes $1 on file $2, with "CRASH" for a signal.
tool_result() {
  "$notes_tool" "$1" "$2" >/dev/null 2>"$work/tool.err"
  local s=$?
  if [ $s -ge 128 ]; then echo "CRASH($s)"; else echo "$s"; fi
}

run_bad_files() {
  echo "== bad notes files"
  local rows=() c dir keep boxes status changed shown unreadable verdict
  for c in $bad_cases; do
    dir="$work/bad-$c"
    box_label=$c
    new_folder "$dir"
    keep=$(make_bad_file "$c" "$dir/rezur.INI")
    cp "$dir/rezur.INI" "$work/before.INI"
    launch_limit=${DRILL_START_LIMIT:-90}
    launch "$dir" limited
    launch_limit=60
    if [ "$start_ms" = -1 ]; then
      boxes="(no toolbar within ${DRILL_START_LIMIT:-90} s)"
      shown=0
    else
      sleep 0.3
      boxes=$(answer_boxes 2 | paste -sd '|')
      shown=$(shown_notes)
    fi
    kill -TERM "$pid" 2>/dev/null
    reap
    status=$exit_status
    changed=$(bytes_changed "$work/before.INI" "$dir/rezur.INI")
    unreadable=no
    # The box about a file that cannot be read is the start's only error box.
    [[ "$boxes" == *"[Error]"* ]] && unreadable=yes
    verdict=ok
    if [ "$start_ms" = -1 ]; then
      verdict="FAULT: no toolbar within ${DRILL_START_LIMIT:-90} s (exit $status after SIGTERM)"
    elif [ "$unreadable" = yes ] && [ "$changed" != 0 ]; then
      verdict="FAULT: unreadable file changed"
    elif [ -n "$keep" ] && ! grep -qaF -- "$keep" "$dir/rezur.INI"; then
      verdict="FAULT: '$keep' not kept"
    elif [ "$status" != 0 ]; then
      verdict="FAULT: exit status $status"
    fi
    [ "$verdict" = ok ] || note_failure "bad file $c: $verdict"
    rows+=("$(printf '%-19s|%8s|%6s|%5s|%22s|%5s|%6s|%s|%s' "$c" "$start_ms" "$shown" "$status" \
      "$changed" "$(tool_result list "$dir/rezur.INI")" "$(tool_result check "$dir/rezur.INI")" \
      "$verdict" "${boxes:-(nothing told)}")")
    echo "  $c: start ${start_ms} ms, $shown notes shown"
    rm -rf "$dir"
  done
  bad_rows=("${rows[@]}")
}

print_bad_table() {
  echo
  echo "bad notes files (start: ms to the toolbar mapped; shown: note windows; exit: status after"
  echo "SIGTERM; changed: 0 or the notes file's size before>after and the lines only before/after;"
  echo "list/check: rezur-notes exit status)"
  printf '%-19s|%8s|%6s|%5s|%22s|%5s|%6s|%s|%s\n' case "start ms" shown exit changed list check verdict "what the user was told"
  printf '%s\n' "${bad_rows[@]}"
}

# ---------------------------------------------------------------------------
# 3. Disk and permission faults
# ---------------------------------------------------------------------------

# Runners for launch: they end in exec, so the pid is the program's.
as_nobody() {
  local home=$1
  shift
  exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$@"
}
# A million notes must not take the machine's memory.
limited() {
  ulimit -S -v 8000000
  exec "$@"
}
nobody_folder() {
  new_folder "$1"
  rm "$1/rezur"
  cp "$work/rezur" "$1/rezur"
  mkdir -p "$1/runtime"
  chmod 700 "$1/runtime"
  chown -R nobody:nogroup "$1"
}
# One line per fault: what was checked and how it went.
fault_rows=()
fault_row() { fault_rows+=("$(printf '%-22s %-5s %s' "$1" "$2" "$3")"); [ "$2" = ok ] || note_failure "$1: $3"; }
# Every data file of folder $1 with its checksum.
snapshot() {
  (cd "$1" && find . \( -path ./runtime -o -path ./.cache -o -path ./.local -o -path ./.config \) \
    -prune -o -type f ! -name rezur ! -name stderr.log ! -name '.rezur.*.lock' \
    ! -name '.rezur.INI.copy.*' -print0 | sort -z | xargs -0 -r sha1sum)
}

# Types into the note at 100,150 and closes it; prints what the user is told.
type_and_close() {
  xdotool mousemove 180 240 click 1 key ctrl+End type --delay 15 "$1"
  sleep 1.5  # the journal's round
  {
    answer_boxes 1
    xdotool mousemove 108 157 click 1
    answer_boxes 2
  } | paste -sd '|'
}

run_full_disk() {
  local disk="$work/disk" told told2 status size box_label=full-disk
  mkdir -p "$disk"
  size=$(stat -c %s "$work/rezur")
  mount -t tmpfs -o size=$((size + 1024 * 1024)) tmpfs "$disk" && mounted=$disk
  new_folder "$disk"
  write_grid "$disk/rezur.INI" 2 4 100 150 300 200 180 150 0
  launch "$disk"
  local before
  before=$(snapshot "$disk")
  dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1
  told=$(type_and_close " lleno")
  [ "$before" = "$(snapshot "$disk" | grep -v ' ./filler$\| ./.rezur.INI.journal')" ] && [ -n "$told" ] &&
    fault_row "full disk: close" ok "told: $told; nothing changed on disk" ||
    fault_row "full disk: close" FAIL "told: ${told:-nothing}; files: $(snapshot "$disk")"
  rm "$disk/filler"
  kill -TERM "$pid"
  reap
  status=$exit_status
  if [ "$status" = 0 ] && "$notes_tool" export "$disk/rezur.INI" --json | grep -q 'nota0 lleno'; then
    fault_row "full disk: space freed" ok "the final close saved what the failed close kept in memory"
  else
    fault_row "full disk: space freed" FAIL "exit $status; $("$notes_tool" export "$disk/rezur.INI" --json | grep text)"
  fi
  # Full again at the final close: it fails, says why, changes nothing and
  # keeps the journal, which the next start (with space) replays.
  launch "$disk"
  xdotool mousemove 180 240 click 1 key ctrl+End type --delay 15 " otra"
  sleep 2.5
  before=$(snapshot "$disk")
  dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1
  kill -TERM "$pid"
  reap
  status=$exit_status
  told2=$(tail -2 "$work/disk.stderr" | paste -sd ' ')
  if [ "$status" = 1 ] && [ "$before" = "$(snapshot "$disk" | grep -v ' ./filler$')" ]; then
    fault_row "full disk: final close" ok "exit 1, stderr: $told2; nothing changed on disk"
  else
    fault_row "full disk: final close" FAIL "exit $status, stderr: $told2"
  fi
  rm "$disk/filler"
  launch "$disk"
  if "$notes_tool" export "$disk/rezur.INI" --json | grep -q 'nota0 lleno otra'; then
    fault_row "full disk: next start" ok "the journal brought back what the final close could not save"
  else
    fault_row "full disk: next start" FAIL "$("$notes_tool" export "$disk/rezur.INI" --json | grep text)"
  fi
  kill -TERM "$pid"
  reap
  umount -l "$disk" && mounted=""
}

run_read_only_folder() {
  local dir="$work/ro" told status before box_label=read-only-folder
  nobody_folder "$dir"
  write_grid "$dir/rezur.INI" 2 4 100 150 300 200 180 150 0
  chown nobody:nogroup "$dir/rezur.INI"
  launch "$dir" as_nobody "$dir"
  [ "$start_ms" != -1 ] || { fault_row "read-only folder" FAIL "no start: $(tail -3 "$work/$(basename "$dir").stderr")"; return; }
  chmod 555 "$dir"
  before=$(snapshot "$dir")
  told=$(type_and_close " protegida")
  if [ "$before" = "$(snapshot "$dir")" ] && [ -n "$told" ]; then
    fault_row "read-only folder: close" ok "told: $told; nothing changed on disk"
  else
    fault_row "read-only folder: close" FAIL "told: ${told:-nothing}"
  fi
  chmod 755 "$dir"
  kill -TERM "$pid"
  reap
  status=$exit_status
  if [ "$status" = 0 ] && "$notes_tool" export "$dir/rezur.INI" --json | grep -q 'nota0 protegida'; then
    fault_row "read-only folder: again" ok "writable again: the final close saved the note"
  else
    fault_row "read-only folder: again" FAIL "exit $status: $(tail -2 "$work/$(basename "$dir").stderr")"
  fi
}

# The notes file cannot be read at all ($2: folder or forbidden): told at start,
# never written; readable again, the next start shows the notes.
run_unreadable() {
  local dir="$work/$1" told status before runner=() box_label="notes-file-$1"
  if [ "$1" = forbidden ]; then
    nobody_folder "$dir"
    runner=(as_nobody "$dir")
    write_grid "$dir/rezur.INI" 2 4 100 150 300 200 180 150 0
    chmod 000 "$dir/rezur.INI"
  else
    new_folder "$dir"
    mkdir "$dir/rezur.INI"
    echo dentro >"$dir/rezur.INI/archivo"
  fi
  before=$(snapshot "$dir"; stat -c "%n %s %Y %a" "$dir/rezur.INI" "$dir/rezur.INI"/* 2>/dev/null)
  launch "$dir" "${runner[@]}"
  told=$(answer_boxes 2 | paste -sd '|')
  kill -TERM "$pid"
  reap
  status=$exit_status
  if [ "$before" = "$(snapshot "$dir"; stat -c "%n %s %Y %a" "$dir/rezur.INI" "$dir/rezur.INI"/* 2>/dev/null)" ] && [[ "$told" == *"[Error]"* ]]; then
    fault_row "notes file $1" ok "start ${start_ms} ms, told: $told; exit $status; nothing changed on disk"
  else
    fault_row "notes file $1" FAIL "start ${start_ms} ms, told: ${told:-nothing}; exit $status"
  fi
  if [ "$1" = forbidden ]; then
    chmod 644 "$dir/rezur.INI"
    launch "$dir" "${runner[@]}"
    sleep 0.5
    local shown
    shown=$(shown_notes)
    answer_boxes 1 >/dev/null
    kill -TERM "$pid"
    reap
    status=$exit_status
    [ "$shown" = 2 ] && [ "$status" = 0 ] &&
      fault_row "notes file $1: again" ok "readable again: both notes shown, saved" ||
      fault_row "notes file $1: again" FAIL "$shown notes shown, exit $status"
  fi
}

print_fault_table() {
  echo
  echo "disk and permission faults"
  printf '%s\n' "${fault_rows[@]}"
}

# ---------------------------------------------------------------------------
# 4. Odd things in a data file's place
# ---------------------------------------------------------------------------

# Puts thing $2 (pipe, zero-link, null-link, sparse-1GiB) at path $1.
make_odd() {
  rm -f "$1"
  case $2 in
    pipe) mkfifo "$1" ;;
    zero-link) ln -s /dev/zero "$1" ;;
    null-link) ln -s /dev/null "$1" ;;
    sparse-1GiB) truncate -s 1G "$1" ;;
  esac
}
odd_kind() { stat -c '%F %s' "$1" 2>/dev/null || echo gone; }

# Every data file in turn is a pipe, a link to an endless or an empty device,
# or a sparse file of 1 GiB: the program starts (no hang), says what it cannot
# read, ends on SIGTERM, leaves the odd thing as it was (a journal far too
# large is set aside instead) and loses no note.
odd_targets=${ODD_TARGETS:-"rezur.INI rezur.OPC .rezur.INI.journal rezur.fol rezur.ese"}
odd_things=${ODD_THINGS:-"pipe zero-link null-link sparse-1GiB"}
odd_rows=()
run_odd_files() {
  echo "== odd things as data files"
  local target thing dir before after boxes status term_ms t0 verdict kept notes aside
  for target in $odd_targets; do
    for thing in $odd_things; do
      dir="$work/odd"
      box_label="odd-$target-$thing"
      new_folder "$dir"
      [ "$target" = rezur.INI ] || write_grid "$dir/rezur.INI" 2 4 100 150 300 200 180 150 0
      make_odd "$dir/$target" "$thing"
      before=$(odd_kind "$dir/$target")
      launch_limit=60
      launch "$dir" limited
      boxes=""
      if [ "$start_ms" != -1 ]; then
        # The launcher reads its lists when its buttons are clicked.
        case $target in
          rezur.ese) xdotool mousemove 130 40 click 1 ;;
          rezur.fol) xdotool mousemove 149 40 click 1 ;;
        esac
        boxes=$(answer_boxes 2 | paste -sd '|')
        xdotool key Escape 2>/dev/null
      fi
      t0=$(now_ms)
      kill -TERM "$pid" 2>/dev/null
      reap
      term_ms=$(($(now_ms) - t0))
      status=$exit_status
      after=$(odd_kind "$dir/$target")
      aside=""
      [ -e "$dir/$target.apartado-1" ] && aside=$(odd_kind "$dir/$target.apartado-1")
      notes=-
      [ "$target" = rezur.INI ] || notes=$("$notes_tool" export "$dir/rezur.INI" --json | grep -c '"text": "nota')
      verdict=ok
      if [ "$start_ms" = -1 ]; then
        verdict="FAULT: no toolbar within 60 s"
      elif [ "$thing$target" = "sparse-1GiB.rezur.INI.journal" ]; then
        [ "$aside" = "$before" ] && [ "$after" = gone ] || verdict="FAULT: journal not set aside ($after, aside: $aside)"
      elif [ "$after" != "$before" ]; then
        verdict="FAULT: changed from '$before' to '$after'"
      fi
      [ "$notes" = - ] || [ "$notes" = 2 ] || verdict="FAULT: $notes of 2 notes left"
      [ "$status" = 0 ] || [ "$status" = 1 ] || verdict="FAULT: exit status $status"
      [ "$verdict" = ok ] || note_failure "odd $target as $thing: $verdict"
      odd_rows+=("$(printf '%-19s|%-12s|%8s|%7s|%5s|%6s|%s|%s' "$target" "$thing" "$start_ms" \
        "$term_ms" "$status" "$notes" "$verdict" "${boxes:-(nothing told)}")")
      echo "  $target as $thing: start ${start_ms} ms, $verdict"
      rm -rf "$dir"
    done
  done
}

print_odd_table() {
  echo
  echo "odd things as data files (start: ms to the toolbar mapped; term: ms from SIGTERM to the"
  echo "end; exit: status; notes: of 2 stored notes, those intact after the final close)"
  printf '%-19s|%-12s|%8s|%7s|%5s|%6s|%s|%s\n' file thing "start ms" "term ms" exit notes verdict "what the user was told"
  printf '%s\n' "${odd_rows[@]}"
}

# ---------------------------------------------------------------------------
# 5. kill -9 during a password change
# ---------------------------------------------------------------------------

# Encrypted notes stored readable (no password yet): two on the screen and
# many hidden ones, so that rewriting them takes a while. Prints their texts
# as JSON (id -> text as `rezur-notes export` gives a readable encrypted text).
write_encrypted_notes() {
  python3 - "$1" "$2" <<'PY'
import json, sys
path, count = sys.argv[1], int(sys.argv[2])
lines, texts = [], {}
for i in range(count):
    nid = f"REZUR--> 01/02/26 10:00:00 {i + 1:014d}"
    body = [f"secreto {i} linea {k} " + "x" * 50 for k in range(10)]
    texts[nid] = "".join(line + "\r\n" for line in body)
    shown = i < 2
    lines += [f"[{nid}]", "DATOS0=" + "".join(line + "<<CRCF>>" for line in body), "Encrip=S",
              f"POSX={100 + 300 * i}", "POSY=300", "POSW=200", "POSH=200",
              "OPENONLYCALEN=" + ("N" if shown else "S")]
open(path, "wb").write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
print(json.dumps(texts))
PY
}

# Opens the password change from the key button's menu and types password
# $2 over $1, all but the last Return.
type_password_change() {
  local from=$1 to=$2 dialog
  xdotool mousemove 92 10 click 3
  sleep 0.3  # the menu is up
  xdotool key Up Return
  dialog=$(wait_until 20 "the password dialog" visible_window '^Modificar Password') || return 1
  xdotool windowfocus "$dialog"
  if [ "$from" = 0 ]; then
    xdotool type "$to"
  else
    xdotool key Tab Tab type "$to"
    xdotool key Return type "$to"
  fi
}

# Kills $1 the moment either of the files after it is replaced (or after 10 s);
# ready once $2 exists.
kill_at_first_replacement() {
  python3 - "$@" <<'PY' &
import os, signal, sys, time
pid, ready, files = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
def ids():
    out = []
    for f in files:
        try: out.append(os.stat(f).st_ino)
        except OSError: out.append(0)
    return out
start = ids()
open(ready, "w").close()
deadline = time.time() + 10
while time.time() < deadline:
    if ids() != start:
        os.kill(pid, signal.SIGKILL)
        break
PY
}

# Every encrypted note of export $2 against the texts of $1; prints the lost ones.
lost_secrets() {
  python3 - "$1" "$2" <<'PY'
import json, sys
texts = json.load(open(sys.argv[1]))
notes = {n["id"]: n["text"] for n in json.load(open(sys.argv[2]))["notes"]}
for nid, text in texts.items():
    if notes.get(nid) != text:
        print(f"{nid}: {notes.get(nid, '(gone)')[:40]!r}")
PY
}

password_tries=${PASSWORD_TRIES:-30}
declare -A pw_landed=()
pw_lost=0 pw_start_total=0 pw_tries=0 pw_told=0
run_password_kills() {
  echo "== kill -9 during a password change: $password_tries tries"
  local dir="$work/password" from=0 to stored tipo_before ini_before opc_before landed t0 delay
  local lost boxes try mode
  local random_kill_ms=400  # a change of 400 notes takes less than this here
  new_folder "$dir"
  write_encrypted_notes "$dir/rezur.INI" 400 >"$work/secrets.json"
  for ((try = 1; try <= password_tries; try++)); do
    case $from in 0) to=1111 ;; 1111) to=2222 ;; *) to=0 ;; esac
    mode=targeted
    [ $((try % 2)) = 0 ] && mode=random
    launch "$dir" || { note_failure "password try $try: no start"; return; }
    answer_boxes 1 >/dev/null
    tipo_before=$(grep -a '^TIPO=' "$dir/rezur.OPC")
    ini_before=$(stat -c %i "$dir/rezur.INI")
    opc_before=$(stat -c %i "$dir/rezur.OPC")
    type_password_change "$from" "$to" || { note_failure "password try $try: no dialog"; kill -9 "$pid"; reap; continue; }
    if [ $mode = targeted ]; then
      rm -f "$work/ready"
      kill_at_first_replacement "$pid" "$work/ready" "$dir/rezur.INI" "$dir/rezur.OPC"
      until [ -e "$work/ready" ]; do sleep 0.01; done
      xdotool key Return
    else
      delay=$((RANDOM % (random_kill_ms + 1)))
      xdotool key Return
      sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
      kill -9 "$pid" 2>/dev/null
    fi
    t0=$(now_ms)
    reap
    landed=before
    [ "$(stat -c %i "$dir/rezur.INI")" != "$ini_before" ] && landed=notes
    if [ "$(stat -c %i "$dir/rezur.OPC")" != "$opc_before" ]; then
      [ $landed = notes ] && landed=both || landed=record
    fi
    [ "$exit_status" = 137 ] || landed="$landed (ended itself)"
    pw_landed["$mode $landed"]=$((${pw_landed["$mode $landed"]:-0} + 1))
    stored=$from
    [ "$(grep -a '^TIPO=' "$dir/rezur.OPC")" = "$tipo_before" ] || stored=$to
    launch "$dir" || { note_failure "password try $try: no restart"; return; }
    pw_start_total=$((pw_start_total + start_ms))
    box_label="password-$try"
    boxes=$(answer_boxes 1 | paste -sd '|')
    [[ "$boxes" == *Information* ]] && pw_told=$((pw_told + 1))
    kill -TERM "$pid"
    reap
    "$notes_tool" export "$dir/rezur.INI" --json --password "$stored" >"$work/pw-export.json"
    lost=$(lost_secrets "$work/secrets.json" "$work/pw-export.json")
    if [ -n "$lost" ]; then
      pw_lost=$((pw_lost + $(echo "$lost" | wc -l)))
      note_failure "password try $try ($mode, $from to $to, kill landed: $landed, stored $stored): $(echo "$lost" | head -3 | paste -sd ' ')"
    fi
    pw_tries=$((pw_tries + 1))
    echo "  try $try: $mode kill, $from to $to, landed: $landed, stored $stored, start ${start_ms} ms, $(echo -n "$lost" | grep -c .) notes lost"
    from=$stored
  done
}

print_password_table() {
  local key
  echo
  echo "kill -9 during a password change ($pw_tries tries on 400 encrypted notes; where the kill"
  echo "landed: before any write, after the notes, after the record, after both)"
  for key in "${!pw_landed[@]}"; do printf '  %-32s %3d\n' "$key" "${pw_landed[$key]}"; done | sort
  echo "  notes lost: $pw_lost; mean start after the kill: $((pw_tries ? pw_start_total / pw_tries : 0)) ms; starts that told of a half-done change: $pw_told"
}

# ---------------------------------------------------------------------------
# 6. Two copies on one folder
# ---------------------------------------------------------------------------

# Two sessions sharing the program folder, each with a runtime folder of its
# own: copy 1 and copy 2 type into different notes, then end in one of the
# ways below; after every try each copy's typing must be in the notes file,
# no journal and no copy's lock may be left. A killed copy's typing comes back
# at the next start of either copy. Figures: ms from launch to the notes shown
# (copy 1 alone; copy 2 until its warning about copy 1; the start after a kill,
# which replays the killed copy's journal).
copies_endings=${COPIES_ENDINGS:-"1-then-2 2-then-1 both-at-once kill-1 kill-2"}
declare -A copies_tries copies_lost copies_restart_ms
copies_start1_ms=0 copies_warn_ms=0 copies_starts=0

copy_notes() { xdotool search --all --onlyvisible --pid "$1" --name '^Rezur$' 2>/dev/null | wc -l; }
# Starts copy $2 of folder $1 and waits for its $3 notes (answering the
# warning about the other copy on the way); sets cpid[$2], copy_ms and warn_ms.
launch_copy() {
  local dir=$1 n=$2 count=$3 t0 deadline box
  t0=$(now_ms) warn_ms=-1 copy_ms=-1
  mkdir -p -m 700 "$dir/runtime$n"
  XDG_RUNTIME_DIR="$dir/runtime$n" "$dir/rezur" 2>>"$work/copies$n.stderr" &
  cpid[$n]=$!
  disown  # no kill is reported on the terminal
  deadline=$((SECONDS + 60))
  until [ "$(copy_notes "${cpid[$n]}")" -ge "$count" ]; do
    box=$(xdotool search --all --onlyvisible --pid "${cpid[$n]}" --name '^Warning$' 2>/dev/null | head -1)
    if [ -n "$box" ]; then
      [ "$warn_ms" = -1 ] && warn_ms=$(($(now_ms) - t0))
      xdotool windowfocus "$box" key Return 2>/dev/null
    fi
    kill -0 "${cpid[$n]}" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.02
  done
  copy_ms=$(($(now_ms) - t0))
}
# Types word $3 into the note of copy $1 standing at corner $2 ("x,y"), raised
# above the other copy's note at the same place.
type_into_copy() {
  local note X Y WIDTH HEIGHT SCREEN WINDOW
  for note in $(xdotool search --all --onlyvisible --pid "${cpid[$1]}" --name '^Rezur$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$note")"
    [ "$X,$Y" = "$2" ] || continue
    xdotool windowraise "$note" mousemove $((X + 80)) $((Y + 90)) click 1 key ctrl+End \
      type --delay 15 "$3" 2>/dev/null
    return 0
  done
  return 1
}
copy_ended() {
  local deadline=$((SECONDS + 120))
  while kill -0 "$1" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.02; done
}

# One try: ending $2 in folder $1, try number $3.
copies_try() {
  local dir=$1 ending=$2 try=$3 corners word1 word2 restart=-1 leftovers missing=0 word
  write_grid "$dir/rezur.INI" 6 3 120 100 260 260 200 200 0
  mapfile -t corners < <(python3 -c 'import random
for c in random.sample(range(6), 2): print(f"{120 + c % 3 * 260},{100 + c // 3 * 260}")')
  word1=" uno$try" word2=" dos$try"
  declare -gA cpid=()
  launch_copy "$dir" 1 6 || { note_failure "copies $ending try $try: copy 1 does not start"; return; }
  copies_start1_ms=$((copies_start1_ms + copy_ms))
  launch_copy "$dir" 2 6 || { note_failure "copies $ending try $try: copy 2 does not start"; return; }
  [ "$warn_ms" = -1 ] && note_failure "copies $ending try $try: copy 2 was not told about copy 1"
  copies_warn_ms=$((copies_warn_ms + warn_ms)) copies_starts=$((copies_starts + 1))
  type_into_copy 1 "${corners[0]}" "$word1" && type_into_copy 2 "${corners[1]}" "$word2" ||
    note_failure "copies $ending try $try: a note to type into is missing"
  # Both typings secured in the copies' own journals.
  local deadline=$((SECONDS + 30))
  until grep -qa "nota.*$word1" "$dir"/.rezur.INI.journal.* 2>/dev/null &&
    grep -qa "nota.*$word2" "$dir"/.rezur.INI.journal.* 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { note_failure "copies $ending try $try: typing not journaled"; break; }
    sleep 0.05
  done
  case $ending in
    1-then-2) kill -TERM "${cpid[1]}"; copy_ended "${cpid[1]}"; kill -TERM "${cpid[2]}"; copy_ended "${cpid[2]}" ;;
    2-then-1) kill -TERM "${cpid[2]}"; copy_ended "${cpid[2]}"; kill -TERM "${cpid[1]}"; copy_ended "${cpid[1]}" ;;
    both-at-once) kill -TERM "${cpid[1]}" "${cpid[2]}"; copy_ended "${cpid[1]}"; copy_ended "${cpid[2]}" ;;
    kill-1 | kill-2)
      local killed=${ending#kill-} other=$((3 - ${ending#kill-}))
      kill -9 "${cpid[$killed]}"
      copy_ended "${cpid[$killed]}"
      kill -TERM "${cpid[$other]}"
      copy_ended "${cpid[$other]}"
      launch_copy "$dir" "$killed" 6 && restart=$copy_ms
      copies_restart_ms[$ending]=$((${copies_restart_ms[$ending]:-0} + restart))
      kill -TERM "${cpid[$killed]}"
      copy_ended "${cpid[$killed]}"
      ;;
  esac
  "$notes_tool" export "$dir/rezur.INI" --json >"$dir/export.json"
  for word in "$word1" "$word2"; do
    grep -q "$word" "$dir/export.json" || missing=$((missing + 1))
  done
  leftovers=$(find "$dir" -maxdepth 1 \( -name '.rezur.INI.journal*' -o -name '.rezur.INI.copy*' \) | wc -l)
  copies_tries[$ending]=$((${copies_tries[$ending]:-0} + 1))
  copies_lost[$ending]=$((${copies_lost[$ending]:-0} + missing))
  [ "$missing" = 0 ] || note_failure "copies $ending try $try: $missing of the two typings lost"
  [ "$leftovers" = 0 ] || note_failure "copies $ending try $try: $leftovers journals or copy locks left"
  "$notes_tool" check "$dir/rezur.INI" >/dev/null 2>&1 || note_failure "copies $ending try $try: check fails"
}

run_two_copies() {
  local tries=${COPIES_TRIES:-10} dir="$work/copies" try ending
  echo "== two copies on one folder: $tries tries per ending"
  new_folder "$dir"
  for ending in $copies_endings; do
    for ((try = 1; try <= tries; try++)); do copies_try "$dir" "$ending" "$try"; done
    echo "  $ending: done"
  done
}

print_two_copies_table() {
  local ending
  echo
  echo "two copies on one folder (restart: ms to the notes at the start after a kill, which replays"
  echo "the killed copy's journal)"
  printf '%-13s %6s %11s %11s\n' ending tries "notes lost" "restart ms"
  for ending in $copies_endings; do
    local t=${copies_tries[$ending]:-0} r=${copies_restart_ms[$ending]:-}
    printf '%-13s %6d %11d %11s\n' "$ending" "$t" "${copies_lost[$ending]:-0}" \
      "$([ -n "$r" ] && [ "$t" -gt 0 ] && echo $((r / t)) || echo -)"
  done
  [ "$copies_starts" -gt 0 ] && echo "mean start: copy 1 alone $((copies_start1_ms / copies_starts)) ms;" \
    "copy 2 told about copy 1 after $((copies_warn_ms / copies_starts)) ms"
}

drill_started=$(now_ms)
# DRILLS picks some: "bad faults kills odd password copies" (the default, all of them).
drills=" ${DRILLS:-bad faults kills odd password copies} "
if [[ $drills == *" bad "* ]]; then
  run_bad_files
  print_bad_table
fi
if [[ $drills == *" faults "* ]]; then
  run_full_disk
  run_read_only_folder
  run_unreadable folder
  run_unreadable forbidden
  print_fault_table
fi
if [[ $drills == *" kills "* ]]; then
  run_kill_drills
  print_kill_table
fi
if [[ $drills == *" odd "* ]]; then
  run_odd_files
  print_odd_table
fi
if [[ $drills == *" password "* ]]; then
  run_password_kills
  print_password_table
fi
if [[ $drills == *" copies "* ]]; then
  run_two_copies
  print_two_copies_table
fi
echo
echo "all drills: $((($(now_ms) - drill_started) / 1000)) s, ${#failures[@]} faults; pictures of the boxes in $shots"
[ ${#failures[@]} -eq 0 ] || { printf '  %s\n' "${failures[@]}"; exit 1; }

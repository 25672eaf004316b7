#!/usr/bin/env bash
# rezur-notes on a small notes file written as the Windows program writes it
# (Windows-1252 bytes, CR LF): list, export and check give the right answers
# and the file is never changed or created.
# Usage: bash rezur_notes_cli.sh REZUR_BINARY REZUR_NOTES_BINARY
set -u
TOOL=${2:?usage: rezur_notes_cli.sh REZUR_BINARY REZUR_NOTES_BINARY}
export LC_ALL=C.UTF-8
# A command-line tool: it runs without any display.
unset DISPLAY WAYLAND_DISPLAY
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILURES=0
fail() { echo "FAIL: $*" >&2; FAILURES=$((FAILURES + 1)); }

PLAIN='REZUR--> 25/12/07 09:30:05 00000000012345'
SECRET='REZUR--> 26/12/07 10:00:00 00000000000007'
DAMAGED='REZUR--> 27/12/07 11:00:00 00000000000099'
DATEONLY='REZUR--> 28/12/07 12:00:00 00000000000001'

# "secreto" and "l\xEDnea dos" scrambled under the password 1234.
printf '%s\r\n' \
  "[$PLAIN]" \
  $'DATOS0=Caf\xe9 con "leche"<<CRCF>>ma\xf1ana\ttab \x80' \
  'ALARMA=25/12/2007 09:30:00' 'POSX=120' 'POSY=80' 'POSW=200' 'POSH=350' \
  'COLOR=clLime' 'ULTIMOUSADO=99' 'FECHAPOSIT=25/12/2007' 'OPENONLYCALEN=S' \
  $'TITULO=Compras de \xf1and\xfa' 'Encrip=N' \
  "[$SECRET]" 'Encrip=S' 'DATOS0=B2F51C29B28A91<<CRCF>>436F2E7125C2EE6B0A<<CRCF>>' \
  'FECHAPOSIT=26/12/2007' 'TITULO=Secreto' \
  "[$DAMAGED]" 'DATOS0=algo' $'ALARMA=ma\xf1ana' 'COLOR=verdoso' 'TITULO=Rota' \
  "[$DATEONLY]" 'FECHAPOSIT=28/12/2007' > "$WORK/REZUR.INI"
cp "$WORK/REZUR.INI" "$WORK/original"
mkdir "$WORK/clean"
printf '%s\r\n' "[$PLAIN]" 'TITULO=Bien' 'FECHAPOSIT=25/12/2007' > "$WORK/clean/notes.ini"
cp "$WORK/clean/notes.ini" "$WORK/clean.original"

# list
"$TOOL" list "$WORK/REZUR.INI" > "$WORK/list.txt" || fail "list exit status $?"
[ "$(wc -l < "$WORK/list.txt")" -eq 4 ] || fail "list: expected 4 lines"
grep -qF "$PLAIN	25/12/2007	Compras de ñandú	calendar-only,alarm 25/12/2007 09:30:00,last-used" \
  "$WORK/list.txt" || fail "list: plain note line"
grep -qF "$SECRET	26/12/2007	Secreto	encrypted" "$WORK/list.txt" || fail "list: encrypted note"
grep -qF "$DAMAGED	" "$WORK/list.txt" && grep "$DAMAGED" "$WORK/list.txt" | grep -q 'damaged' \
  || fail "list: damaged note"
grep -qF "$DATEONLY	28/12/2007	" "$WORK/list.txt" || fail "list: date-only note"

# export, without and with the password
"$TOOL" export "$WORK/REZUR.INI" --json > "$WORK/plain.json" || fail "export exit status"
"$TOOL" export "$WORK/REZUR.INI" --json --password 1234 > "$WORK/open.json" \
  || fail "export --password exit status"
python3 - "$WORK/plain.json" "$WORK/open.json" "$PLAIN" "$SECRET" <<'EOF' || fail "export JSON"
import json, sys
plain = json.load(open(sys.argv[1], encoding="utf-8"))
opened = json.load(open(sys.argv[2], encoding="utf-8"))
notes = {n["id"]: n for n in plain["notes"]}
note = notes[sys.argv[3]]
assert note["text"] == 'Café con "leche"\r\nmañana\ttab €', repr(note["text"])
assert note["keys"]["TITULO"] == "Compras de ñandú", note["keys"]
assert note["keys"]["ALARMA"] == "25/12/2007 09:30:00"
assert not any(k.upper().startswith("DATOS") for k in note["keys"]), note["keys"]
assert note["encrypted"] is False
secret = notes[sys.argv[4]]
assert secret["encrypted"] is True and secret["decrypted"] is False
assert secret["text"] == "B2F51C29B28A91\r\n436F2E7125C2EE6B0A\r\n", repr(secret["text"])
secret = {n["id"]: n for n in opened["notes"]}[sys.argv[4]]
assert secret["decrypted"] is True
assert secret["text"] == "secreto\r\nlínea dos\r\n", repr(secret["text"])
assert len(plain["notes"]) == 4
EOF

# check: the damaged note and why; a sound file passes
"$TOOL" check "$WORK/REZUR.INI" > "$WORK/check.txt"
[ $? -eq 1 ] || fail "check: expected exit status 1"
grep -qF "$DAMAGED	Rota	ALARMA	'mañana' is not a valid" "$WORK/check.txt" \
  || fail "check: the damaged note's alarm"
grep -qF "$DAMAGED	Rota	COLOR	" "$WORK/check.txt" || fail "check: every unreadable key of a note"
grep -q '^1 of 4 ' "$WORK/check.txt" || fail "check: summary"
"$TOOL" check "$WORK/clean/notes.ini" > /dev/null || fail "check: a sound lower-case .ini file"
cp "$WORK/clean/notes.ini" "$WORK/clean/NOEXT"
"$TOOL" list "$WORK/clean/NOEXT" | grep -q 'Bien' || fail "list: a file name without extension"
"$TOOL" check "$WORK/REZUR.INI" --password 99 > "$WORK/check99.txt"
grep -F "$SECRET" "$WORK/check99.txt" >/dev/null && fail "check: a wrong password is not a damaged note"

# files from elsewhere: UTF-16 with a byte-order mark, CR-only line ends
mkdir "$WORK/other"
printf '[%s]\r\nTITULO=Caf\xe9\r\nFECHAPOSIT=25/12/2007\r\n' "$PLAIN" \
  | iconv -f CP1252 -t UTF-16 > "$WORK/other/utf16.ini"
printf '[%s]\rTITULO=Solo CR\rFECHAPOSIT=25/12/2007\r' "$PLAIN" > "$WORK/other/cr.ini"
"$TOOL" list "$WORK/other/utf16.ini" | grep -qF "$PLAIN	25/12/2007	Café	" || fail "list: UTF-16 file"
"$TOOL" list "$WORK/other/cr.ini" | grep -qF "$PLAIN	25/12/2007	Solo CR	" || fail "list: CR-only file"

# a file that cannot be read or made sense of: every command fails, says why, prints nothing
expect_unreadable() {
  local file=$1 reason=$2; shift 2
  for command in list export check; do
    local json=()
    [ "$command" = export ] && json=(--json)
    "$@" "$TOOL" "$command" "$file" "${json[@]}" > "$WORK/out.txt" 2> "$WORK/err.txt"
    local got=$?
    [ "$got" -eq 1 ] || fail "$command on $file: exit status $got, expected 1"
    grep -qF "No se puede leer $file: $reason" "$WORK/err.txt" \
      || fail "$command on $file: reason: $(cat "$WORK/err.txt")"
    [ -s "$WORK/out.txt" ] && fail "$command on $file: output on a file it could not read"
  done
}
printf '[%s]\r\nTITULO=x\0y\r\n' "$PLAIN" > "$WORK/other/nul.ini"
expect_unreadable "$WORK/other/nul.ini" "el archivo contiene bytes nulos"
printf '\xff\xfe[\0A\0]\0\r' > "$WORK/other/odd.ini"
expect_unreadable "$WORK/other/odd.ini" "el texto no es UTF-16"
cp "$WORK/clean/notes.ini" "$WORK/other/locked.ini"
chmod 000 "$WORK/other/locked.ini"
if [ "$(id -u)" -eq 0 ]; then
  chmod 711 "$WORK" "$WORK/other"
  expect_unreadable "$WORK/other/locked.ini" "Permission denied" \
    setpriv --reuid=65534 --regid=65534 --clear-groups
else
  expect_unreadable "$WORK/other/locked.ini" "Permission denied"
fi
chmod 600 "$WORK/other/locked.ini"
cmp -s "$WORK/other/locked.ini" "$WORK/clean.original" || fail "the unreadable file changed"

# usage errors and a missing file
expect_status() {
  local want=$1; shift
  "$TOOL" "$@" > /dev/null 2> "$WORK/err.txt"
  local got=$?
  [ "$got" -eq "$want" ] || fail "'$*': exit status $got, expected $want"
}
expect_status 2
expect_status 2 list
expect_status 2 export "$WORK/REZUR.INI"
expect_status 2 export "$WORK/REZUR.INI" --json --password abc
expect_status 2 check "$WORK/REZUR.INI" --password 12345
expect_status 2 list "$WORK/REZUR.INI" --json
expect_status 2 remove "$WORK/REZUR.INI"
grep -q 'usage' "$WORK/err.txt" || fail "usage line on stderr"
expect_status 1 list "$WORK/missing.INI"
[ -e "$WORK/missing.INI" ] && fail "a missing file was created"

# nothing was written
cmp -s "$WORK/REZUR.INI" "$WORK/original" || fail "the notes file changed"
cmp -s "$WORK/clean/notes.ini" "$WORK/clean.original" || fail "the clean notes file changed"
[ "$(ls -A "$WORK" | wc -l)" -eq 12 ] || fail "unexpected files: $(ls -A "$WORK")"

[ "$FAILURES" -eq 0 ] && echo "rezur-notes: all checks passed"
exit "$FAILURES"

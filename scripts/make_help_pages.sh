#!/usr/bin/env bash
# Remakes the help window's pictures (src/ui/resources/help/ayuda1-3.png,
# 700 x 503) from the real program: it runs the built program on a private X
# server, takes screenshots of the toolbar, a note, the twelve-month calendar
# and the configuration window, and labels every button in Spanish with
# arrows. Run it again whenever those windows change; the label positions
# below follow the windows' layouts in src/ui/app/TFormMain.cpp, src/ui/notes,
# src/ui/calendar and src/ui/config.
#
#   scripts/make_help_pages.sh [path/to/rezur]   (default: build/src/rezur)
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$repo/build/src/rezur}"
out="$repo/src/ui/resources/help"
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/packages.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$program" "$work/rezur"
mkdir -p "$work/runtime" "$work/config" && chmod 700 "$work/runtime"
export HOME="$work" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8
# The toolbar at a known place; notes are designed at 120 pixels per inch and
# this server has 96, so their controls come out at 0.8 of their design.
printf '[POSICION]\r\nPOSX=20\r\nPOSY=20\r\n' >"$work/rezur.OPC"
# Two notes on days of this year, for the calendar to mark; they open only
# from the calendar, so that they stay off the other pictures.
year=$(date +%Y)
for note in "1:14/02:Regalo para Marta" "2:20/06:Cumplea\xf1os de Ana"; do
  IFS=: read -r n day text <<<"$note"
  printf '[REZUR--> 01/01/%s 10:00:0%s 0000000000000%s]\r\nDATOS0=%b\r\nFECHAPOSIT=%s/%s\r\n' \
    "${year: -2}" "$n" "$n" "$text" "$day" "$year"
  printf 'OPENONLYCALEN=S\r\nPOSX=600\r\nPOSY=400\r\nPOSW=200\r\nPOSH=200\r\n'
done >"$work/rezur.INI"
readonly scale=0.8

wait_for() {  # seconds, description, command...
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "timed out waiting for $what" >&2; exit 1; }
    sleep 0.1
  done
}
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .; }
gone() { ! window "$1"; }
window_at() {  # name x y
  local X="" Y="" WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$(window "$1")")"
  [ "$X,$Y" = "$2,$3" ]
}
# Grabs the screen's part WxH+X+Y ($2) into $1 and succeeds once the grab is
# the one before it: what the windows there show is painted.
settled_grab() {
  import -window root -crop "$2" +repage "$work/grab.png"
  local same=1
  [ -e "$1" ] && same=$(compare -metric AE "$1" "$work/grab.png" null: 2>&1) || true
  mv "$work/grab.png" "$1"
  [ "$same" = 0 ]
}
journal_holds() { grep -qaF "$1" "$work"/.rezur.INI.journal.*; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
  >/dev/null 2>&1 &
wait_for 30 "Xvfb" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
wait_for 30 "the X server" xdpyinfo

"$work/rezur" >"$work/log" 2>&1 &
wait_for 60 "the toolbar" window '^Rezur Zelvano$'
# The twelve-month window ("Crear o Abrir Rezur por Fecha", the button "31"),
# closed with its "Cancelar", before a note of today hides today's colour.
xdotool mousemove 103 58 click 1
wait_for 30 "the twelve-month window" window '^Seleccionar Rezur por Fecha'
xdotool mousemove 1000 700
eval "$(xdotool getwindowgeometry --shell "$(window '^Seleccionar Rezur por Fecha')")"
wait_for 30 "the twelve-month window painted" settled_grab "$work/months.png" \
  "${WIDTH}x${HEIGHT}+${X}+${Y}"
xdotool mousemove $((X + 420)) $((Y + 12)) click 1
wait_for 30 "the twelve-month window to close" gone '^Seleccionar Rezur por Fecha'
# "Nuevo Rezur": the note follows the pointer until a click places it, then it
# is given a line of text, which the recovery journal shows it has taken.
xdotool mousemove 29 58 click 1
wait_for 30 "the new note" window '^Rezur$'
xdotool mousemove 301 121
wait_for 30 "the new note to follow the pointer" window_at '^Rezur$' 301 121
xdotool click 1
xdotool type --delay 20 "Comprar pan y leche"
wait_for 30 "the note's text in the journal" journal_holds "Comprar pan y leche"
wait_for 30 "the toolbar painted" settled_grab "$work/toolbar.png" 158x48+20+20
wait_for 30 "the note painted" settled_grab "$work/note.png" 200x350+301+121
# The configuration window ("Configurar" on the top strip).
xdotool mousemove 128 28 click 1
wait_for 30 "the configuration window" window '^Configurar$'
eval "$(xdotool getwindowgeometry --shell "$(window '^Configurar$')")"
wait_for 30 "the configuration window painted" settled_grab "$work/config.png" \
  "${WIDTH}x${HEIGHT}+${X}+${Y}"

# Drawing: each label is a text with an arrow from (x1,y1) to its target.
draw=()
text() {  # x y text [size] [colour] [font]
  draw+=(-font "${6:-DejaVu-Sans}" -pointsize "${4:-10}" -fill "${5:-black}" -stroke none
    -annotate "+$1+$2" "$3")
}
arrow() {  # x1 y1 x2 y2: a red line with its head at (x2,y2)
  local head
  head=$(awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN {
    t = atan2(d - b, c - a); l = 7; w = 0.4
    printf "%d,%d %.1f,%.1f %.1f,%.1f", c, d, c - l*cos(t - w), d - l*sin(t - w),
      c - l*cos(t + w), d - l*sin(t + w) }')
  draw+=(-stroke '#c00000' -strokewidth 1.3 -fill none -draw "line $1,$2 $3,$4"
    -stroke none -fill '#c00000' -draw "polygon $head")
}
page() {  # output, then the pictures as "file x y" ... before the drawing
  local output=$1
  shift
  local args=(-size 700x503 xc:white)
  for picture in "$@"; do
    read -r file x y <<<"$picture"
    args+=("$file" -geometry "+$x+$y" -composite)
  done
  convert "${args[@]}" "${draw[@]}" -stroke '#808080' -fill none -draw 'rectangle 0,0 699,502' \
    "$output"
  draw=()
}

# Page 1: the toolbar (at (40,80)), the notification-area icon and a note (at (490,120)).
tx=40 ty=80
text 20 470 "Icono del área de notificación: clic izquierdo muestra la barra;" 11
text 20 486 "clic derecho abre el menú «Cerrar Rezur Zelvano», que cierra el programa." 11
text 20 440 "La barra se mueve arrastrando su franja superior." 11
# Top strip: leftmost label highest, each starting at its button.
i=0
for entry in "90:Clave de acceso (proteger los Rezur)" "108:Configurar" "127:Ayuda" \
  "144:Cerrar: oculta la barra y los Rezur"; do
  bx=$((tx + ${entry%%:*})) ly=$((20 + 14 * i))
  text $((bx + 4)) "$ly" "${entry#*:}"
  arrow "$bx" $((ly - 4)) "$bx" $((ty + 3))
  i=$((i + 1))
done
# Button row: rightmost label highest, so that no line crosses a label.
i=0
for entry in "146:Carpetas favoritas (clic dcho.: definir)" \
  "127:Programas favoritos (clic dcho.: definir)" "104:Buscar texto" \
  "83:Rezur por fecha y calendario" "63:Ocultar todos" "45:Mostrar todos" \
  "28:Último usado (clic dcho.: por título)" "9:Nuevo Rezur"; do
  bx=$((tx + ${entry%%:*})) ly=$((ty + 70 + 15 * i))
  text $((bx + 4)) "$ly" "${entry#*:}"
  arrow "$bx" $((ly - 4)) "$bx" $((ty + 47))
  i=$((i + 1))
done
nx=490 ny=120
text 494 78 "Cerrar este Rezur"
arrow 498 82 498 $((ny + 2))
text 509 95 "Pequeño / Grande"
arrow 513 99 513 $((ny + 2))
text 540 112 "Franja: mover; doble clic oculta" 9
arrow 600 114 600 $((ny + 4))
text 560 $((ny + 200)) "Texto del Rezur" 11 '#404040'
# The button column: design centre heights (at 120 pixels per inch), labels
# spread evenly on the left with slanted arrows.
labels=("12:Eliminar Rezur" "34:Título" "55:Tipo de letra" "95:Fijar alarma"
  "112:Color por defecto / último" "126:Cambiar color" "146:Asignar a una fecha"
  "159:Abrir solo desde calendario" "173:Seleccionar todo" "192:Copiar" "212:Pegar"
  "233:Cortar" "253:Deshacer" "272:Ordenar líneas" "294:Imprimir"
  "315:Abrir fichero de texto" "335:Guardar en fichero" "358:Enviar por correo")
top=$((ny + 16)) step=17
for i in "${!labels[@]}"; do
  entry=${labels[$i]}
  by=$(awk -v y="${entry%%:*}" -v s="$scale" -v t="$top" 'BEGIN { printf "%d", t + y * s + 0.5 }')
  ly=$((top + 4 + step * i))
  draw+=(-font DejaVu-Sans -pointsize 10 -fill black -stroke none -gravity NorthEast
    -annotate "+$((700 - 452))+$((ly - 9))" "${entry#*:}" -gravity NorthWest)
  arrow 454 $((ly - 4)) $((nx + 4)) "$by"
done
page "$out/ayuda1.png" "$work/toolbar.png $tx $ty" "$work/note.png $nx $ny"

# Page 2: the twelve-month window (at (14,140)), its top bar labelled above,
# its areas on the right; today's cell (green) and a day with a note (yellow)
# are found by their colours, as their places change with the date.
mx=14 my=140
cell() {  # r g b [top bottom]: the middle of the pixels of that colour below the top bar
  convert "$work/months.png" -depth 8 txt:- | awk -F'[,: ()]+' -v r="$1" -v g="$2" -v b="$3" \
    -v top="${4:-45}" -v bottom="${5:-9999}" 'NR > 1 && $2 > top && $2 < bottom &&
      ($3 - r) ^ 2 + ($4 - g) ^ 2 + ($5 - b) ^ 2 < 300 { x += $1; y += $2; n++ }
      END { if (n) printf "%d %d\n", x / n, y / n }'
}
read -r hx hy < <(cell 128 255 0) || true
read -r dx dy < <(cell 255 255 0 135 230) || true  # 20 June, in the second row of months
# Top bar: leftmost label highest, each starting at its control.
i=0
for entry in "13:Año anterior" "56:Año mostrado" "100:Año siguiente" "145:Elegir un año de la lista" \
  "197:Volver al año actual" "236:Imprimir el año (vista previa)" \
  "277:Ver días con alarma / días con Rezur" "330:Abrir todos los Rezur del año" \
  "420:Cancelar: cerrar sin elegir"; do
  bx=$((mx + ${entry%%:*})) ly=$((16 + 13 * i))
  text $((bx + 4)) "$ly" "${entry#*:}"
  arrow "$bx" $((ly - 4)) "$bx" $((my + 3))
  i=$((i + 1))
done
# Areas: labels on the right in the order of their targets, top to bottom.
areas=("33:440:Fecha de hoy" "47:416:Nombre del mes" "60:452:Días de la semana"
  "73:446:Sábados y domingos en rojo")
[ -n "${hx:-}" ] && areas+=("$hy:$hx:Hoy (verde)")
[ -n "${dx:-}" ] && areas+=("$dy:$dx:Día con Rezur (amarillo)")
i=0
while IFS=: read -r ty tx label; do
  ly=$((my + 20 + 40 * i))
  text 490 $((ly + 4)) "$label"
  arrow 486 "$ly" $((mx + tx + 4)) $((my + ty))
  i=$((i + 1))
done < <(printf '%s\n' "${areas[@]}" | sort -n)
text 14 $((my + 342)) "Clic en un día: abre su Rezur, o crea uno nuevo si no tiene; al pasar el ratón" 10
text 14 $((my + 356)) "por un día con Rezur se ve su texto. Se abre con el botón «31» de la barra." 10
page "$out/ayuda2.png" "$work/months.png $mx $my"

# Page 3: the configuration window (at (10,40)) and the toolbar's drop targets.
cx=10 cy=40
text 10 24 "Configurar (botón de la barra con la rueda dentada)" 12 black DejaVu-Sans-Bold
options=("80:Mostrar los Rezur al arrancar" "106:...o solo los de hoy"
  "132:Los Rezur se pegan a los bordes" "158:A qué distancia se pegan (píxeles)"
  "184:Columna de botones siempre a la vista" "210:Franja de fecha y hora en la barra"
  "236:Ayudas al pasar el ratón" "262:Botón de programas favoritos"
  "288:Botón de carpetas favoritas" "314:Lista de títulos al pasar el ratón"
  "340:Arrancar con la sesión del escritorio" "381:Página del autor")
for entry in "${options[@]}"; do
  y=$((cy + ${entry%%:*}))
  text 420 $((y + 4)) "${entry#*:}"
  arrow 416 "$y" $((cx + 346)) "$y"
done
text 420 $((cy + 20)) "Guardar / descartar los cambios"
arrow 416 $((cy + 16)) $((cx + 252)) $((cy + 16))
text 420 $((cy + 50)) "Correo: servidor SMTP, puerto, remitente"
arrow 416 $((cy + 46)) $((cx + 140)) $((cy + 46))
text 10 $((cy + 447)) "Soltar un fichero sobre «Nuevo Rezur» crea un Rezur con su texto; sobre los botones de" 10
text 10 $((cy + 460)) "programas o carpetas lo propone como nuevo favorito." 10
page "$out/ayuda3.png" "$work/config.png $cx $cy"

echo "help pages written to $out"

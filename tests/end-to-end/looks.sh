#!/usr/bin/env bash
# The real program's looks on a 1280x800 screen at 96 dpi, read from
# screenshots: each look compares only the pixels or text extents that show
# it, never whole pictures. Every look is checked and all that fail are named.
source "$(dirname "$0")/lib/desktop.sh"
prepare_program "$1"
printf '[POSICION]\r\nPOSX=300\r\nPOSY=20\r\n[INICIO]\r\nABRIRPOSITDELDIA=N\r\nMOSTRARAYUDA=N\r\n' \
  >"$work/rezur.OPC"
# Notes 200 x 200 in a row: no title (the date shows), a short title, two long
# titles that differ only in their first letter; below, one with an alarm in
# March, whose calendar then names "Marzo".
python3 - "$work/rezur.INI" <<'PY'
import sys
rest = ". Lista de la compra del sábado para toda la semana y algo más"
notes = [(20, 100, []), (240, 100, ["TITULO=Compra"]), (460, 100, ["TITULO=1" + rest]),
         (680, 100, ["TITULO=2" + rest]), (20, 400, ["ALARMA=15/03/2030 10:00:00"])]
lines = []
for n, (x, y, keys) in enumerate(notes, 1):
    lines += ["[REZUR--> 01/02/26 10:00:0%d 0000000000000%d]" % (n, n), "DATOS0=nota %d" % n,
              "POSX=%d" % x, "POSY=%d" % y, "POSW=200", "POSH=200"] + keys
open(sys.argv[1], "wb").write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
PY
for tool in import convert xwininfo; do command -v "$tool" >/dev/null || fail "$tool is missing"; done
start_desktop 1280x800 -dpi 96
python3 "$(dirname "$0")/lib/tray_host.py" >"$work/tray" &
wait_until 30 "the notification area" grep -q ready "$work/tray"

shot="$work/shot.png"
# Takes screenshots into $shot until two in a row are alike: windows drawn.
settled() {
  local before
  before=$(convert "$shot" -depth 8 rgb:- 2>/dev/null | md5sum)
  import -window root "$shot"
  [ "$before" = "$(convert "$shot" -depth 8 rgb:- | md5sum)" ]
}
take_shot() { rm -f "$shot"; wait_until 20 "the screen to settle" settled; }
# "x y r g b" for every pixel of the area WxH+X+Y of the last screenshot.
pixels() { convert "$shot" -crop "$1" +repage -depth 8 txt:- | awk -F'[,: ()]+' 'NR > 1 { print $1, $2, $3, $4, $5 }'; }
# A fingerprint of the area WxH+X+Y of the last screenshot.
area() { convert "$shot" -crop "$1" +repage -depth 8 rgb:- | md5sum; }
# The program's visible windows, "id WxH+X+Y" each (xdotool's search leaves
# out the windows that bypass the window manager: menus, pop-ups, tray icons).
program_windows() {
  local id place
  xwininfo -root -children | awk '/\("rezur" / { print $1, $(NF - 1) }' | while read -r id place; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && echo "$id $place"
  done
}
# The place of a visible window of the program whose id is not in $known.
new_window() {
  program_windows | awk -v known=" $known " 'index(known, " " $1 " ") == 0 && !f { print $2; f = 1 }
    END { exit !f }'
}
problems=()
# A look's check prints why it fails, or nothing.
look() { local reason; reason=$("$@" || true); [ -z "$reason" ] || problems+=("$reason"); }

"$work/rezur" &
program=$!
wait_until 60 "the toolbar" visible_window '^Rezur Zelvano$' >/dev/null
five_notes() { [ "$(xdotool search --onlyvisible --name '^Rezur$' | wc -l)" = 5 ]; }
wait_until 60 "the five notes" five_notes
xdotool mousemove 1200 780
take_shot

# The toolbar (158 wide with both launcher buttons, its full width) leaves
# its caption " Rezur Zelvano" the 75 pixels left of the panel with the four
# buttons; at the narrower widths (139 and 116) that part is too short for it
# by design. Whole, the caption ends before the part's last column in the
# closed ring of its "o"; cut by the panel, it ends in a letter before the "o"
# or in an "o" opened by the cut.
caption_whole() {
  pixels 75x16+300+20 | awk '
    $3 + $4 + $5 < 490 { ink[$1, $2] = 1; if ($1 > last) last = $1 }
    END {
      # A background pixel in the last 7 columns (an "o" wide) with ink on all four sides.
      for (x = last - 5; x < last; x++)
        for (y = 1; y < 15; y++) {
          if ((x, y) in ink) continue
          left = right = above = below = 0
          for (i = last - 6; i < x; i++) if ((i, y) in ink) left = 1
          for (i = x + 1; i <= last; i++) if ((i, y) in ink) right = 1
          for (j = 0; j < y; j++) if ((x, j) in ink) above = 1
          for (j = y + 1; j < 16; j++) if ((x, j) in ink) below = 1
          if (left && right && above && below) ring = 1
        }
      if (last < 40 || last > 73 || !ring)
        print "caption: the toolbar caption is cut by its panel (it ends at column " last " of 75)" }'
}
look caption_whole

# A long note title starts right of the close and small/large buttons (32 x 14
# at 96 dpi) and never runs under them: there the pixels are those of a note
# with a short title or none, and the titles' first letters show right of them.
title_clear() {
  local none short long1 long2
  none=$(area 32x14+20+100) short=$(area 32x14+240+100)
  long1=$(area 32x14+460+100) long2=$(area 32x14+680+100)
  [ "$short" = "$none" ] && [ "$long1" = "$none" ] && [ "$long2" = "$none" ] ||
    { echo "title: a note's title shows under its close and small/large buttons"; return 1; }
  [ "$(area 12x14+492+100)" != "$(area 12x14+712+100)" ] ||
    echo "title: the start of a long note title is not shown right of the caption buttons"
}
look title_clear

# The "Nuevo Rezur" button's picture, its middle 12 x 12 without the
# button's frame: its ink stands out of its commonest colour hovered about as
# much as not.
button=12x12+303+52
contrast() {
  pixels "$button" | awk '{ g = int(0.299 * $3 + 0.587 * $4 + 0.114 * $5); n[g]++; all[NR] = g }
    END { for (g in n) if (n[g] > n[mode]) mode = g
          for (i in all) { d = all[i] - mode; if (d < 0) d = -d; if (d > c) c = d }
          print c + 0 }'
}
resting=$(contrast) resting_area=$(area "$button")
xdotool mousemove 309 58
lit() { import -window root "$shot" && [ "$(area "$button")" != "$resting_area" ]; }
wait_until 20 "the hovered button to light up" lit
take_shot
hovered=$(contrast)
hover_readable() {
  [ "$resting" -gt 100 ] && [ $((hovered * 2)) -ge "$resting" ] ||
    echo "hover: a hovered toolbar button's picture has a contrast of $hovered against $resting unhovered"
}
look hover_readable

# The tray menu's picture beside "Cerrar Rezur Zelvano": its dark red
# strokes are a picture, not the empty box of a glyph no font has, whose
# strokes would run all round their bounding box.
# The notification area of lib/tray_host.py leaves the icon where Qt puts it.
tray_icon() { program_windows | grep ' 22x22+0+0$' >/dev/null; }
wait_until 20 "the tray icon at 0,0" tray_icon
known=$(program_windows | cut -d' ' -f1 | tr '\n' ' ')
xdotool mousemove 11 11 click 3
menu=$(wait_until 20 "the tray menu" new_window) || exit 1
take_shot
menu_picture() {
  local corner=${menu#*+}
  pixels "28x22+${corner%+*}+${corner#*+}" | awk '
    $4 < 100 && $3 > $4 + 60 { ink[$1, $2] = 1; n++
      if (n == 1 || $1 < x0) x0 = $1; if ($1 > x1) x1 = $1
      if (n == 1 || $2 < y0) y0 = $2; if ($2 > y1) y1 = $2 }
    END {
      if (n < 12 || x1 - x0 < 5 || y1 - y0 < 5) { print "tray menu: no picture beside its item"; exit 1 }
      for (x = x0; x <= x1; x++) edge += ink[x, y0] + ink[x, y1]
      for (y = y0 + 1; y < y1; y++) edge += ink[x0, y] + ink[x1, y]
      around = 2 * (x1 - x0 + y1 - y0)
      if (edge > 0.7 * around) { print "tray menu: its picture is an empty box"; exit 1 } }'
}
look menu_picture
xdotool key Escape
menu_closed() { ! new_window >/dev/null; }
wait_until 20 "the tray menu to close" menu_closed

# The alarm dialog's drop-down calendar names months and days with a
# capital letter: in "Marzo", "Mar" and "Vie" the first letter rises above
# the last by the height of a capital over a small letter.
xdotool mousemove 28 491 click 1
dialog=$(wait_until 30 "the alarm dialog" visible_window '^Fijar Alarma Rezur$') || exit 1
eval "$(xdotool getwindowgeometry --shell "$dialog")"
known=$(program_windows | cut -d' ' -f1 | tr '\n' ' ')
xdotool mousemove $((X + 109)) $((Y + 78)) click 1
calendar=$(wait_until 20 "the drop-down calendar" new_window) || exit 1
# Mapped comes before painted, and two equal shots of an unpainted pop-up
# would pass for a settled screen: its blue bar is waited for first.
calendar_painted() {
  import -window root "$shot"
  pixels "$calendar" | awk '$5 > $3 + 100 { blue++ } END { exit !(blue > 100) }'
}
wait_until 20 "the drop-down calendar's blue bar" calendar_painted
take_shot
capitals() {
  pixels "$calendar" | awk '
    function rise(first, last,   x, head, tail) {  # of the first 3 columns over the last 3
      head = tail = 1000
      for (x = first; x < first + 3; x++) if (x in top && top[x] < head) head = top[x]
      for (x = last - 2; x <= last; x++) if (x in top && top[x] < tail) tail = top[x]
      return tail - head }
    { r[$1, $2] = $3; g[$1, $2] = $4; b[$1, $2] = $5; if ($1 > w) w = $1; if ($2 > h) h = $2 }
    END {
      # The bar: the rows from the top that are mostly blue.
      for (y = 0; y <= h; y++) { blue = 0
        for (x = 0; x <= w; x++) if (b[x, y] > r[x, y] + 100) blue++
        if (2 * blue < w) break
        bar = y }
      # The month: the first white word at least 20 pixels wide on the bar.
      for (x = 0; x <= w + 1; x++) {
        ink = 0
        for (y = 0; y <= bar; y++)
          if (r[x, y] > 200 && g[x, y] > 200 && b[x, y] > 200) { ink = 1; if (!(x in top) || y < top[x]) top[x] = y }
        if (ink && start == "") start = x
        if (ink) end = x
        if (!ink && start != "" && x > end + 5) { if (end - start >= 20) { month = rise(start, end); break } start = "" }
      }
      # The weekdays: the first row of dark words under the bar.
      delete top; start = ""; n = 0
      for (y = bar + 1; y <= h && !row; y++)
        for (x = 0; x <= w; x++) if (r[x, y] + g[x, y] + b[x, y] < 300) row = y
      for (y = row; y <= h; y++) { dark = 0
        for (x = 0; x <= w; x++) if (r[x, y] + g[x, y] + b[x, y] < 300) { dark = 1; if (!(x in top) || y < top[x]) top[x] = y }
        if (!dark) break }
      for (x = 0; x <= w + 1; x++) {
        if (x in top && start == "") start = x
        if (x in top) end = x
        if (!(x in top) && start != "" && x > end + 5) { days[++n] = rise(start, end); start = "" }
      }
      print month + 0, days[2] + 0, days[5] + 0 }' | {
    read -r month tuesday friday
    [ "$month" -ge 2 ] && [ "$tuesday" -ge 2 ] && [ "$friday" -ge 2 ] ||
      echo "calendar: the alarm calendar's names start in small letters (capital rises $month, $tuesday, $friday)"
  }
}
look capitals
xdotool key Escape key Escape
dialog_closed() { ! visible_window '^Fijar Alarma Rezur$' >/dev/null; }
wait_until 20 "the alarm dialog to close" dialog_closed

terminate_program "$program"
[ ${#problems[@]} -eq 0 ] || fail "$(printf '%s\n' "${problems[@]}")"
echo "looks: ok"

"""The stages of the command tour (tour.py) inside the windows that the note's
buttons and the toolbar open: each dialog filled and answered through real X
input, and what it promises read back from outside the program: the message
the SMTP server received, the keys of the notes file, a PDF file, pixels.
"""
import json
import os
import re
import subprocess

from touring import (DATE, DPI, TIME, WORK, answer, column_click, day_in_september,
                     hide_by_caption_and_back, places, read, stored_notes, type_into)
from xdesktop import Failure, wait_for, xdotool


def at_design(window, x, y):
    """A point of a window laid out at 120 pixels per inch, on the screen."""
    return window.x + x * DPI // 120, window.y + y * DPI // 120


def press_send(tour, send):
    """Enviar, Yes to its question, and Enter to "Correo Enviado.", once the server took it,
    clicked once the send window has the keyboard back from the dialog it opened."""
    tour.keyboard_in(send)
    tour.click_on(send, *at_design(send, 64, 12))
    answer(tour, "Confirm", "y")
    answer(tour, "Information", "Return")


def leave_send(tour, send):
    """Salir asks; Yes closes the send window."""
    tour.click_on(send, *at_design(send, 193, 12))
    answer(tour, "Confirm", "y")
    tour.gone(send.name)


def received(number):
    """The SMTP server's account of the message it received in that place."""
    return json.loads(read(os.path.join(WORK, "mail", "%d.json" % number)))


def mail_send(tour):
    tour.step("the send window, filled by keyboard, sends the note through the SMTP server")
    column_click(tour, "BtnCorreo")
    send = tour.window("Enviar Correo")
    tour.keyboard_in(send)  # each click below then reaches its field before the keys
    # The recipients, the subject and the text, in the middle of the window's width.
    for y, keys, text in [(80, [], "ana@example.org"), (148, ["ctrl+a"], "Visita: la compra"),
                          (300, ["ctrl+End", "Return"], "Enviado por la visita")]:
        tour.click_on(send, *at_design(send, 292, y))
        if keys:
            tour.key(*keys)
        xdotool("type", text)
    press_send(tour, send)
    sent = received(1)
    body = read(sent["parts"][0]["file"])
    if (sent["rcpt_tos"], sent["subject"]) != (["ana@example.org"], "Visita: la compra") \
            or not re.search(r"Manzana.*\nEnviado por la visita$", body, re.S):
        raise Failure("the server received %r with the text %r" % (sent, body))
    tour.step("the send window stays open after the send; Salir asks, Yes closes it")
    leave_send(tour, send)


def mail_attachment(tour):
    tour.step("Adjuntar takes the file typed into its file dialog with Enter; the message "
              "carries it")
    attached = os.path.join(WORK, "adjunto.txt")
    with open(attached, "w", encoding="ascii") as text:
        text.write("lista de la compra\n")
    column_click(tour, "BtnCorreo")
    send = tour.window("Enviar Correo")
    tour.keyboard_in(send)  # the click below then reaches the field before the keys
    tour.click_on(send, *at_design(send, 292, 80))
    xdotool("type", "ana@example.org")
    x, y = places("mail", send.width, send.height)["Adjuntar"]
    tour.click_on(send, send.x + x, send.y + y)
    type_into(tour, tour.window("Adjuntar Fichero"), attached)
    tour.gone("Adjuntar Fichero")
    press_send(tour, send)
    files = {p["filename"]: read(p["file"]) for p in received(2)["parts"]}
    if files.get("adjunto.txt") != "lista de la compra\n":
        raise Failure("the server received the parts %r" % files)
    leave_send(tour, send)


def stored_note_key(tour, key, pattern):
    """Hides the tour's note, which saves it, and shows it again; the key of its stored
    section (the one whose text the tour typed) must then match."""
    hide_by_caption_and_back(tour)

    def stored():
        return [k.get(key, "") for k in stored_notes().values() if "Manzana" in k["text"]]
    try:
        wait_for("%s matching %r in the notes file" % (key, pattern),
                 lambda: [v for v in stored() if re.fullmatch(pattern, v)])
    except Failure as failure:
        raise Failure("%s; the note stores %r" % (failure, stored()))


def font_dialog(tour):
    tour.step("the font dialog takes a size and a colour by keyboard and Enter; FONT stores them")
    column_click(tour, "BtnFont")
    # Alt+E reaches the style list, Tab the size list (Down moves its 9 points on to 10);
    # Alt+C the colour list, where "r" is Rojo.
    answer(tour, "Fuente", "alt+e", "Tab", "Down", "alt+c", "r", "Return")
    stored_note_key(tour, "FONT", r"[^/]+/255/10/0")


# Places in the palette, designed at 461 x 247: the fourth row's seventh swatch, the
# "Otros..." button and the first user swatch.
SWATCH, OTHERS, USER_SWATCH = (370, 175), (36, 14), (28, 222)
SWATCH_COLOUR = (0x00, 0xBF, 0xBF)
DEFAULT_NOTE_COLOUR = (0xFF, 0xFF, 0xDB)
OTHER_COLOUR = (0x00, 0xFF, 0xDB)  # the default with its red taken out
PALETTE = "Seleccionar Color de Rezur"
COLOUR_DIALOG = "Selecciona color"  # Qt's own colour dialog, in its Spanish translation


def in_palette(palette, x, y):
    return palette.x + palette.width * x // 461, palette.y + palette.height * y // 247


def text_area_in(tour, colour):
    note = tour.note()
    wait_for("the text area in %r" % (colour,), lambda: tour.pixel(
        note.x + note.width - 30, note.y + note.height - 12) == colour)


def palette_colour_dialog(tour):
    tour.step("the palette's Otros... opens Qt's colour dialog; Esc leaves the palette open")
    column_click(tour, "Btncolor")
    palette = tour.window(PALETTE)
    tour.click_on(palette, *in_palette(palette, *OTHERS))
    tour.escape_closes(COLOUR_DIALOG)
    tour.step("a right click on a user swatch opens the colour dialog; Enter stores its colour")
    tour.click_on(palette, *in_palette(palette, *USER_SWATCH), 3)
    tour.keys_close(COLOUR_DIALOG, "Return")
    wait_for("the user colour in the options file",
             lambda: "[COLORES]\n001=$00DBFFFF\n" in read(os.path.join(WORK, "rezur.OPC")))
    tour.step("Otros... again: a red typed into the colour dialog and Enter colour the text area")
    tour.click_on(palette, *in_palette(palette, *OTHERS))
    tour.keys_close(COLOUR_DIALOG, "alt+r", "ctrl+a", "0", "Return")
    tour.gone(PALETTE)
    text_area_in(tour, OTHER_COLOUR)
    tour.step("the column's default/last toggle gives the default colour, then the last again")
    for colour in DEFAULT_NOTE_COLOUR, OTHER_COLOUR:
        column_click(tour, "HighButtonColorDefecto")
        text_area_in(tour, colour)


def colour_palette(tour):
    tour.step("a swatch of the palette colours the note's text area")
    column_click(tour, "Btncolor")
    palette = tour.window(PALETTE)
    tour.click_on(palette, *in_palette(palette, *SWATCH))
    tour.gone(PALETTE)
    text_area_in(tour, SWATCH_COLOUR)


def alarm_panel(tour):
    """A pixel of the caption's panel between its two buttons, red while an alarm is set."""
    note = tour.note()
    places = tour.note_places(note)
    return tour.pixel((places["BtnCerrar"][0] + places["BtnMaxMin"][0]) // 2,
                      places["BtnCerrar"][1])


def alarm_dialog(tour):
    tour.step("the alarm dialog sets an alarm a year ahead: the caption's panel turns red, "
              "ALARMA is stored")
    column_click(tour, "BtnAlarma")
    dialog = tour.window("Fijar Alarma Rezur")
    # The date picker's first field, then each field one up: the year at least moves on.
    tour.click_on(dialog, dialog.x + 14, dialog.y + 78)
    tour.key("Up", "Tab", "Up", "Tab", "Up", "Return")
    tour.gone("Fijar Alarma Rezur")
    wait_for("the caption's panel to turn red", lambda: alarm_panel(tour) == (255, 0, 0))
    stored_note_key(tour, "ALARMA", DATE + r"\d* " + TIME)
    tour.step("Anular Alarma and Enter switch the alarm off")
    column_click(tour, "BtnAlarma")
    dialog = tour.window("Fijar Alarma Rezur")
    tour.click_on(dialog, dialog.x + 123, dialog.y + 121)  # Anular Alarma
    tour.key("Return")
    tour.gone("Fijar Alarma Rezur")
    wait_for("the caption's panel back to the note's yellow",
             lambda: alarm_panel(tour) == DEFAULT_NOTE_COLOUR)
    stored_note_key(tour, "ALARMA", "0")


def pdf_texts():
    """The text of each PDF file in the program's folder, the user's home."""
    return [subprocess.run(["pdftotext", os.path.join(WORK, name), "-"], capture_output=True,
                           text=True).stdout
            for name in os.listdir(WORK) if name.endswith(".pdf")]


def print_to_pdf(tour, preview, text):
    """Prints from Qt's print preview to the PDF file its print dialog offers, which must then
    hold the text."""
    controls = {name: (preview.x + x, preview.y + y)
                for name, (x, y) in places("preview", preview.width, preview.height).items()}
    x, y = controls["Print"]
    if "Overflow" in controls:  # the print button waits in the toolbar's second row
        tour.click_on(preview, *controls["Overflow"])
    # The button's picture has many shades; the toolbar growing open before it, few.
    wait_for("the print button's picture", lambda: len(tour.colours(x - 8, y - 8, 16, 16)) > 20)
    tour.click_on(preview, x, y)
    answer(tour, "Imprimir", "Return")
    tour.gone(preview.name)
    wait_for("%r in a PDF file" % text, lambda: [t for t in pdf_texts() if text in t])


def print_preview(tour):
    tour.step("the preview's print button prints the note to the PDF file the print dialog "
              "offers")
    column_click(tour, "BtnPrint")
    print_to_pdf(tour, tour.window(re.compile("Rezur Zelvano: .+")), "Manzana")


# The twelve-month window's year bar, designed at 120 pixels per inch: its buttons' centres
# and the label of the year shown, whose ink is red for any year but the current one.
YEAR_BACK, YEAR_ON, YEAR_CLOSE = (16, 17), (125, 15), (525, 14)
YEAR_LABEL = (36, 0, 68, 35)
CURRENT_YEAR_INK = (45, 51, 45)


def year_label_shows(tour, calendar, current):
    """Waits for the year label's ink: the current year's, or the red of any other year."""
    def inks():
        x, y = at_design(calendar, *YEAR_LABEL[:2])
        found = tour.colours(x, y, *(size * DPI // 120 for size in YEAR_LABEL[2:]))
        if current:
            return (255, 0, 0) not in found and CURRENT_YEAR_INK in found
        return (255, 0, 0) in found
    wait_for("the current year's label" if current else "another year's red label", inks)


def point_at_day(tour, calendar):
    """Points at the day with notes in September, which opens its panel above the pointer
    (near the window's bottom) with the first of its notes, in that note's colour; the
    day's place."""
    x, y = day_in_september(calendar)
    # The panel opens only on a day other than the one last pointed at, in any window: one
    # of the days beside it first. A middle click, which the calendars ignore, keeps each
    # move from merging with the next.
    for beside in x - 16, x + 16:
        xdotool("mousemove", beside, y, "click", 2)
    xdotool("mousemove", x, y)
    wait_for("the day's panel in the note's colour",
             lambda: tour.pixel(x + 25, y - 20) == SWATCH_COLOUR)
    return x, y


def twelve_month_window(tour):
    tour.step("pointing at the day with notes in the twelve-month window shows the first of "
              "them by the pointer, in the note's colours")
    tour.toolbar_click("BtnFecha")
    calendar = tour.window("Seleccionar Rezur por Fecha / por fecha alarma")
    x, y = point_at_day(tour, calendar)
    if (255, 0, 0) not in tour.colours(x + 5, y - 150, 120, 140):
        raise Failure("the panel does not show the note's red text")
    tour.step("the year bar's buttons step the year on and back; Cancelar closes the window")
    tour.click_on(calendar, *at_design(calendar, *YEAR_ON))
    year_label_shows(tour, calendar, current=False)
    tour.click_on(calendar, *at_design(calendar, *YEAR_BACK))
    year_label_shows(tour, calendar, current=True)
    tour.click_on(calendar, *at_design(calendar, *YEAR_CLOSE))
    tour.gone("Seleccionar Rezur por Fecha / por fecha alarma")

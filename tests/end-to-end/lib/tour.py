"""The command tour: every command of the real program, reached as a user
reaches it, through real X input only (clicks, right and double clicks at the
control's place, keys, the Menu key, drags). After each step the program must
still run and the window or change the command promises must be there: a
window's name and place, a pixel, a file.

The places of the controls come from the program's own layout code
(control_places); windows are found by their names (touring.py). The stages
inside the dialogs, which read back what each dialog promises, are in
tour_dialogs.py.
"""
import os
import re
import subprocess
import sys

from tour_calendar import twelve_month_buttons
from tour_dialogs import (alarm_dialog, colour_palette, font_dialog, mail_attachment, mail_send,
                          palette_colour_dialog, print_preview, twelve_month_window)
from touring import (DATE, LIST_FIRST_ROW, MANAGER, NOTE_TITLE, SHORT_DATE, STORED_NOTE_PLACES,
                     STORED_NOTE_SIZE, TIME, TOOLBAR, WORK, Tour, answer, column_click,
                     day_in_september, hide_by_caption_and_back, read, show_column, stored_notes,
                     type_into)
from xdesktop import Failure, wait_for, xdotool


def toolbar_opens_its_windows(tour):
    tour.step("the toolbar where the options place it, the stored notes and the tray icon")
    tour.at(tour.toolbar(), *TOOLBAR)
    tour.note_count(2)
    wait_for("the tray icon", lambda: [w for w in tour.windows() if w.popup and w.width == 22])
    for button, name in [("BtnAyuda", "Ayuda Post Zelvano"), ("BtnCopiright", "Configurar"),
                         ("BtnFecha", "Seleccionar Rezur por Fecha / por fecha alarma"),
                         ("BtnBuscar", "Busquedas...")]:
        tour.step("left click on %s opens %r; Esc closes it" % (button, name))
        tour.toolbar_click(button)
        tour.escape_closes(name)
    for button, name in [("BtnExec", "Ejecutar"), ("BtnExplorer", "Abrir Carpeta")]:
        tour.step("left click on %s opens the pop-up %r under the toolbar" % (button, name))
        tour.toolbar_click(button)
        tour.at(tour.window(name), TOOLBAR[0], TOOLBAR[1] + tour.toolbar().height)
        tour.escape_closes(name)


def toolbar_right_clicks(tour):
    for button in ["BtnCopiright", "BtnAyuda", "BtnNuevo", "BtnMostrar", "BtnOcultar", "BtnFecha",
                   "BtnBuscar", "BtnCerrar"]:
        tour.step("right click on %s does nothing" % button)
        before = {w.id for w in tour.windows()}
        tour.toolbar_click(button, 3)
        tour.alive()
        after = {w.id for w in tour.windows()}
        if after != before:
            raise Failure("the windows changed: %r" % tour.windows())
    tour.step("right click on BtnMostrarUltimo opens the title list")
    tour.toolbar_click("BtnMostrarUltimo", 3)
    tour.escape_closes("Seleccionar Rezur")
    for button, name in [("BtnExec", "Ejecutables Preferidos"), ("BtnExplorer", "Carpetas Preferidas")]:
        tour.step("right click on %s opens the favourites editor %r; Esc asks, Yes leaves it"
                  % (button, name))
        tour.toolbar_click(button, 3)
        editor = tour.window(name)
        xdotool("mousemove", *editor.centre())
        tour.key("Escape")
        answer(tour, "Confirm", "y")
        tour.gone(name)
    tour.step("right click on BtnKey opens its menu of two items at the pointer")
    known = tour.popups()
    tour.toolbar_click("BtnKey", 3)
    menu = tour.popup(known)
    tour.at(menu, TOOLBAR[0] + tour.toolbar_places["BtnKey"][0],
            TOOLBAR[1] + tour.toolbar_places["BtnKey"][1])
    tour.key("Escape")
    wait_for("the key menu to close", lambda: menu.id not in tour.popups())


def toolbar_notes(tour):
    tour.step("Nuevo Rezur: a new note follows the mouse and stays where clicked")
    tour.toolbar_click("BtnNuevo")
    tour.note_count(3)
    xdotool("mousemove", 500, 150)
    wait_for("the new note to follow the mouse",
             lambda: [w for w in tour.windows(NOTE_TITLE) if (w.x, w.y) == (500, 150)])
    xdotool("mousemove", 520, 160, "click", 1)
    tour.note_at(520, 160)
    tour.step("Ocultar Todos hides every note")
    tour.toolbar_click("BtnOcultar")
    tour.note_count(0)
    tour.step("Mostrar Todos shows them again")
    tour.toolbar_click("BtnMostrar")
    tour.note_count(3)
    tour.toolbar_click("BtnOcultar")
    tour.note_count(0)
    tour.step("a left click on BtnMostrarUltimo shows the last used note")
    tour.toolbar_click("BtnMostrarUltimo")
    tour.note_count(1)
    tour.at(tour.window(NOTE_TITLE), 520, 160)
    tour.toolbar_click("BtnMostrar")
    tour.note_count(3)


def toolbar_closes_to_the_tray(tour):
    tour.step("Cerrar hides the toolbar and the notes; a left click on the tray icon brings it back")
    tour.toolbar_click("BtnCerrar")
    tour.gone("Rezur Zelvano")
    tour.note_count(0)
    tour.click(11, 11)
    tour.at(tour.toolbar(), *TOOLBAR)
    tour.toolbar_click("BtnMostrar")
    tour.note_count(3)


def text_menu_opens(tour, open_it):
    known = tour.popups()
    open_it()
    return tour.popup(known)


def insert_from_text_menu(tour, index, pick_date=False):
    note = tour.note()
    menu = text_menu_opens(tour, lambda: tour.click(note.x + 120, note.y + 300, 3))
    tour.menu_item(menu, index, 5)
    if pick_date:
        calendar = tour.window("Seleccionar Fecha a Insertar")
        tour.click(*day_in_september(calendar))
        tour.gone("Seleccionar Fecha a Insertar")


def note_text_menu(tour):
    tour.step("a click into the note's text slides its button column out; typing goes in")
    show_column(tour)
    for word in "pera", "Manzana", "banana":
        xdotool("type", word)
        tour.key("Return")
    tour.step("a right click in the text opens the text's menu at the pointer; Esc closes it")
    note = tour.note()
    menu = text_menu_opens(tour, lambda: tour.click(note.x + 120, note.y + 300, 3))
    tour.at(menu, note.x + 120, note.y + 300)
    tour.key("Escape")
    wait_for("the text menu to close", lambda: menu.id not in tour.popups())
    tour.step("the Menu key opens the text's menu; its last item types the time")
    menu = text_menu_opens(tour, lambda: tour.key("Menu"))
    tour.menu_item(menu, 4, 5)
    tour.step("the menu's first item types the date and time")
    insert_from_text_menu(tour, 0)
    for index in 1, 2, 3:
        tour.step("the menu's item %d types a date picked in the twelve-month window" % index)
        insert_from_text_menu(tour, index, pick_date=True)
    tour.step("a double click on the caption hides the note and saves what the menu typed")
    hide_by_caption_and_back(tour)
    tour.note_text("pera\nManzana\nbanana\n" + TIME + SHORT_DATE + "  " + TIME + DATE + SHORT_DATE
                   + r"[^,\n]+, \d\d de [^ ]+ de \d{4}")


def column_edits(tour):
    tour.step("the column's select-all and sort buttons sort the text's lines")
    column_click(tour, "SpeedButton1")
    column_click(tour, "Btnsort")
    tour.step("select all, cut, undo, copy and paste at the end double the text")
    column_click(tour, "SpeedButton1")
    column_click(tour, "BtnCortar")
    column_click(tour, "BtnUndo")
    column_click(tour, "SpeedButton1")
    column_click(tour, "BtnCopiar")
    tour.key("ctrl+End")
    column_click(tour, "BtnPegar")
    hide_by_caption_and_back(tour)
    tour.note_text(r"banana\nManzana\npera\n.*banana\nManzana\npera\n")


def column_windows(tour):
    for button, name in [("BtnTitulo", "Título del Rezur"), ("BtnFont", "Fuente"),
                         ("BtnAlarma", "Fijar Alarma Rezur"), ("Btncolor", "Seleccionar Color de Rezur"),
                         ("BtnFecha", "Asignar Fecha a Rezur"),
                         ("BtnPrint", re.compile("Rezur Zelvano: .+")),
                         ("BtnAbirFichero", "Abrir Fichero de texto"),
                         ("BtnGuardarFichero", "Guardar en Fichero de texto"),
                         ("BtnCorreo", "Enviar Correo"), ("SpeedButton2", "Confirm")]:
        tour.step("the column's %s opens %r; Esc closes it" % (button, name))
        column_click(tour, button)
        tour.escape_closes(name)
    tour.note()


def column_switches(tour):
    tour.step("the calendar-only switch turns red, and back")
    note, places = show_column(tour)
    x, y = places["BtnOpenOnlyCalen"]
    tour.click_on(note, x, y)
    wait_for("the switch to turn red", lambda: tour.pixel(x, y) == (255, 0, 0))
    tour.click_on(note, x, y)
    wait_for("the switch to turn navy", lambda: tour.pixel(x, y) == (0, 0, 128))


def note_caption_and_mouse(tour):
    tour.step("a double click in the text starts resize mode; a drag makes the note larger")
    note = tour.note()
    x, y = note.x + 120, note.y + 200
    xdotool("mousemove", x, y, "click", "--repeat", 2, 1)
    note = tour.settled_note()  # the column slides in
    xdotool("mousedown", 1, "mousemove", x + 20, y + 10, "mousemove", x + 40, y + 30, "mouseup", 1)
    wait_for("the note to grow by 40 x 30", lambda: (tour.note().width, tour.note().height) ==
             (note.width + 40, note.height + 30))
    xdotool("click", "--repeat", 2, 1)
    tour.step("a drag of the caption moves the note")
    note = tour.note()
    xdotool("mousemove", note.x + 120, note.y + 6, "mousedown", 1,
            "mousemove", note.x + 100, note.y + 26, "mousemove", note.x + 20, note.y + 106,
            "mouseup", 1)
    tour.note_at(note.x - 100, note.y + 100)
    xdotool("mousemove", note.x + 20, note.y + 106, "mousedown", 1,
            "mousemove", note.x + 100, note.y + 26, "mousemove", note.x + 120, note.y + 6,
            "mouseup", 1)
    tour.note_at(note.x, note.y)
    size = note.width, note.height
    tour.step("the caption's small/large button shrinks the note, and a click on it again "
              "brings back its size")
    places = tour.note_places(note)
    tour.click_on(note, *places["BtnMaxMin"])
    small = wait_for("the small note", lambda: [w for w in tour.windows(NOTE_TITLE)
                                               if w.width == 100 and w.height == 100])[0]
    tour.click_on(small, *tour.note_places(small)["BtnMaxMin"])
    wait_for("the note at its size again", lambda: (tour.note().width, tour.note().height) == size)
    tour.step("the caption's close button hides the note")
    note = tour.note()
    tour.click_on(note, *tour.note_places(note)["BtnCerrar"])
    wait_for("the note to hide", lambda: not [w for w in tour.windows(NOTE_TITLE) if w.id == note.id])
    tour.toolbar_click("BtnMostrar")
    tour.note()


def key_menu(tour):
    known = tour.popups()
    tour.toolbar_click("BtnKey", 3)
    return tour.popup(known)


def password_commands(tour):
    tour.step("the key menu's second item sets a password")
    tour.menu_item(key_menu(tour), 1, 2)
    type_into(tour, tour.window("Modificar Password (0:anular)"), "1234")
    answer(tour, "Information", "Return")
    tour.step("the key menu's first item asks for the password; Esc cancels it")
    tour.menu_item(key_menu(tour), 0, 2)
    tour.escape_closes("Password Acceso")
    tour.step("the key button asks for the password and grants access")
    tour.toolbar_click("BtnKey")
    type_into(tour, tour.window("Password Acceso"), "1234")
    answer(tour, "Information", "Return")
    tour.step("the key button up again; the key menu's second item refuses a change without "
              "a new password and asks again; Esc cancels it")
    tour.toolbar_click("BtnKey")
    tour.menu_item(key_menu(tour), 1, 2)
    type_into(tour, tour.window("Modificar Password (0:anular)"), "0")
    answer(tour, "Error", "Return")
    tour.escape_closes("Modificar Password (0:anular)")


def title_list(tour):
    tour.step("a title picked in the title list shows its note alone")
    tour.toolbar_click("BtnOcultar")
    tour.note_count(0)
    tour.toolbar_click("BtnMostrarUltimo", 3)
    titles = tour.window("Seleccionar Rezur")
    tour.click_on(titles, titles.x + 60, titles.y + LIST_FIRST_ROW)
    tour.gone("Seleccionar Rezur")
    tour.note_count(1)
    tour.toolbar_click("BtnMostrar")
    tour.note_count(3)


def launcher_popups(tour):
    tour.step("a key of the programs pop-up starts its program")
    tour.toolbar_click("BtnExec")
    popup = tour.window("Ejecutar")
    xdotool("mousemove", *popup.centre())
    tour.key("0")
    wait_for("the program started", lambda: os.path.exists(os.path.join(WORK, "started")))
    tour.step("a click on the folders pop-up's entry opens the folder")
    tour.toolbar_click("BtnExplorer")
    popup = tour.window("Abrir Carpeta")
    tour.click_on(popup, popup.x + 60, popup.y + LIST_FIRST_ROW)
    wait_for("the folder opened", lambda: read(os.path.join(WORK, "opened")).strip())
    for index, name, result in [(1, "cambiar nombre a: Datos", "Casa|"), (0, None, "")]:
        tour.step("the folders pop-up's menu item %d changes the list file" % index)
        tour.toolbar_click("BtnExplorer")
        popup = tour.window("Abrir Carpeta")
        known = tour.popups()
        tour.click_on(popup, popup.x + 60, popup.y + LIST_FIRST_ROW, 3)
        tour.menu_item(tour.popup(known), index, 2)
        if name:
            box = tour.window(name)
            xdotool("mousemove", *box.centre(), "key", "ctrl+a", "type", "Casa")
            tour.key("Return")
            tour.gone(name)
        wait_for("the folders list %r" % result,
                 lambda: read(os.path.join(WORK, "rezur.fol")).startswith(result))
        tour.escape_closes("Abrir Carpeta")


def calendar_menu(tour):
    tour.step("the note's date button assigns a day picked in the twelve-month window")
    column_click(tour, "BtnFecha")
    calendar = tour.window("Asignar Fecha a Rezur")
    tour.click_on(calendar, *day_in_september(calendar))
    tour.gone("Asignar Fecha a Rezur")
    wait_for("the date stored", lambda: [k for k in stored_notes().values()
                                         if re.match(DATE + "/?..", k.get("FECHAPOSIT", ""))])
    for index, count in (0, 3), (1, 4):
        tour.step("a click on that day in the toolbar's twelve-month window opens its menu; "
                  "item %d" % index)
        tour.toolbar_click("BtnOcultar")
        tour.note_count(0)
        tour.toolbar_click("BtnFecha")
        calendar = tour.window("Seleccionar Rezur por Fecha / por fecha alarma")
        known = tour.popups()
        tour.click_on(calendar, *day_in_september(calendar))
        tour.menu_item(tour.popup(known), index, 2)
        tour.gone("Seleccionar Rezur por Fecha / por fecha alarma")
        if index == 1:  # a new note follows the mouse until a click places it
            tour.note_count(1)
            follow_the_pointer_to(tour, 700, 200)
            tour.click(700, 200)
        else:
            tour.note()
        tour.toolbar_click("BtnMostrar")
        tour.note_count(count)
        if index == 1:  # placed: it stayed when the pointer went to the toolbar
            tour.note_at(700, 200)


def follow_the_pointer_to(tour, x, y):
    """Moves the pointer until the new note following it stands at x, y: it follows the
    moves made once it is on the screen, not the one that may have come before."""
    def there():
        xdotool("mousemove", x - 1, y, "mousemove", x, y)
        return [w for w in tour.windows(NOTE_TITLE) if (w.x, w.y) == (x, y)]
    wait_for("the new note to follow the pointer to %d,%d" % (x, y), there)


def dialog_buttons(tour):
    tour.step("Enter in the help window is its OK")
    tour.toolbar_click("BtnAyuda")
    answer(tour, "Ayuda Post Zelvano", "Return")
    tour.step("Enter in the configuration window is its OK, which writes the options")
    os.remove(os.path.join(WORK, "rezur.OPC"))
    tour.toolbar_click("BtnCopiright")
    answer(tour, "Configurar", "Return")
    wait_for("the options written", lambda: "[INICIO]" in read(os.path.join(WORK, "rezur.OPC")))
    tour.step("the title box takes the typed title with Enter")
    column_click(tour, "BtnTitulo")
    box = tour.window("Título del Rezur")
    xdotool("mousemove", *box.centre(), "key", "ctrl+a")
    type_into(tour, box, "Recados")
    tour.gone("Título del Rezur")
    tour.step("the save dialog writes the text to the file typed with Enter")
    column_click(tour, "BtnGuardarFichero")
    saved = os.path.join(WORK, "nota.txt")
    type_into(tour, tour.window("Guardar en Fichero de texto"), saved)
    wait_for("the text in %s" % saved, lambda: "banana" in read(saved))
    tour.step("the open dialog fills the text from the file typed with Enter")
    opened = os.path.join(WORK, "abrir.txt")
    with open(opened, "w", encoding="cp1252") as text:
        text.write("desde un fichero\r\n")
    column_click(tour, "BtnAbirFichero")
    type_into(tour, tour.window("Abrir Fichero de texto"), opened)
    tour.gone("Abrir Fichero de texto")
    hide_by_caption_and_back(tour)
    wait_for("the title and the file's text stored", lambda: [
        k for k in stored_notes().values()
        if k.get("TITULO") == "Recados" and k["text"] == "desde un fichero\n"])


def stored_notes_come_back_in_place(tour):
    """A window manager that takes a note in may report it at 0,0 for a moment: the note
    must still come back, and stay stored, where the notes file placed it."""
    tour.step("Cerrar, the tray icon and Mostrar Todos bring the stored notes back where the "
              "notes file placed them")
    tour.toolbar_click("BtnCerrar")
    tour.gone("Rezur Zelvano")
    tour.note_count(0)
    tour.click(11, 11)
    tour.toolbar_click("BtnMostrar")

    def stored_places():
        return sorted((w.x, w.y) for w in tour.windows(NOTE_TITLE)
                      if (w.width, w.height) == STORED_NOTE_SIZE)
    try:
        wait_for("the stored notes at %r" % (STORED_NOTE_PLACES,),
                 lambda: stored_places() == STORED_NOTE_PLACES)
    except Failure as failure:
        raise Failure("%s; they stand at %r" % (failure, stored_places()))
    saved = sorted((int(k["POSX"]), int(k["POSY"])) for k in stored_notes().values()
                   if (k.get("POSW"), k.get("POSH")) == ("200", "200"))
    if saved != STORED_NOTE_PLACES:
        raise Failure("the stored notes are saved at %r" % saved)


def deletes_a_stored_note(tour):
    tour.step("the column's delete button asks; Enter is its OK, which erases the note's section")
    stored = set(stored_notes())
    note, places = show_column(tour, tour.stored_note)
    tour.click_on(note, *places["SpeedButton2"])
    answer(tour, "Confirm", "Return")
    wait_for("the note gone from the screen",
             lambda: note.id not in [w.id for w in tour.windows(NOTE_TITLE)])
    wait_for("one section less in the notes file", lambda: len(set(stored_notes()) & stored)
             == len(stored) - 1)


def closes_for_good_from_tray(tour):
    """The tour's end: the final close saves what was typed since the last save."""
    tour.step("the tray menu's item asks before it closes the program; Esc cancels")
    tour.tray_menu_item()
    answer(tour, "Cerrar", "Escape")
    tour.step("the tray menu's item again, and Enter: the program saves every note and ends")
    column_click(tour, "SpeedButton1")
    xdotool("type", "hasta luego")
    tour.tray_menu_item()
    answer(tour, "Cerrar", "Return")
    try:
        status = tour.program.wait(60)
    except subprocess.TimeoutExpired:
        raise Failure("the program still runs 60 s after its final close")
    if status != 0:
        raise Failure("the program ended with status %d" % status)
    tour.note_text("^hasta luego$")
    if "POSX=%d\nPOSY=%d\n" % TOOLBAR not in read(os.path.join(WORK, "rezur.OPC")):
        raise Failure("the toolbar's place is not saved at %d,%d" % TOOLBAR)


def main():
    tour = Tour()
    try:
        for stage in [toolbar_opens_its_windows, toolbar_right_clicks, toolbar_notes,
                      toolbar_closes_to_the_tray, note_text_menu, column_edits, column_switches,
                      column_windows, mail_send, mail_attachment, font_dialog,
                      palette_colour_dialog, colour_palette, alarm_dialog, print_preview,
                      note_caption_and_mouse, password_commands, title_list, launcher_popups,
                      dialog_buttons, calendar_menu, twelve_month_window, twelve_month_buttons,
                      stored_notes_come_back_in_place, deletes_a_stored_note]:
            stage(tour)
        closes_for_good_from_tray(tour)
    except Failure as failure:
        status = tour.program.poll()
        if status is not None:
            failure = "%s (the program ended with status %d)" % (failure, status)
        shown = "\n  ".join(repr(w) for w in tour.windows())
        if os.environ.get("TOUR_SHOT"):  # a screenshot of the failure, for whoever looks into it
            subprocess.run(["import", "-window", "root", os.environ["TOUR_SHOT"]], check=False)
        tour.program.kill()
        sys.exit("FAIL at %s%s: %s\nOn the screen:\n  %s" % (
            tour.step_name, " (under %s)" % MANAGER if MANAGER else "", failure, shown))
    print("tour: ok")


if __name__ == "__main__":
    main()

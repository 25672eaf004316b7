"""The command tour's stages in the toolbar's twelve-month window beyond pointing at a
day and stepping the year (tour_dialogs.py): the next-note button of a day's panel, the
alarm-days view, the year list, the current-year button, the year's printout and
"Abrir Todos".
"""
import re

from tour_dialogs import (DEFAULT_NOTE_COLOUR, at_design, point_at_day, print_to_pdf,
                          year_label_shows)
from touring import DPI
from xdesktop import wait_for

# The year bar's buttons, their centres as designed at 120 pixels per inch.
YEAR_LIST, CURRENT_YEAR, PRINT_YEAR = (182, 15), (247, 15), (295, 15)
ALARM_DAYS, OPEN_ALL = (346, 15), (428, 15)
DAY_PANEL_HEIGHT = 212 * DPI // 120
DAY_MARK = (255, 255, 0)


def day_marked(tour, x, y):
    """Whether the day's cell left of the pointer (the panel opens right of it) is marked."""
    return DAY_MARK in tour.colours(x - 6, y - 3, 6, 6)


def twelve_month_buttons(tour):
    tour.step("with every note hidden, the day's panel steps to its second note, the one "
              "the calendar's menu made, in the default colour")
    tour.toolbar_click("BtnOcultar")
    tour.note_count(0)
    tour.toolbar_click("BtnFecha")
    calendar = tour.window("Seleccionar Rezur por Fecha / por fecha alarma")
    x, y = point_at_day(tour, calendar)
    # The panel's next-note button stands at its top-left corner.
    tour.click_on(calendar, x + 10, y - DAY_PANEL_HEIGHT + 7)
    wait_for("the panel in the second note's colour",
             lambda: tour.pixel(x + 25, y - 20) == DEFAULT_NOTE_COLOUR)
    tour.step("the alarm-days toggle marks the days with alarms, none, and back the days "
              "with notes")
    wait_for("the day marked", lambda: day_marked(tour, x, y))
    for marked in False, True:
        tour.click_on(calendar, *at_design(calendar, *ALARM_DAYS))
        wait_for("the day %smarked" % ("" if marked else "no longer "),
                 lambda: day_marked(tour, x, y) == marked)
    tour.step("the year list picks the next year; the current-year button goes back")
    known = tour.popups()
    tour.click_on(calendar, *at_design(calendar, *YEAR_LIST))
    years = tour.popup(known)
    tour.key("Down", "Return")
    wait_for("the year list to close", lambda: years.id not in tour.popups())
    year_label_shows(tour, calendar, current=False)
    tour.click_on(calendar, *at_design(calendar, *CURRENT_YEAR))
    year_label_shows(tour, calendar, current=True)
    tour.step("the printer button's preview prints the year to the PDF file offered")
    tour.click_on(calendar, *at_design(calendar, *PRINT_YEAR))
    print_to_pdf(tour, tour.window(re.compile(r"Rezur Zelvano: \d{4}")), "SEPTIEMBRE")
    tour.step("Abrir Todos shows every note, the calendar's own among them")
    # Back in the top layer after the preview, the window is a new one to the X server.
    calendar = tour.window(calendar.name)
    tour.click_on(calendar, *at_design(calendar, *OPEN_ALL))
    tour.gone(calendar.name)
    tour.note_count(4)

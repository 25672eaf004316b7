"""What the command tour (tour.py) sees and does: the program it starts, its
windows, its stored notes, and the clicks and keys it sends through xdotool.
lib/tour.sh sets the stage: TOUR_WORK is the program's folder, TOUR_PLACES
the layout helper, TOUR_MANAGER the window manager running, if any.
"""
import os
import re
import subprocess
import time

from xdesktop import Desktop, Failure, wait_for, xdotool

WORK = os.environ["TOUR_WORK"]
MANAGER = os.environ.get("TOUR_MANAGER", "")
TOOLBAR = (300, 20)  # as the options file places it
NOTE_TITLE = "Rezur"
STORED_NOTE_SIZE = (200, 200)  # as lib/tour.sh stores them
STORED_NOTE_PLACES = [(40, 300), (40, 520)]
# The first entry of the title list and of the launcher pop-ups, under their panel and header.
LIST_FIRST_ROW = 49


DPI = 96  # lib/tour.sh starts the X server at this resolution
COLUMN_COLOUR = (0xFF, 0xFF, 0xCC)
DATE = r"\d\d/\d\d/\d\d"
SHORT_DATE = r"\d\d/[A-Z][a-z]{2}/\d\d"
TIME = r"\d\d:\d\d:\d\d"


def stored_notes():
    """{section: {key: value}} of the notes file, each note's text whole under "text"."""
    notes, section = {}, None
    with open(os.path.join(WORK, "rezur.INI"), encoding="cp1252", newline="") as data:
        for line in data.read().split("\r\n"):
            if line.startswith("["):
                section = notes.setdefault(line[1:-1], {})
            elif "=" in line and section is not None:
                key, value = line.split("=", 1)
                section[key] = value
    for keys in notes.values():
        chunks = sorted((int(k[5:]), v) for k, v in keys.items() if re.fullmatch(r"DATOS\d+", k))
        keys["text"] = "".join(v for _, v in chunks).replace("<<CRCF>>", "\n")
    return notes


def places(*args):
    """The centres of a window's controls, {name: (x, y)}, from control_places."""
    out = subprocess.run([os.environ["TOUR_PLACES"]] + [str(a) for a in args], check=True,
                         capture_output=True, text=True).stdout
    return {name: (int(x), int(y)) for name, x, y in (line.split() for line in out.splitlines())}


class Tour:
    def __init__(self):
        self.desktop = Desktop()
        self.toolbar_places = places("toolbar")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([os.path.join(WORK, "rezur")], cwd=WORK, env=env)
        self.step_name = "the start"

    # What the tour sees.

    def alive(self):
        status = self.program.poll()
        if status is not None:
            raise Failure("the program ended with status %d" % status)

    def windows(self, name=None):
        """The program's windows on the screen, or those of a name (a string or a pattern)."""
        def named(window):
            return name == window.name if isinstance(name, str) else name.fullmatch(window.name)
        return [w for w in self.desktop.windows() if name is None or named(w)]

    def window(self, name, seconds=30):
        """The program's window of that name, once it is on the screen."""
        return wait_for("the window %r" % name, lambda: self.windows(name), seconds)[-1]

    def gone(self, name):
        wait_for("the window %r to go" % name, lambda: not self.windows(name))

    def popup(self, known):
        """A window that bypasses the window manager (a menu, a pop-up) not among known."""
        def new():
            return [w for w in self.windows() if w.popup and w.id not in known]
        return wait_for("a menu to open", new)[-1]

    def popups(self):
        return {w.id for w in self.windows() if w.popup}

    def at(self, window, x, y):
        if (window.x, window.y) != (x, y):
            raise Failure("%r is not at %d,%d" % (window, x, y))

    def note_count(self, count):
        wait_for("%d notes on the screen" % count, lambda: len(self.windows(NOTE_TITLE)) == count)

    # What the tour does.

    def step(self, name):
        self.alive()
        self.step_name = name
        print("tour: " + name, flush=True)

    def click(self, x, y, button=1):
        xdotool("mousemove", x, y, "click", button)

    def click_on(self, window, x, y, button=1, times=1):
        """Clicks at x, y once the window is what the pointer is over there: a window that
        has just closed can leave its frame on the screen for a moment. The clicks of a
        double click go in one command, so that a busy machine cannot part them."""
        xdotool("mousemove", x, y)
        top = self.desktop.top_level(window.id)
        wait_for("%r under the pointer at %d,%d" % (window, x, y),
                 lambda: self.desktop.under_pointer() == top)
        xdotool("click", "--repeat", times, button)

    def key(self, *keys):
        xdotool("key", *keys)

    def pixel(self, x, y):
        return self.desktop.pixel(x, y)

    def colours(self, x, y, width, height):
        return self.desktop.colours(x, y, width, height)

    def note_at(self, x, y):
        """The note window whose top-left corner stands at x, y."""
        def found():
            return [w for w in self.windows(NOTE_TITLE) if (w.x, w.y) == (x, y)]
        return wait_for("a note at %d,%d" % (x, y), found)[-1]

    def note(self):
        """The note the toolbar stage made, once it is on the screen: the stored notes keep
        the size the notes file gives them."""
        def found():
            return [w for w in self.windows(NOTE_TITLE) if (w.width, w.height) != STORED_NOTE_SIZE]
        return wait_for("the tour's note on the screen", found)[0]

    def stored_note(self):
        """A note of the notes file the tour started with, once it is on the screen."""
        def found():
            return [w for w in self.windows(NOTE_TITLE) if (w.width, w.height) == STORED_NOTE_SIZE]
        return wait_for("a stored note on the screen", found)[0]

    def settled_note(self):
        """The tour's note once its place and size have stopped changing."""
        seen = []

        def settled():
            note = self.note()
            seen.append((note.x, note.y, note.width, note.height))
            time.sleep(0.1)
            return note if len(seen) >= 3 and len(set(seen[-3:])) == 1 else None
        return wait_for("the note to settle", settled)

    def note_places(self, note):
        """The screen places of the note's painted buttons, its column out."""
        inside = places("note", DPI, note.width, note.height)
        return {name: (note.x + x, note.y + y) for name, (x, y) in inside.items()}

    def note_text(self, pattern):
        """The stored note whose text matches, once its save is on disk."""
        def found():
            return [k for k in stored_notes().values() if re.search(pattern, k["text"], re.S)]
        try:
            return wait_for("a stored note text matching %r" % pattern, found)[0]
        except Failure as failure:
            texts = [k["text"] for k in stored_notes().values()]
            raise Failure("%s; the texts are %r" % (failure, texts))

    def toolbar(self):
        return self.window("Rezur Zelvano")

    def toolbar_click(self, name, button=1):
        x, y = self.toolbar_places[name]
        self.click_on(self.toolbar(), TOOLBAR[0] + x, TOOLBAR[1] + y, button)

    def menu_item(self, menu, index, count):
        """Clicks the item of that index among count items of equal height."""
        self.click(menu.x + menu.width // 2, menu.y + menu.height * (2 * index + 1) // (2 * count))

    def keyboard_in(self, window):
        """Waits until keys go to the window: a window is mapped before it takes the
        keyboard, and a key sent in between goes to the window that had it. A pop-up
        takes the keys through a grab, not the focus."""
        if window.popup:
            return
        wait_for("the keyboard in %r" % window, lambda: self.desktop.has_keyboard(window.id))

    def tray_menu_item(self):
        """A right click on the tray icon, then the menu's one item, "Cerrar Rezur Zelvano"."""
        known = self.popups()
        self.click(11, 11, 3)
        self.menu_item(self.popup(known), 0, 1)

    def escape_closes(self, name):
        self.keys_close(name, "Escape")

    def keys_close(self, name, *keys):
        """Sends keys to the window of that name, the pointer over it, and waits for it to
        close."""
        window = self.window(name)
        xdotool("mousemove", *window.centre())
        self.keyboard_in(window)
        self.key(*keys)
        self.gone(name)


# The tour's note, as the stages of tour.py and tour_dialogs.py reach it.

def show_column(tour, find_note=None):
    """Clicks into the note's text (the tour's own unless find_note finds another), which
    slides its button column out, unless it is out already; the note and its places."""
    find_note = find_note or tour.note

    def column_out():  # the gap under the font button, which a short note shows too
        note = find_note()
        places = tour.note_places(note)
        x, y = places["BtnFont"]
        return (note, places) if tour.pixel(x, y + 14) == COLUMN_COLOUR else None
    if not column_out():
        note = find_note()
        tour.click_on(note, note.x + note.width - 40, note.y + note.height - 40)
    return wait_for("the button column", column_out)


def day_in_september(calendar):
    """A day of September in the twelve-month window, whose months stand in its bottom-left
    corner however large it is (a window manager shows it maximised)."""
    return calendar.x + 22, calendar.y + calendar.height - 42


def hide_by_caption_and_back(tour):
    """A double click on the caption hides the note, which saves it; the toolbar's
    show-all button brings it back (a window manager may make another note the last
    used one as it moves the focus on)."""
    show_column(tour)  # the note active, so that nothing moves under the double click
    note = tour.settled_note()
    tour.click_on(note, note.x + note.width // 2, note.y + 6, times=2)
    wait_for("the note to hide", lambda: not [w for w in tour.windows(NOTE_TITLE) if w.id == note.id])
    tour.toolbar_click("BtnMostrar")
    return tour.note()


def column_click(tour, button):
    """Slides the note's column out and clicks one of its buttons."""
    note, places = show_column(tour)
    tour.click_on(note, *places[button])


def type_into(tour, window, text):
    """Types into a window with the pointer over it: without a window manager the keyboard
    follows the pointer until the program gives a window the focus."""
    xdotool("mousemove", *window.centre())
    tour.keyboard_in(window)
    xdotool("type", text)
    tour.key("Return")


def answer(tour, name, *keys):
    """Answers the box of that name with keys, and waits for it to close. A click on its
    left edge first gives it the keyboard, which a window manager may have kept elsewhere."""
    box = tour.window(name)
    tour.click_on(box, box.x + 4, box.y + box.height // 2)
    tour.keyboard_in(box)
    tour.key(*keys)
    tour.gone(name)


def read(path):
    try:
        with open(path, encoding="cp1252") as data:
            return data.read()
    except FileNotFoundError:
        return ""

"""The X desktop as the end-to-end tour sees and drives it.

What is on the screen is read straight from the X server (libX11 through
ctypes): the program's mapped windows with their names and places, and
pixels. Input goes through xdotool, which sends it with XTest exactly as a
mouse and a keyboard would. Nothing here talks to the program itself.
"""
import ctypes
import os
import subprocess
import time

x11 = ctypes.CDLL("libX11.so.6")
Window = ctypes.c_ulong
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
    ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_void_p)]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(Window)]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
x11.XQueryPointer.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window),
                              ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int),
                              ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                              ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_uint)]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(WindowAttributes)]
IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


# Windows come and go while they are read: an error about one that has just
# gone only means it is no longer there (Xlib's own handler would end the tour).
ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ErrorHandler(lambda display, error: 0)
x11.XSetErrorHandler.argtypes = [ErrorHandler]
x11.XSetErrorHandler(ignore_errors)


class Failure(Exception):
    """A step of the tour did not give what its command promises."""


class Shown:
    """One mapped window of the program: its id, name, place and kind."""

    def __init__(self, wid, name, x, y, width, height, popup):
        self.id, self.name, self.popup = wid, name, popup
        self.x, self.y, self.width, self.height = x, y, width, height

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def __repr__(self):
        return "%r %dx%d+%d+%d" % (self.name, self.width, self.height, self.x, self.y)


class Desktop:
    def __init__(self, program_class="rezur"):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("no X server on %s" % os.environ.get("DISPLAY"))
        self.root = x11.XDefaultRootWindow(self.display)
        self.program_class = program_class.encode()
        self.atoms = {}

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = x11.XInternAtom(self.display, name.encode(), 0)
        return self.atoms[name]

    def property(self, wid, name):
        kind, form = ctypes.c_ulong(), ctypes.c_int()
        count, left, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if x11.XGetWindowProperty(self.display, wid, self.atom(name), 0, 4096, 0, 0,
                                  ctypes.byref(kind), ctypes.byref(form), ctypes.byref(count),
                                  ctypes.byref(left), ctypes.byref(data)) != 0 or not data:
            return b""
        size = count.value * {8: 1, 16: 2, 32: ctypes.sizeof(ctypes.c_long)}[form.value]
        value = ctypes.string_at(data, size)
        x11.XFree(data)
        return value

    def children(self, wid):
        root, parent = Window(), Window()
        kids, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not x11.XQueryTree(self.display, wid, ctypes.byref(root), ctypes.byref(parent),
                              ctypes.byref(kids), ctypes.byref(count)):
            return []
        found = [kids[i] for i in range(count.value)]
        if kids:
            x11.XFree(kids)
        return found

    def shown(self, wid):
        """The window as Shown when the program owns it and it is viewable."""
        if self.property(wid, "WM_CLASS").split(b"\0")[0] != self.program_class:
            return None
        attributes = WindowAttributes()
        if not x11.XGetWindowAttributes(self.display, wid, ctypes.byref(attributes)) \
                or attributes.map_state != IS_VIEWABLE:
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        x11.XTranslateCoordinates(self.display, wid, self.root, 0, 0, ctypes.byref(x),
                                  ctypes.byref(y), ctypes.byref(child))
        name = self.property(wid, "_NET_WM_NAME").decode("utf-8", "replace")
        return Shown(wid, name, x.value, y.value, attributes.width, attributes.height,
                     bool(attributes.override_redirect))

    def parent(self, wid):
        """The window's parent, or None when the window is gone."""
        root, parent = Window(), Window()
        kids, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not x11.XQueryTree(self.display, wid, ctypes.byref(root), ctypes.byref(parent),
                              ctypes.byref(kids), ctypes.byref(count)):
            return None
        if kids:
            x11.XFree(kids)
        return parent.value

    def top_level(self, wid):
        """The window, or the window manager's frame around it: the root's child that
        holds it."""
        while wid is not None:
            parent = self.parent(wid)
            if parent == self.root:
                return wid
            wid = parent
        return None

    def has_keyboard(self, wid):
        """Whether the keyboard's input goes to the window or to a window inside it."""
        focus, revert = Window(), ctypes.c_int()
        x11.XGetInputFocus(self.display, ctypes.byref(focus), ctypes.byref(revert))
        inside = focus.value
        while inside not in (None, 0, 1, self.root):  # None and PointerRoot are no window
            if inside == wid:
                return True
            inside = self.parent(inside)
        return False

    def under_pointer(self):
        """The root's child under the pointer (a top-level window or a frame)."""
        root, child = Window(), Window()
        x, y, wx, wy, mask = (ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int(),
                              ctypes.c_uint())
        x11.XQueryPointer(self.display, self.root, ctypes.byref(root), ctypes.byref(child),
                          ctypes.byref(x), ctypes.byref(y), ctypes.byref(wx), ctypes.byref(wy),
                          ctypes.byref(mask))
        return child.value

    def windows(self):
        """The program's viewable windows, bottom to top."""
        x11.XSync(self.display, 0)
        found, pending = [], self.children(self.root)
        while pending:
            wid = pending.pop(0)
            window = self.shown(wid)
            if window:
                found.append(window)
            else:  # a window manager's frame holds the program's window
                pending[0:0] = self.children(wid)
        return found

    def named(self, name):
        return [w for w in self.windows() if w.name == name]

    def pixel(self, x, y):
        """The colour (r, g, b) of a screen pixel."""
        return next(iter(self.colours(x, y, 1, 1)))

    def colours(self, x, y, width, height):
        """The colours (r, g, b) found in a rectangle of the screen."""
        image = x11.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise Failure("no pixels at %dx%d+%d+%d" % (width, height, x, y))
        values = {x11.XGetPixel(image, i, j) for i in range(width) for j in range(height)}
        x11.XDestroyImage(image)
        return {((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF) for v in values}


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def wait_for(what, condition, seconds=30):
    """The condition's first true value; after the time-out the step fails naming what it
    waited for and the condition's last answer."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out after %d s waiting for %s (last: %r)" % (seconds, what, value))
        time.sleep(0.05)

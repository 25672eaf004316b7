#!/usr/bin/env python3
"""A bare notification area for the end-to-end tests.

A private X server has no notification area, so a program never puts up its
tray icon there. This one owns the screen's tray selection and shows every
icon asked to dock where its program placed it (Qt: 22 x 22 at 0,0), without
taking it in, so that a test can click it there. It prints "ready" once it
owns the selection and serves until it is killed.
"""
import ctypes

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_ulong]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("message", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
REQUEST_DOCK = 0

display = x11.XOpenDisplay(None)
if not display:
    raise SystemExit("tray_host: no X server")
owner = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
selection = x11.XInternAtom(display, b"_NET_SYSTEM_TRAY_S0", 0)
opcode = x11.XInternAtom(display, b"_NET_SYSTEM_TRAY_OPCODE", 0)
x11.XSetSelectionOwner(display, selection, owner, 0)
x11.XSync(display, 0)
if x11.XGetSelectionOwner(display, selection) != owner:
    raise SystemExit("tray_host: another program owns the notification area")
print("ready", flush=True)
event = Event()
while True:
    x11.XNextEvent(display, ctypes.byref(event))
    message = event.message
    if (event.type == CLIENT_MESSAGE and message.message_type == opcode
            and message.data[1] == REQUEST_DOCK):
        x11.XMapRaised(display, message.data[2])
        x11.XSync(display, 0)

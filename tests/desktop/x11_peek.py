#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what a person sees or has copied on the X display. Needs only the X
library.

    x11_peek.py clipboard             the text of the clipboard, as pasted
    x11_peek.py clear-clipboard       empties the clipboard (no owner)
    x11_peek.py pixel WINDOW X Y...   "RRGGBB" of each point (window coordinates)
"""
import ctypes
import ctypes.util
import sys
import time

SELECTION_NOTIFY = 31
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)


class SelectionEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("selection", SelectionEvent), ("pad", ctypes.c_long * 24)]


def xlib():
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x.XConvertSelection.argtypes = [ctypes.c_void_p] + [ctypes.c_ulong] * 5
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                     ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_void_p)]
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XGetImage.restype = ctypes.c_void_p
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XGetPixel.restype = ctypes.c_ulong
    x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    x.XDestroyImage.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def clipboard(x, display):
    """Asks the clipboard's owner for its text as UTF-8, as a paste does."""
    window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    selection = x.XInternAtom(display, b"CLIPBOARD", 0)
    target = x.XInternAtom(display, b"UTF8_STRING", 0)
    prop = x.XInternAtom(display, b"KELVORN_PEEK", 0)
    x.XConvertSelection(display, selection, target, prop, window, 0)
    event = Event()
    deadline = time.monotonic() + 5
    while True:
        if x.XPending(display):
            x.XNextEvent(display, ctypes.byref(event))
            if event.type == SELECTION_NOTIFY:
                break
        elif time.monotonic() > deadline:
            sys.exit("x11_peek: the clipboard's owner did not answer")
        else:
            time.sleep(0.02)
    if event.selection.property == 0:
        return ""
    kind, fmt = ctypes.c_ulong(), ctypes.c_int()
    count, left, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    x.XGetWindowProperty(display, window, prop, 0, 1 << 24, 1, 0, ctypes.byref(kind), ctypes.byref(fmt),
                         ctypes.byref(count), ctypes.byref(left), ctypes.byref(data))
    text = ctypes.string_at(data, count.value).decode("utf-8", "replace") if data else ""
    if data:
        x.XFree(data)
    return text


def clear_clipboard(x, display):
    """Takes the clipboard with a window that goes with this program: the
    clipboard then has no owner, so the next copy is known by its text."""
    window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    x.XSetSelectionOwner(display, x.XInternAtom(display, b"CLIPBOARD", 0), window, 0)
    x.XSync(display, 0)


def pixels(x, display, window, points):
    """The colour of each point, read from the window's own pixels."""
    out = []
    for px, py in points:
        image = x.XGetImage(display, window, px, py, 1, 1, ALL_PLANES, Z_PIXMAP)
        if not image:
            sys.exit(f"x11_peek: no pixel at {px},{py}")
        out.append("%06X" % (x.XGetPixel(image, 0, 0) & 0xFFFFFF))
        x.XDestroyImage(image)
    return out


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    x = xlib()
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("x11_peek: no X display")
    if sys.argv[1] == "clipboard":
        sys.stdout.write(clipboard(x, display))
    elif sys.argv[1] == "clear-clipboard":
        clear_clipboard(x, display)
    elif sys.argv[1] == "pixel":
        window = int(sys.argv[2], 0)
        coords = [int(v) for v in sys.argv[3:]]
        print(" ".join(pixels(x, display, window, zip(coords[0::2], coords[1::2]))))
    else:
        sys.exit(__doc__)
    x.XCloseDisplay(display)


if __name__ == "__main__":
    main()

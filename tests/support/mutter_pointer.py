#!/usr/bin/python3
"""Drags with the pointer of a mutter session, through mutter's own remote
desktop interface: input the compositor itself sees, as from a real mouse
(XTEST events on XWayland stay inside the X server, so a move the window
manager runs would never see them).

Usage: mutter_pointer.py drag X1 Y1 X2 Y2
"""
import sys
import time

import dbus

BTN_LEFT = 0x110

bus = dbus.SessionBus()
desktop = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop"),
                         "org.gnome.Mutter.RemoteDesktop")
session_path = desktop.CreateSession()
session = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", session_path),
                         "org.gnome.Mutter.RemoteDesktop.Session")
session.Start()
try:
    _, x1, y1, x2, y2 = sys.argv[1:6]
    x1, y1, x2, y2 = int(x1), int(y1), int(x2), int(y2)
    # Into the top-left corner first: relative motion stops at the screen's edge.
    session.NotifyPointerMotionRelative(-10000.0, -10000.0)
    session.NotifyPointerMotionRelative(float(x1), float(y1))
    time.sleep(0.2)
    session.NotifyPointerButton(BTN_LEFT, True)
    time.sleep(0.2)
    steps = 10
    for _ in range(steps):
        session.NotifyPointerMotionRelative((x2 - x1) / steps, (y2 - y1) / steps)
        time.sleep(0.05)
    time.sleep(0.2)
    session.NotifyPointerButton(BTN_LEFT, False)
    time.sleep(0.2)
finally:
    session.Stop()

#!/usr/bin/python3
"""A stand-in for a Wayland desktop's idle-time service on the session bus.

Usage: fake_idle_service.py mutter|screensaver|refusing-screensaver
  mutter: GNOME's org.gnome.Mutter.IdleMonitor (GetIdletime, user-active
    watches that fire once on the next input, WatchFired).
  screensaver: org.freedesktop.ScreenSaver's GetSessionIdleTime, in
    milliseconds as KDE answers.
  refusing-screensaver: the same service answering NotSupported, as Plasma
    does on Wayland.
The idle time grows with the clock from the last simulated input. The test
drives it through org.pawlet.Test on the same object: SetIdletime(ms),
UserActive() (an input: fires the user-active watches), Watches() (the
user-active watches held) and Calls(method) (how often a method was called).
"""
import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

MODE = sys.argv[1]
MUTTER = "org.gnome.Mutter.IdleMonitor"
SCREENSAVER = "org.freedesktop.ScreenSaver"
TEST = "org.pawlet.Test"


def now_ms():
    return int(time.monotonic() * 1000)


class IdleService(dbus.service.Object):
    def __init__(self, bus, path):
        super().__init__(bus, path)
        self.last_input = now_ms()
        self.watches = []
        self.next_watch = 1
        self.calls = {}

    def called(self, method):
        self.calls[method] = self.calls.get(method, 0) + 1

    def idle(self):
        return now_ms() - self.last_input

    @dbus.service.method(MUTTER, in_signature="", out_signature="t")
    def GetIdletime(self):
        self.called("GetIdletime")
        return dbus.UInt64(self.idle())

    @dbus.service.method(MUTTER, in_signature="", out_signature="u")
    def AddUserActiveWatch(self):
        self.called("AddUserActiveWatch")
        watch = self.next_watch
        self.next_watch += 1
        self.watches.append(watch)
        return dbus.UInt32(watch)

    @dbus.service.method(MUTTER, in_signature="u", out_signature="")
    def RemoveWatch(self, watch):
        self.called("RemoveWatch")
        if watch in self.watches:
            self.watches.remove(watch)

    @dbus.service.signal(MUTTER, signature="u")
    def WatchFired(self, watch):
        pass

    @dbus.service.method(SCREENSAVER, in_signature="", out_signature="u")
    def GetSessionIdleTime(self):
        self.called("GetSessionIdleTime")
        if MODE == "refusing-screensaver":
            raise dbus.exceptions.DBusException("GetSessionIdleTime is not supported on this platform",
                                                name="org.freedesktop.DBus.Error.NotSupported")
        return dbus.UInt32(self.idle())

    @dbus.service.method(TEST, in_signature="t", out_signature="")
    def SetIdletime(self, idle):
        self.last_input = now_ms() - int(idle)

    @dbus.service.method(TEST, in_signature="", out_signature="")
    def UserActive(self):
        self.last_input = now_ms()
        # Mutter drops a user-active watch once it has fired.
        fired, self.watches = self.watches, []
        for watch in fired:
            self.WatchFired(dbus.UInt32(watch))

    @dbus.service.method(TEST, in_signature="", out_signature="au")
    def Watches(self):
        return dbus.Array(self.watches, signature="u")

    @dbus.service.method(TEST, in_signature="s", out_signature="u")
    def Calls(self, method):
        return dbus.UInt32(self.calls.get(method, 0))


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
if MODE == "mutter":
    name = dbus.service.BusName(MUTTER, bus)
    IdleService(bus, "/org/gnome/Mutter/IdleMonitor/Core")
else:
    name = dbus.service.BusName(SCREENSAVER, bus)
    IdleService(bus, "/org/freedesktop/ScreenSaver")
GLib.MainLoop().run()

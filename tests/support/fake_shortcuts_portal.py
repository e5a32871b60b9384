#!/usr/bin/python3
"""A stand-in for the desktop's GlobalShortcuts portal on the session bus.

Usage: fake_shortcuts_portal.py LOG
Answers CreateSession and BindShortcuts as a desktop that accepts them, logs
each call to LOG as one JSON line, and lets the test press a bound shortcut:
org.pawlet.Test.Press(shortcut_id) on the same object emits Activated and
Deactivated for the session that bound it.
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

LOG = sys.argv[1]
PORTAL = "org.freedesktop.portal.GlobalShortcuts"
DESKTOP_PATH = "/org/freedesktop/portal/desktop"


def log(entry):
    with open(LOG, "a") as out:
        out.write(json.dumps(entry) + "\n")


def plain(value):
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Array, list)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Struct, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (dbus.UInt32, dbus.Int32, dbus.UInt64, dbus.Int64)):
        return int(value)
    return str(value)


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Session(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        log({"call": "Close"})
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, DESKTOP_PATH)
        self.sessions = {}

    def answer_later(self, sender, token, results):
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        request = Request(self.connection, path)

        def answer():
            request.Response(dbus.UInt32(0), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False

        GLib.timeout_add(30, answer)
        return dbus.ObjectPath(path)

    @dbus.service.method(PORTAL, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender):
        log({"call": "CreateSession", "options": plain(options)})
        session = "/org/freedesktop/portal/desktop/session/%s/%s" % (
            sender[1:].replace(".", "_"), str(options["session_handle_token"]))
        self.sessions[session] = Session(self.connection, session)
        return self.answer_later(sender, str(options["handle_token"]),
                                 {"session_handle": dbus.String(session)})

    @dbus.service.method(PORTAL, in_signature="oa(sa{sv})sa{sv}", out_signature="o", sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender):
        log({"call": "BindShortcuts", "session": str(session), "shortcuts": plain(shortcuts)})
        self.bound = (str(session), [str(s[0]) for s in shortcuts])
        bound = dbus.Array([dbus.Struct((s[0], dbus.Dictionary(
            {"description": s[1].get("description", ""), "trigger_description": "Ctrl+Alt+P"}, signature="sv")))
            for s in shortcuts], signature="(sa{sv})")
        return self.answer_later(sender, str(options["handle_token"]), {"shortcuts": bound})

    @dbus.service.signal(PORTAL, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal(PORTAL, signature="osta{sv}")
    def Deactivated(self, session, shortcut_id, timestamp, options):
        pass

    @dbus.service.method("org.pawlet.Test", in_signature="s", out_signature="")
    def Press(self, shortcut_id):
        session = self.bound[0]
        self.Activated(dbus.ObjectPath(session), shortcut_id, dbus.UInt64(1), dbus.Dictionary({}, signature="sv"))
        self.Deactivated(dbus.ObjectPath(session), shortcut_id, dbus.UInt64(2), dbus.Dictionary({}, signature="sv"))

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v")
    def Get(self, interface, prop):
        return dbus.UInt32(1)


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
Portal(bus)
GLib.MainLoop().run()

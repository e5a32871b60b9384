#!/usr/bin/python3
"""A stand-in for the desktop's screenshot portal on the session bus.

Usage: fake_screenshot_portal.py ANSWER PNG LOG
ANSWER is what every request gets: "accept" (the PNG's file:// uri, response 0),
"cancel" (response 1) or "fail" (response 2). Each request's options are
appended to LOG as one JSON line, so a test sees what was asked.
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

ANSWER, PNG, LOG = sys.argv[1], sys.argv[2], sys.argv[3]
RESPONSES = {"accept": 0, "cancel": 1, "fail": 2}


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Screenshot(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}",
                         out_signature="o", sender_keyword="sender")
    def Screenshot(self, parent_window, options, sender):
        with open(LOG, "a") as log:
            log.write(json.dumps({k: bool(v) if isinstance(v, dbus.Boolean) else str(v)
                                  for k, v in options.items()}) + "\n")
        token = str(options.get("handle_token", "t"))
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (
            sender[1:].replace(".", "_"), token)
        request = Request(self.connection, path)
        results = {"uri": dbus.String("file://" + PNG)} if ANSWER == "accept" else {}

        def answer():
            request.Response(dbus.UInt32(RESPONSES[ANSWER]), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False

        # The answer comes after the call returns, as the user's choice would.
        GLib.timeout_add(50, answer)
        return dbus.ObjectPath(path)


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
Screenshot(bus, "/org/freedesktop/portal/desktop")
GLib.MainLoop().run()

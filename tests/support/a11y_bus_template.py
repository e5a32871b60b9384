"""python3-dbusmock template: org.a11y.Bus pointing at an existing accessibility bus.

Usage: /usr/bin/python3 -m dbusmock -t a11y_bus_template.py -p '{"address": "unix:path=..."}'
Qt looks for the accessibility bus only through org.a11y.Bus on the session bus
(its AT_SPI_BUS_ADDRESS path loses the first "enabled" signal in Qt 6.4), so a
program on a bus of its own reaches the harness's accessibility bus through this.
"""
BUS_NAME = "org.a11y.Bus"
MAIN_OBJ = "/org/a11y/bus"
MAIN_IFACE = "org.a11y.Bus"
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddMethod(MAIN_IFACE, "GetAddress", "", "s", "ret = %r" % parameters["address"])
    mock.AddProperties("org.a11y.Status", {"IsEnabled": True, "ScreenReaderEnabled": False})

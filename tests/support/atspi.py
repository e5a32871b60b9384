#!/usr/bin/python3
"""Finds a control of the running Pawlet through the accessibility bus.

Usage: atspi.py find ROLE NAME [SECONDS]   prints the centre "x y" in screen pixels
       atspi.py state ROLE NAME [SECONDS]  prints "checked" or "unchecked"
       atspi.py focus ROLE NAME [SECONDS]  prints "focused" or "unfocused"
       atspi.py describe ROLE NAME [SECONDS]  prints the control's description
       atspi.py box ROLE NAME [SECONDS]    prints the extents "x y width height"
       atspi.py dump                       prints every control: role 'name' extents

ROLE is the AT-SPI role name ("push button", "check box"); NAME the exact
accessible name. Waits up to SECONDS (default 10) for a showing control and
exits 1 when none appears.
"""
import sys
import time

import pyatspi


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and (app.name or "").lower() == "pawlet":
            yield app


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def find(role, name):
    for app in applications():
        for node in walk(app):
            try:
                if node.getRoleName() != role or node.name != name:
                    continue
                if not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                x, y, w, h = extents(node)
                if w > 0 and h > 0:
                    return node
            except Exception:  # a control that vanished while we looked
                continue
    return None


def wait_for(role, name, seconds):
    """The control once it has stopped moving (pages slide in)."""
    deadline = time.monotonic() + seconds
    last = None
    while True:
        node = find(role, name)
        if node is not None:
            try:
                here = extents(node)
            except Exception:
                here = None
            if here is not None and here == last:
                return node
            last = here
        elif time.monotonic() >= deadline:
            return None
        if time.monotonic() >= deadline and node is not None:
            return node
        time.sleep(0.1)


def main(argv):
    if len(argv) >= 2 and argv[1] == "dump":
        for app in applications():
            for node in walk(app):
                try:
                    print(node.getRoleName(), repr(node.name), extents(node))
                except Exception:
                    pass
        return 0
    if len(argv) not in (4, 5) or argv[1] not in ("find", "state", "focus", "describe", "box"):
        print(__doc__, file=sys.stderr)
        return 2
    seconds = float(argv[4]) if len(argv) == 5 else 10.0
    node = wait_for(argv[2], argv[3], seconds)
    if node is None:
        print(f"no showing {argv[2]} named {argv[3]!r}", file=sys.stderr)
        return 1
    if argv[1] == "find":
        x, y, w, h = extents(node)
        print(x + w // 2, y + h // 2)
    elif argv[1] == "describe":
        print(node.description)
    elif argv[1] == "box":
        print(*extents(node))
    elif argv[1] == "focus":
        print("focused" if node.getState().contains(pyatspi.STATE_FOCUSED) else "unfocused")
    else:
        print("checked" if node.getState().contains(pyatspi.STATE_CHECKED) else "unchecked")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

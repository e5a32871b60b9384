#!/usr/bin/python3
"""Usage: qml_runtime_deps.py SCANNER QML_DIR SOURCES DEPENDS

Every system QML module Pawlet's QML can load belongs to a package named in
DEPENDS (the .deb's Depends field). No linker sees these modules, so a missing
one shows only when a page that imports it opens on a user's machine.

The scan follows the modules' own QML too: QtQuick.Dialogs, for one, builds its
file dialog from QML that imports QtQuick.Layouts and Qt.labs.folderlistmodel.
"""
import json
import os
import re
import subprocess
import sys

scanner, qml_dir, sources, depends = sys.argv[1:5]

# Pawlet forces the Basic style, so the other styles' imports (and theirs) never load.
UNUSED_STYLE = re.compile(r"^QtQuick\.Controls\.(?!Basic\b)\w+(\.impl)?$")


def has_qml(path):
    return any(name.endswith(".qml") for _, _, names in os.walk(path) for name in names)


def scan(roots):
    command = [scanner]
    for root in roots:
        command += ["-rootPath", root]
    out = subprocess.run(command + ["-importPath", qml_dir], check=True,
                         capture_output=True, text=True).stdout
    return [m for m in json.loads(out)
            if m.get("type") == "module" and not UNUSED_STYLE.match(m["name"])]


roots = [sources]
while True:
    modules = scan(roots)
    more = [m["path"] for m in modules if m.get("path") and m["path"] not in roots and has_qml(m["path"])]
    if not more:
        break
    roots += more

wanted = {re.split(r"[\s(]", d.strip())[0] for part in depends.split(",") for d in part.split("|")}
missing = []
checked = 0
for module in modules:
    qmldir = os.path.join(module.get("path") or "", "qmldir")
    if not module.get("path") or not os.path.exists(qmldir):
        continue  # ours (built into the binary) or built into Qt itself
    owner = subprocess.run(["dpkg-query", "-S", qmldir], capture_output=True, text=True).stdout
    package = owner.split(":")[0]
    checked += 1
    if package not in wanted:
        missing.append(f"{module['name']} ({package or 'no package'})")

if missing:
    print("QML modules Pawlet loads whose packages the .deb does not depend on: " + ", ".join(missing)
          + "; add the packages to scripts/packages.txt", file=sys.stderr)
    sys.exit(1)
print(f"{checked} system QML modules, all from packages the .deb depends on")

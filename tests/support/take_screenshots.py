#!/usr/bin/python3
"""Takes the README's screenshots (docs/screenshots) of a real Pawlet.

Usage: take_screenshots.py PAWLET PET_MOOD_SHEET OUTDIR   (inside
tests/support/session.sh; scripts/screenshots builds the programs and runs it)

Each scene starts `pawlet` afresh with its own home, a database seeded with fixed
reminders, shortcuts and chat messages, and the keyring holding the theme and
onboarding flags, then drives it as a user would: controls are found by their
accessible name (atspi.py) and clicked with xdotool. The clock is fixed with
libfaketime, so "Today at …" and the new reminder's date never change. The pet's
moods are drawn by PET_MOOD_SHEET (tests/support/pet_mood_sheet.cpp) from the
same animation, a frame the eye can read for each, rather than waited for. The
local model is the stand-in server fake_openai_server, found beside PET_MOOD_SHEET.
"""
import contextlib
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import atspi  # noqa: E402

# The moment every scene lives in (UTC), and the home every scene starts with. The
# home has a fixed path because the avatar section prints it.
NOW = "2026-12-17 02:00:00"
HOME = Path("/tmp/pawlet-screenshots/home")
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
ASSETS = Path(__file__).resolve().parents[2] / "assets"
# The desktops the pet is shown on: the light and the dark page backgrounds.
LIGHT_DESKTOP, DARK_DESKTOP = "#e8ecf2", "#16161e"
USEC = 1_000_000
# Where the pointer waits between clicks, so no hover shows: clear of every page and of the tray.
PARKED = (1279, 0)
# How far the settings page is scrolled (pixels of scroll bar travel: past its
# end, so the page shows its last rows whatever its length), and where the
# avatar card's picture starts above its heading.
SETTINGS_SCROLL = 600
AVATAR_ABOVE_HEADING = 8


def stamp(text):
    """Microseconds since the epoch of a UTC "YYYY-MM-DD hh:mm" moment, as the store keeps times."""
    return int(time.mktime(time.strptime(text + " UTC", "%Y-%m-%d %H:%M %Z")) - time.timezone) * USEC


REMINDERS = [  # title, due, recurrence (0 once, 1 every N hours, 2 daily, 3 weekly, 4 yearly), hours, paused, birthday
    ("Take medicine", "2026-12-17 03:01", 2, None, 0, 0),
    ("Stand up and stretch your legs for a while", "2026-12-18 02:01", 1, 3, 0, 0),
    ("Mom's birthday", "2027-03-05 09:05", 4, None, 0, 1),
    ("Water the plants", "2026-12-15 02:01", 3, None, 1, 0),
]
# The reminder shown snoozed from its notification, and until when (UTC).
SNOOZED = ("Take medicine", "2026-12-17 02:20")
SHORTCUTS = [  # label, icon, double-tap target, triple-tap target
    ("Calculator", "calculate", "/usr/bin/galculator", None),
    ("Documents", "folder", "/home/user/Documents", "/home/user/Downloads"),
    ("Team Chat with a very long name", "chat", None, "/usr/bin/team-chat"),
    ("Games", "games", "/usr/games", None),
    ("Music", "music_note", "/home/user/Music", None),
    ("Web", "web", "/home/user/Bookmarks.html", "/usr/bin/firefox"),
]
# A local reasoning model's answer: the question, then the answer with its thought.
THOUGHT_CHAT = [  # sender, text, thought, seconds
    ("user", "Is a short walk better than a coffee for the afternoon dip?", "", 0),
    ("pet", "*perks up* A short walk! Ten minutes outside wakes you up without the 4 pm jitters. 🐾",
     "The user asks about energy after lunch. Light activity raises alertness; caffeine late in the day "
     "can disturb sleep. Suggest a walk, keep it short and friendly.", 4),
]
# Where the stand-in for a local model listens, so the address in the pictures never changes.
LOCAL_MODEL_PORT = 11434
# An earlier reminder the model proposed and the user added: sender, text, proposal, its state.
PROPOSAL_CHAT = [
    ("user", "Remind me to water the plants every morning at 8", "", ""),
    ("pet", "*wags tail* Of course!", '{"title":"Water the plants","when":"2026-12-17T08:00","repeat":"daily"}',
     "added"),
    ("pawlet", "*wags tail* Added: Water the plants, today 8:00.", "", ""),
]
CHAT = [  # sender, text
    ("user", "Hello <pet> & friends"),
    ("pet", "Here is **Markdown**:\n\n- one\n- two 🐾\n\n```\nint main() { return 0; }\n```\nSee [Qt](https://www.qt.io)."),
]


def run(*command, **kwargs):
    return subprocess.run(command, check=True, text=True, capture_output=True, **kwargs).stdout


def xdotool(*arguments):
    run("xdotool", *map(str, arguments))


def keyring(dark, onboarded=True, key=False):
    """The keyring holds only the theme, the onboarding flag and perhaps a key."""
    # Fails when there is nothing to clear.
    subprocess.run(["secret-tool", "clear", "server", "Pawlet"], capture_output=True)
    entries = {"is_dark_mode": "true" if dark else "false"}
    if key:
        entries["gemini_api_key"] = "AIzaSyScreenshotsKey0"
    if onboarded:
        entries["has_completed_onboarding"] = "true"
    for name, value in entries.items():
        run("secret-tool", "store", "--label=Pawlet", "server", "Pawlet", "user", name, "type", "plaintext",
            input=value)


class Pawlet:
    """One run of the program, its clock fixed at NOW (frozen: nothing moves)."""

    def __init__(self, binary, frozen=False):
        env = dict(os.environ, HOME=str(HOME), QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   TZ="UTC", LANG="C.UTF-8", LC_ALL="C.UTF-8", LD_PRELOAD=FAKETIME_LIB,
                   # Nothing leaves the machine: nothing listens there.
                   PAWLET_GEMINI_BASE_URL="http://127.0.0.1:9")
        if frozen:
            env["FAKETIME"] = NOW
        else:
            # Starts at NOW and runs; timers keep the real clock.
            env.update(FAKETIME="@" + NOW, FAKETIME_DONT_FAKE_MONOTONIC="1")
        self.log = open(HOME.parent / "pawlet.log", "a")
        self.process = subprocess.Popen([binary], env=env, stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self.window = wait_until(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^Pawlet AI$").split()
                                 if self.process.poll() is None else sys.exit("pawlet ended early"),
                                 "the Pawlet window")[0]

    def geometry(self):
        out = run("xdotool", "getwindowgeometry", "--shell", self.window)
        g = dict(line.split("=") for line in out.split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def wait_size(self, width, height):
        wait_until(lambda: self.geometry()[2:] == (width, height), f"a {width}x{height} window")

    def stop(self):
        os.killpg(self.process.pid, 9)
        self.process.wait()
        self.log.close()


def wait_until(probe, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            value = probe()
        except subprocess.CalledProcessError:
            value = None
        if value:
            return value
        time.sleep(0.1)
    sys.exit(f"take_screenshots: no {what} after {seconds} s")


def control(role, name):
    node = atspi.wait_for(role, name, 15)
    if node is None:
        sys.exit(f"take_screenshots: no showing {role} named {name!r}")
    return atspi.extents(node)


def click(role, name, button=1):
    x, y, w, h = control(role, name)
    xdotool("mousemove", x + w // 2, y + h // 2, "click", button)
    # Away from every control, so no hover shows in the pictures.
    xdotool("mousemove", *PARKED)


def click_when_still(role, name):
    """A click on a control once it stops moving (a page still sliding in)."""
    box = control(role, name)
    for look in range(20):
        time.sleep(0.1)
        now = control(role, name)
        if now == box:
            break
        box = now
    click(role, name)


def click_password_field():
    """The page's one password field (the accessibility bus gives it no name)."""
    x, y, w, h = control("password text", "")
    xdotool("mousemove", x + w // 2, y + h // 2, "click", 1)
    xdotool("mousemove", *PARKED)


def grab(box, path):
    x, y, w, h = box
    run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-strip", f"png:{path}")


def settled(box, path):
    """A picture of `box` once it stops changing. A blinking text cursor never stops:
    of the pictures it alternates between, the one with the smaller pixel hash, so
    that two runs keep the same one."""
    seen = []
    with tempfile.TemporaryDirectory() as tmp:
        for n in range(40):
            shot = Path(tmp, f"{n}.png")
            grab(box, shot)
            seen.append((run("identify", "-format", "%#", shot), shot))
            last = [s for s, _ in seen[-6:]]
            if len(seen) >= 3 and len(set(last[-3:])) == 1 or len(last) == 6 and len(set(last)) == 2:
                break
            time.sleep(0.2)
        else:
            sys.exit(f"take_screenshots: {path.name} kept changing")
        shutil.copy(min(seen[-6:])[1], path)


def seed(binary, dark, reminders=False, shortcuts=False, chat=False, onboarded=True, at=0, key=False):
    """A fresh home whose store pawlet has created, then holds what the scene shows."""
    shutil.rmtree(HOME.parent, ignore_errors=True)
    HOME.mkdir(parents=True)
    keyring(dark, onboarded=True)
    first = Pawlet(binary, frozen=True)
    first.stop()
    keyring(dark, onboarded, key)
    db = sqlite3.connect(HOME / "Documents/Pawlet/pawlet.db")
    with db:
        # By default in the top-left corner, so its pages open at the screen's origin.
        db.execute("UPDATE petConfigs SET positionX = ?, positionY = ?", (at, at))
        if reminders:
            db.executemany("INSERT INTO reminders (title, time, recurrence, intervalHours, isPaused, isBirthday)"
                           " VALUES (?, ?, ?, ?, ?, ?)",
                           [(t, stamp(at), r, h, p, b) for t, at, r, h, p, b in REMINDERS])
            db.execute("UPDATE reminders SET snoozedUntil = ? WHERE title = ?", (stamp(SNOOZED[1]), SNOOZED[0]))
        if shortcuts:
            db.executemany("INSERT INTO quickAccessShortcuts (id, label, iconName, doubleTapTargetPath,"
                           " tripleTapTargetPath) VALUES (?, ?, ?, ?, ?)",
                           [(f"shortcut-{n}", *s) for n, s in enumerate(SHORTCUTS)])
        if chat:
            db.executemany("INSERT INTO chatMessages (id, sender, text, timestamp) VALUES (?, ?, ?, ?)",
                           [(f"message-{n}", sender, text, stamp(NOW[:16]) + n * USEC)
                            for n, (sender, text) in enumerate(CHAT)])
    db.close()


def seed_avatar(path):
    db = sqlite3.connect(HOME / "Documents/Pawlet/pawlet.db")
    with db:
        db.execute("UPDATE petConfigs SET petImagePath = ?", (str(path),))
    db.close()


def avatar_files():
    """A picture and a file named like one that is none, where a chosen avatar is copied to."""
    documents = HOME / "Documents"
    picture = documents / "custom_pet_avatar_1797498982954.png"
    run("convert", "-size", "256x256", "radial-gradient:#ffb347-#ff2d7a", "-fill", "#2a1a24",
        "-draw", "circle 92,110 92,128", "-draw", "circle 164,110 164,128",
        "-fill", "none", "-stroke", "#2a1a24", "-strokewidth", "12", "-draw", "arc 88,120 168,190 30,150",
        "-strip", f"png:{picture}")
    broken = documents / "custom_pet_avatar_1797498975854.png"
    broken.write_bytes(b"not a picture\n")
    return picture, broken


def open_menu(pawlet):
    x, y, w, h = pawlet.geometry()
    xdotool("mousemove", x + w // 2, y + h // 2, "click", 3)
    pawlet.wait_size(400, 500)
    control("dialog", "Quick Access")


def open_settings(pawlet):
    open_menu(pawlet)
    click("push button", "Manage")
    control("heading", "Pet Settings")


def open_chat(pawlet):
    x, y, w, h = pawlet.geometry()
    xdotool("mousemove", x + w // 2, y + h // 2, "click", 1)
    pawlet.wait_size(420, 600)
    control("heading", "Chat with Pet 🐾")
    xdotool("mousemove", *PARKED)


def theme_name(dark):
    return "dark" if dark else "light"


def onboarding(binary, out, dark):
    seed(binary, dark, onboarded=False)
    pawlet = Pawlet(binary)
    control("heading", "Welcome to your AI Pet")
    box = pawlet.geometry()
    pages = []
    for n, title in enumerate(["Welcome to your AI Pet", "Boost your Productivity", "Connect the Brain"]):
        if n:
            click("push button", "Next")
        control("heading", title)
        if n == 2:
            click_password_field()
            xdotool("type", "--delay", "10", "AIzaSyExampleKey0")
            xdotool("mousemove", *PARKED)
        pages.append(out / f".onboarding-{n}.png")
        settled(box, pages[-1])
    run("convert", *map(str, pages), "+append", "-strip", f"png:{out}/onboarding-{theme_name(dark)}.png")
    for page in pages:
        page.unlink()
    pawlet.stop()


def pet_on_desktops(binary, out):
    seed(binary, dark=False, at=300)
    # Frozen: the animation shows its first frame and stays there.
    pawlet = Pawlet(binary, frozen=True)
    halves = []
    for colour in (LIGHT_DESKTOP, DARK_DESKTOP):
        backdrop = subprocess.Popen(["display", "-backdrop", "-background", colour, "-geometry", "+1200+760",
                                     "-title", "backdrop", f"xc:{colour}[1x1]"])
        wait_until(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^backdrop$"), "the backdrop")
        halves.append(out / f".pet-{colour[1:]}.png")
        # The pet sits at (300, 300): a 250 × 250 square around it, clear of
        # the backdrop's frame.
        settled((250, 250, 250, 250), halves[-1])
        backdrop.kill()
        backdrop.wait()
    run("convert", *map(str, halves), "+append", "-strip", f"png:{out}/pet-light-dark.png")
    for half in halves:
        half.unlink()
    pawlet.stop()


def moods(mood_sheet, out):
    """moods-light.png and moods-dark.png: every mood of the default pet, on both desktops."""
    # The helper says itself what went wrong.
    if subprocess.run([mood_sheet, str(ASSETS / "pet/car_pet.json"), str(out)]).returncode:
        sys.exit("take_screenshots: the mood sheets could not be drawn")


def chat(binary, out, dark):
    seed(binary, dark, chat=True, key=True)
    pawlet = Pawlet(binary)
    open_chat(pawlet)
    control("label", "Hello <pet> & friends")
    # As right after sending: the input bar has the focus.
    click("text", "Message")
    settled(pawlet.geometry(), out / f"chat-{theme_name(dark)}.png")
    pawlet.stop()


def capture(binary, out, dark):
    """The permission asked before a capture: the whole screen in the dark, a region
    in the light, and then the region overlay with a drag half done."""
    seed(binary, dark, key=True)
    pawlet = Pawlet(binary)
    open_chat(pawlet)
    kind = "Full Screen" if dark else "Select Region"
    # The page may still be sliding in: a click that opened no menu is made again.
    for attempt in range(3):
        click("push button", "Attach screenshot")
        if atspi.wait_for("menu item", kind, 3) is not None:
            break
    click("menu item", kind)
    control("push button", "Allow Once")
    settled(pawlet.geometry(), out / f"capture-permission-{theme_name(dark)}.png")
    if not dark:
        click("push button", "Allow Once")
        wait_until(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^Select a screen region$"),
                   "the region overlay")
        xdotool("mousemove", 100, 100, "mousedown", 1)
        xdotool("mousemove", 250, 175)
        xdotool("mousemove", 400, 250)
        settled((0, 0, 640, 400), out / "capture-region-overlay.png")
        xdotool("key", "Escape")
        xdotool("mouseup", 1)
    pawlet.stop()


def scroll_settings_to(heading):
    """Drags the settings' scroll bar down until `heading` is near the page's top."""
    x, y, w, h = control("scroll bar", "Scroll settings")
    grip = (x + w // 2, y + 10)
    xdotool("mousemove", *grip, "mousedown", 1)
    for travel in range(0, 600, 4):
        xdotool("mousemove", grip[0], grip[1] + travel)
        node = atspi.wait_for("heading", heading, 0)
        if node is not None and atspi.extents(node)[1] < y + 24:
            break
    xdotool("mouseup", 1)
    xdotool("mousemove", *PARKED)


@contextlib.contextmanager
def local_server(stand_in, *arguments):
    """The stand-in for a local model, on its fixed port; gives its base address."""
    server = subprocess.Popen([stand_in, "--port", str(LOCAL_MODEL_PORT), *arguments], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    try:
        yield server.stdout.readline().strip()
    finally:
        server.kill()
        server.wait()


def seed_local_model(binary, dark, base, model, columns, messages, start):
    """A fresh home whose chat is answered by the server at `base`, and holds
    `messages`: sender, text and the values of `columns`, a microsecond apart from `start`."""
    seed(binary, dark)
    db = sqlite3.connect(HOME / "Documents/Pawlet/pawlet.db")
    with db:
        db.execute("UPDATE petConfigs SET aiProvider = 'openai_compatible', serverUrl = ?, serverModel = ?",
                   (base, model))
        db.executemany(f"INSERT INTO chatMessages (id, sender, text, timestamp, {', '.join(columns)})"
                       f" VALUES (?, ?, ?, ?{', ?' * len(columns)})",
                       [(f"message-{n}", sender, text, start + n * USEC, *rest)
                        for n, (sender, text, *rest) in enumerate(messages)])
    db.close()


def local_model(binary, stand_in, out, dark):
    """The AI block with a local server chosen and its connection tested, and a
    reasoning model's answer with its thought unfolded."""
    with local_server(stand_in, "--models", "qwen3:8b,llama3.2:3b,qwen2.5vl:7b") as base:
        seed_local_model(binary, dark, base, "qwen3:8b", ("thought", "thoughtSeconds"), THOUGHT_CHAT,
                         stamp(NOW[:16]))
        pawlet = Pawlet(binary)
        open_settings(pawlet)
        scroll_settings_to("🤖 AI Assistant")
        click("push button", "Test Connection")
        control("label", "✓ Connected to qwen3:8b successfully!")
        settled(pawlet.geometry(), out / f"local-model-settings-{theme_name(dark)}.png")
        pawlet.stop()

        pawlet = Pawlet(binary)
        open_chat(pawlet)
        click_when_still("push button", "💭 Thought for 4 s")
        control("label", THOUGHT_CHAT[1][2])
        settled(pawlet.geometry(), out / f"local-model-chat-{theme_name(dark)}.png")
        pawlet.stop()


def reminder_proposal(binary, stand_in, out, dark):
    """A reminder the model proposes in the chat, asked of the stand-in server,
    below one added earlier; in the light, its Edit dialog too."""
    with local_server(stand_in) as base:
        seed_local_model(binary, dark, base, "llama3.2:3b", ("proposal", "proposalState"), PROPOSAL_CHAT,
                         stamp(NOW[:16]) - 3600 * USEC)
        pawlet = Pawlet(binary)
        open_chat(pawlet)
        click_when_still("text", "Message")
        xdotool("type", "--delay", "10", "Remind me to stretch in 20 minutes")
        xdotool("key", "Return")
        control("push button", "Add reminder: Stretch")
        settled(pawlet.geometry(), out / f"reminder-proposal-{theme_name(dark)}.png")
        if not dark:
            click("push button", "Edit reminder: Stretch")
            control("heading", "New Reminder")
            settled(pawlet.geometry(), out / "reminder-proposal-edit-light.png")
        pawlet.stop()


def menus(binary, out):
    """The quick-access menu empty and with six shortcuts, in the dark."""
    for shortcuts, name in ((False, "menu-empty"), (True, "menu-six")):
        seed(binary, dark=True, shortcuts=shortcuts)
        # Frozen: the pet goes on playing below the menu's card.
        pawlet = Pawlet(binary, frozen=True)
        open_menu(pawlet)
        control("push button", "Manage")
        settled(pawlet.geometry(), out / f"{name}.png")
        pawlet.stop()


def settings(binary, out, dark):
    """The settings page scrolled to its end, the general section, six shortcuts set."""
    seed(binary, dark, shortcuts=True)
    pawlet = Pawlet(binary)
    open_settings(pawlet)
    # A drag of the scroll bar moves the page by an exact distance; a wheel's
    # flick depends on how fast its steps come.
    x, y, w, h = pawlet.geometry()
    bar = control("scroll bar", "Scroll settings")
    grip = (bar[0] + bar[2] // 2, bar[1] + 10)
    xdotool("mousemove", *grip, "mousedown", 1)
    for step in range(1, 11):
        xdotool("mousemove", grip[0], grip[1] + SETTINGS_SCROLL * step // 10)
    xdotool("mouseup", 1)
    xdotool("mousemove", *PARKED)
    settled((x, y, w, h), out / f"settings-{theme_name(dark)}.png")
    pawlet.stop()


def avatars(binary, out, dark):
    """The avatar card of the settings: the car, a picture, a file that is no picture."""
    parts = []
    for state in ("default", "picture", "broken"):
        seed(binary, dark)
        picture, broken = avatar_files()
        if state != "default":
            seed_avatar(picture if state == "picture" else broken)
        pawlet = Pawlet(binary)
        open_settings(pawlet)
        x = pawlet.geometry()[0]
        control("label", "Default Car Pet" if state == "default" else "Custom Avatar (Live Preview)")
        heading = control("heading", "🐾 Custom Pet Avatar")
        parts.append(out / f".avatar-{state}.png")
        settled((x, heading[1] - AVATAR_ABOVE_HEADING, 400, 240), parts[-1])
        pawlet.stop()
    run("convert", *map(str, parts), "+append", "-strip", f"png:{out}/avatar-{theme_name(dark)}.png")
    for part in parts:
        part.unlink()


def reminders(binary, out, dark, listed):
    seed(binary, dark, reminders=listed)
    pawlet = Pawlet(binary)
    open_settings(pawlet)
    click("push button", "Manage Reminders")
    control("heading", "Reminders & Alarms")
    control("push button", "Add Reminder")
    if listed:
        control("list item", REMINDERS[-1][0])
        control("push button", f"Cancel snooze for {SNOOZED[0]}")
        settled(pawlet.geometry(), out / (f"reminders-{theme_name(dark)}.png" if not dark
                                          else "reminders-listed-dark.png"))
    elif dark:
        settled(pawlet.geometry(), out / "reminders-dark.png")
    else:
        click("push button", "Add Reminder")
        control("push button", "Save")
        settled(pawlet.geometry(), out / "new-reminder.png")
    pawlet.stop()


def quiet_hours(binary, out, dark):
    """The settings' reminders block with quiet hours on, from 22:00 until 7:00."""
    seed(binary, dark)
    db = sqlite3.connect(HOME / "Documents/Pawlet/pawlet.db")
    with db:
        db.execute("UPDATE petConfigs SET quietHoursEnabled = 1, quietFrom = ?, quietTo = ?", (22 * 60, 7 * 60))
    db.close()
    pawlet = Pawlet(binary)
    open_settings(pawlet)
    scroll_settings_to("⏰ Reminders & Alarms")
    control("push button", "Quiet hours end")
    settled(pawlet.geometry(), out / f"quiet-hours-{theme_name(dark)}.png")
    pawlet.stop()


def start_tray():
    """With a tray the menu has no "Quit Pawlet" of its own, as on most desktops.
    Now and then trayer ends at once on a display that has only just come up; a
    second try works."""
    for attempt in range(3):
        tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                                 "--width", "200", "--heighttype", "pixel", "--height", "32"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while tray.poll() is None and time.monotonic() < deadline:
            if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^panel$"],
                              capture_output=True).returncode == 0:
                return tray
            time.sleep(0.1)
        tray.kill()
        tray.wait()
    sys.exit("take_screenshots: the tray (trayer) failed to start")


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    tray = start_tray()
    try:
        return take(argv[1], argv[2], Path(argv[3]))
    finally:
        tray.kill()
        tray.wait()


def take(binary, mood_sheet, out):
    out.mkdir(parents=True, exist_ok=True)
    only = os.environ.get("PAWLET_SCREENSHOTS_ONLY", "")
    scenes = {
        "onboarding": lambda: [onboarding(binary, out, dark) for dark in (False, True)],
        "pet": lambda: [pet_on_desktops(binary, out), moods(mood_sheet, out)],
        "chat": lambda: [chat(binary, out, dark) for dark in (False, True)],
        "capture": lambda: [capture(binary, out, dark) for dark in (False, True)],
        "menu": lambda: menus(binary, out),
        "settings": lambda: [settings(binary, out, dark) for dark in (False, True)],
        "local-model": lambda: [local_model(binary, str(Path(mood_sheet).parent / "fake_openai_server"), out, dark)
                                for dark in (False, True)],
        "reminder-proposal": lambda: [reminder_proposal(binary, str(Path(mood_sheet).parent / "fake_openai_server"),
                                                        out, dark) for dark in (False, True)],
        "avatar": lambda: [avatars(binary, out, dark) for dark in (False, True)],
        "reminders": lambda: [reminders(binary, out, dark, listed) for dark, listed in
                              ((False, True), (True, True), (True, False), (False, False))],
        "quiet-hours": lambda: [quiet_hours(binary, out, dark) for dark in (False, True)],
    }
    for name, scene in scenes.items():
        if only and name not in only.split(","):
            continue
        started = time.monotonic()
        scene()
        print(f"{name}: {time.monotonic() - started:.1f} s", flush=True)
    shutil.rmtree(HOME.parent, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Adds the pet's moods to car_pet.json as named segments of one timeline.

The idle loop (frames 0-59) is the drawing itself and is kept as it is; this
script reads it from car_pet.json, drops whatever an earlier run added, and
writes the file again with every mood after it, each a composition marker.
Running it twice gives the same file.

    python3 assets/pet/make_moods.py            # rewrites car_pet.json
    python3 assets/pet/make_moods.py OUT.json   # writes elsewhere

Standard library only. Coordinates are the drawing's own (512 x 512, before the
"rig" null scales the car to fit); frame numbers in a mood are local to it.
"""

import copy
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "car_pet.json")

IDLE_LENGTH = 60
# name, frames, loops. Each segment is followed by one spare frame that no marker
# covers: a loop's keyframes close on it with the loop's first pose, so the frame
# after a loop's last is its first, and the next segment starts from its own pose
# without borrowing the previous one's. New moods go at the end, so the frames
# of the ones before them stay where players and tests know them.
SEGMENTS = [
    ("idle", IDLE_LENGTH, True),
    ("talking", 40, True),
    ("alert", 40, True),
    ("celebrate", 40, True),
    ("sleep", 80, True),
    ("wake", 24, False),
    ("thinking", 40, True),
]

START = {}
_frame = 0
for _name, _length, _loops in SEGMENTS:
    START[_name] = _frame
    _frame += _length + 1
TOTAL = _frame  # the composition's length, the last spare frame included
LENGTH = {name: length for name, length, _ in SEGMENTS}

# Colours of the drawing, as Lottie's 0-1 RGBA.
OUTLINE = [0.102, 0.102, 0.1412, 1]
PINK = [1.0, 0.3098, 0.6039, 1]
YELLOW = [1.0, 0.8824, 0.3529, 1]
WHITE = [1.0, 1.0, 1.0, 1]
TEAL = [0.1686, 0.9098, 0.7843, 1]
SKY = [0.851, 0.9647, 1.0, 1]
EMPTY_DOT = [0.7647, 0.8, 0.851, 1]

# Layers this script adds, found again (and dropped) by name on the next run.
ADDED_LAYERS = {"hop", "sparkles", "alertMark", "zzz", "confetti", "thought"}
HOP_CHILDREN = {"wheels", "body", "exhaust"}

# Interpolation to the next key: a Bezier easing (o, i) or a hold.
EASE = ({"x": [0.42], "y": [0]}, {"x": [0.58], "y": [1]})
LINEAR = ({"x": [0], "y": [0]}, {"x": [1], "y": [1]})
RISE = ({"x": [0.33], "y": [0.66]}, {"x": [0.66], "y": [1]})  # decelerates, as a thrown body
FALL = ({"x": [0.33], "y": [0]}, {"x": [0.66], "y": [0.33]})  # accelerates, as a falling one
HOLD = "hold"


def num(x):
    # Colours keep the drawing's four decimals; coordinates need no more than two.
    x = round(float(x), 4 if abs(x) <= 1 else 2)
    return int(x) if x == int(x) else x


def vec(v):
    return [num(x) for x in (v if isinstance(v, (list, tuple)) else [v])]


# --- Keyframe tracks --------------------------------------------------------


class Track:
    """One animated property over the whole timeline: keys (t, value, easing)."""

    def __init__(self):
        self.keys = []

    def add(self, t, value, easing=EASE):
        value = vec(value)
        if self.keys and abs(self.keys[-1][0] - t) < 1e-6:
            raise ValueError("two keys at frame %s" % t)
        if self.keys and self.keys[-1][0] > t:
            raise ValueError("keys out of order at frame %s" % t)
        self.keys.append([t, value, easing])

    def emit(self):
        out = []
        for n, (t, value, easing) in enumerate(self.keys):
            key = {"t": int(t) if t == int(t) else round(t, 3), "s": value}
            if n + 1 < len(self.keys):
                key["e"] = self.keys[n + 1][1]
                if easing == HOLD:
                    key["h"] = 1
                else:
                    key["o"], key["i"] = copy.deepcopy(easing[0]), copy.deepcopy(easing[1])
            out.append(key)
        return {"a": 1, "k": out}


def idle_keys(prop):
    """The idle loop's keys of a property, (t, value, easing), ending on frame 60."""
    if prop.get("a", 0) == 0:
        value = vec(prop["k"])
        return [(0, value, HOLD), (IDLE_LENGTH, value, HOLD)]
    keys = []
    for key in prop["k"]:
        if key["t"] > IDLE_LENGTH + 1e-6:
            break
        easing = HOLD if key.get("h") or "o" not in key else (key["o"], key["i"])
        keys.append((key["t"], vec(key["s"]), easing))
    if keys[-1][0] < IDLE_LENGTH - 1e-6:
        keys.append((IDLE_LENGTH, keys[-1][1], HOLD))
    if all(k[1] == keys[0][1] for k in keys) and keys[0][0] <= 0:
        return [(0, keys[0][1], HOLD), (IDLE_LENGTH, keys[0][1], HOLD)]
    return keys


def rest_of(prop):
    """The value a property has on idle's first frame (and on its spare frame)."""
    keys = idle_keys(prop)
    return keys[-1][1]


def animate(prop, moods, repeats_every=None):
    """Rewrites `prop` in place: idle as drawn, then each mood's keys.

    `moods` maps a mood's name to its keys in local frames, [(t, value, easing)];
    a loop's keys run from 0 to its length and close on its first value. A mood
    left out holds idle's first value. With `repeats_every`, values that far
    apart look the same (a wheel turned by a quarter), so a loop may close on one.
    """
    keys = idle_keys(prop)
    rest = keys[-1][1]
    track = Track()
    for t, value, easing in keys[:-1]:
        track.add(t, value, easing)
    track.add(IDLE_LENGTH, rest, HOLD)
    for name, length, loops in SEGMENTS[1:]:
        local = moods.get(name) or [(0, rest, HOLD), (length, rest, HOLD)]
        if local[0][0] != 0 or local[-1][0] != length:
            raise ValueError("%s: keys must span 0-%d" % (name, length))
        first, last = vec(local[0][1]), vec(local[-1][1])
        if repeats_every:
            first, last = [x % repeats_every for x in first], [x % repeats_every for x in last]
        if loops and first != last:
            raise ValueError("%s: a loop must close on its first value" % name)
        for n, (t, value, easing) in enumerate(local):
            closing = n == len(local) - 1
            track.add(START[name] + t, value, HOLD if closing else easing)
    prop.clear()
    prop.update(track.emit())


def segment_track(name, keys):
    """A property of a layer that exists only in one mood: its keys, made absolute."""
    track = Track()
    for n, (t, value, easing) in enumerate(keys):
        track.add(START[name] + t, value, HOLD if n == len(keys) - 1 else easing)
    return track.emit()


def periodic(knots, period, phase, length):
    """Keys over 0..length of a cycle repeating every `period` frames.

    `knots` are (u, value, easing) in 0..period, easing LINEAR or HOLD to the
    next knot (the last leads back to the first). Shifting by `phase` cuts the
    cycle anywhere; the value where it is cut is interpolated, so the keys close
    on their first value when `length` is a whole number of periods.
    """

    def value_at(time):
        u = (time - phase) % period
        before = [k for k in knots if k[0] <= u + 1e-9]
        if before:
            u0, v0, easing = before[-1]
            later = knots[len(before):]
            u1, v1 = (later[0][0], later[0][1]) if later else (knots[0][0] + period, knots[0][1])
        else:  # before the first knot: still on the way from the last one
            u0, v0, easing = knots[-1]
            u0 -= period
            u1, v1 = knots[0][0], knots[0][1]
        if easing == HOLD:
            return vec(v0), easing
        f = (u - u0) / (u1 - u0)
        return [a + (b - a) * f for a, b in zip(vec(v0), vec(v1))], easing

    times = {0.0, float(length)}
    for u, _, _ in knots:
        t = (u + phase) % period
        while t <= length + 1e-9:
            times.add(round(t, 3))
            t += period
    keys = []
    for t in sorted(times):
        value, easing = value_at(t)
        keys.append((t, vec(value), easing))
    if abs(length % period) < 1e-9:
        keys[-1] = (keys[-1][0], keys[0][1], keys[-1][2])
    return keys


# --- Shapes -----------------------------------------------------------------


def static(v):
    return {"a": 0, "k": vec(v) if isinstance(v, (list, tuple)) else num(v)}


def transform(p=(0, 0), a=(0, 0), s=(100, 100), r=0, o=100):
    return {"ty": "tr", "p": static(p), "a": static(a), "s": static(s), "r": static(r),
            "o": static(o), "sk": static(0), "sa": static(0)}


def group(name, items, tr=None):
    return {"ty": "gr", "nm": name, "it": items + [tr or transform()]}


def path(points, closed=False):
    zero = [[0, 0]] * len(points)
    return {"ty": "sh", "d": 1, "ks": {"a": 0, "k": {
        "i": zero, "o": zero, "v": [vec(p) for p in points], "c": closed}}}


def ellipse(centre, size):
    return {"ty": "el", "d": 1, "p": static(centre), "s": static(size)}


def rect(centre, size, radius):
    return {"ty": "rc", "d": 1, "p": static(centre), "s": static(size), "r": static(radius)}


def fill(colour):
    return {"ty": "fl", "c": static(colour), "o": static(100), "r": 1}


def stroke(colour, width):
    return {"ty": "st", "c": static(colour), "o": static(100), "w": static(width), "lc": 2, "lj": 2}


def layer(ind, name, shapes, ip, op, parent=10, ty=4):
    out = {"ddd": 0, "ind": ind, "ty": ty, "nm": name, "sr": 1,
           "ks": {"o": static(100 if ty == 4 else 0), "r": static(0), "p": static([0, 0, 0]),
                  "a": static([0, 0, 0]), "s": static([100, 100, 100])},
           "ao": 0, "ip": ip, "op": op, "st": 0, "bm": 0}
    if shapes is not None:
        out["shapes"] = shapes
    if parent is not None:
        out["parent"] = parent
    return out


def star(radius, inner):
    """A four-pointed sparkle around the origin."""
    points = []
    for n in range(8):
        angle = math.pi / 4 * n - math.pi / 2
        r = radius if n % 2 == 0 else inner
        points.append((r * math.cos(angle), r * math.sin(angle)))
    return path(points, closed=True)


# --- Finding the drawing's parts ----------------------------------------------


def find(items, name, nth=0):
    found = [item for item in items if item.get("nm") == name]
    return found[nth]


def tr_of(group_item):
    return group_item["it"][-1]


def pivot(tr, point):
    """Makes a static transform turn and scale about `point` without moving anything."""
    assert tr["a"]["a"] == 0
    if tr["p"]["a"]:
        # An earlier run pivoted it and moves it in a mood; idle holds it still.
        assert vec(tr["a"]["k"]) == vec(point), "a pivot that already moves"
        assert [key[1] for key in idle_keys(tr["p"])] == [vec(point)] * 2, "a pivot that moves in idle"
        return
    assert vec(tr["p"]["k"]) == vec(tr["a"]["k"]), "a pivot that already moves"
    tr["p"] = static(point)
    tr["a"] = static(point)


# --- Reading the idle drawing -------------------------------------------------


def idle_drawing(doc):
    """The document as drawn for idle alone: without what an earlier run added."""
    doc = copy.deepcopy(doc)
    doc.pop("markers", None)
    doc["op"] = IDLE_LENGTH
    doc["layers"] = [l for l in doc["layers"] if l["nm"] not in ADDED_LAYERS]
    for l in doc["layers"]:
        if l["ip"] > 0:
            raise ValueError("layer %r starts in a mood but is not one this script adds" % l["nm"])
        l["ip"], l["op"] = 0, IDLE_LENGTH
        if l["nm"] in HOP_CHILDREN:
            l["parent"] = 10
    return doc


# --- The moods --------------------------------------------------------------

BODY_REST_P = [256, 402, 0]  # idle's first frame: on the ground, squashed a little
BODY_REST_S = [103, 96.5, 100]
GROUND = [256, 444, 0]  # the middle of the car's shadow, in the rig's space
HOP = 20  # the index of the null that lifts the car
GAZE = (4, -14)  # how far the pupils move to look up at a thought
THOUGHT = (412, 74)  # the middle of the thought bubble


def bob_keys(length, beats, lift, squash=(103, 96.5), stretch=(98.5, 102)):
    """A body that bobs `beats` times: (position keys, scale keys), closing on rest."""
    p, s = [], []
    beat = length / beats
    for n in range(beats):
        t = n * beat
        p += [(t, BODY_REST_P, EASE), (t + beat * 0.42, [256, 402 - lift, 0], EASE)]
        s += [(t, [*squash, 100], EASE), (t + beat * 0.2, [*stretch, 100], EASE),
              (t + beat * 0.5, [100, 100, 100], EASE), (t + beat * 0.85, [100.5, 99.5, 100], EASE)]
    p.append((length, BODY_REST_P, HOLD))
    s.append((length, [*squash, 100], HOLD))
    return p, s


def blink_keys(length, at):
    """Eye scale and open/closed opacity keys for one blink starting at `at`, as idle blinks."""
    scale = [(0, [100, 100], EASE), (at, [100, 100], EASE), (at + 1.3, [100, 40], HOLD),
             (at + 4.7, [100, 40], EASE), (at + 6, [100, 100], HOLD), (length, [100, 100], HOLD)]
    shown = [(0, [100], HOLD), (at + 2, [0], HOLD), (at + 4.7, [100], HOLD), (length, [100], HOLD)]
    hidden = [(0, [0], HOLD), (at + 2, [100], HOLD), (at + 4.7, [0], HOLD), (length, [0], HOLD)]
    return scale, shown, hidden


# Thinking: the face turns to the thought at once, holds, and comes back before the loop ends.
PONDER_FROM, PONDER_UNTIL = 5, 31


def ponder(rest, away):
    """Keys of a part that goes from `rest` to `away` while the car thinks."""
    end = LENGTH["thinking"]
    return [(0, rest, EASE), (PONDER_FROM, away, EASE), (PONDER_UNTIL, away, EASE),
            (PONDER_UNTIL + 5, rest, HOLD), (end, rest, HOLD)]


def constant(length, value):
    return [(0, vec(value), HOLD), (length, vec(value), HOLD)]


def wobble(length, angles, base):
    """An antenna swinging through `angles` evenly over the loop, closing on `base`."""
    step = length / (len(angles) + 1)
    keys = [(0, [base], EASE)]
    keys += [(step * (n + 1), [a], EASE) for n, a in enumerate(angles)]
    keys.append((length, [base], HOLD))
    return keys


def mood_layer(ind, layer_name, mood, shapes):
    """A layer shown only in one mood, and on the spare frame that closes its loop."""
    return layer(ind, layer_name, shapes, START[mood], START[mood] + LENGTH[mood] + 1)


def move_body(body):
    """Bobs, jumps' squash and stretch, the sleeper's breath and the waking stretch."""
    L = LENGTH
    p, s = {}, {}
    p["talking"], s["talking"] = bob_keys(L["talking"], 4, 7)

    # Alert: crouch, jump (the hop null lifts it), land hard, then tremble on the spot.
    s["alert"] = [
        (0, BODY_REST_S, EASE), (3, [110, 88, 100], EASE), (5, [94, 110, 100], EASE),
        (10, [98, 103, 100], EASE), (15, [96, 106, 100], EASE), (17, [112, 86, 100], EASE),
        (21, [98, 103, 100], EASE), (25, BODY_REST_S, HOLD), (40, BODY_REST_S, HOLD)]
    p["alert"] = [(0, BODY_REST_P, HOLD), (25, BODY_REST_P, LINEAR)]
    for n, dx in enumerate([-4, 4, -4, 3, -3, 3, -2, 2, -1, 0]):
        p["alert"].append((26 + n * 1.4, [256 + dx, 402, 0], LINEAR))
    p["alert"].append((40, BODY_REST_P, HOLD))

    # Celebrate: squash and stretch for two bounces a loop.
    s["celebrate"] = []
    for beat in (0, 20):
        s["celebrate"] += [
            (beat, BODY_REST_S, EASE), (beat + 2, [108, 90, 100], EASE), (beat + 5, [95, 107, 100], EASE),
            (beat + 12, [97, 104, 100], EASE), (beat + 15, [110, 89, 100], EASE),
            (beat + 18, [101, 99, 100], EASE)]
    s["celebrate"].append((40, BODY_REST_S, HOLD))

    # Sleep: sunk a little, one slow breath a loop; waking stretches tall.
    breathe_out, breathe_in = [104, 94, 100], [101.5, 99, 100]
    p["sleep"] = constant(L["sleep"], [256, 404, 0])
    s["sleep"] = [(0, breathe_out, EASE), (40, breathe_in, EASE), (80, breathe_out, HOLD)]
    p["wake"] = [(0, [256, 404, 0], EASE), (5, [256, 406, 0], EASE), (11, [256, 398, 0], EASE),
                 (17, BODY_REST_P, HOLD), (24, BODY_REST_P, HOLD)]
    s["wake"] = [(0, breathe_out, EASE), (5, [108, 90, 100], EASE), (11, [92, 113, 100], EASE),
                 (15, [105, 95, 100], EASE), (18, [101, 99.5, 100], EASE), (21, BODY_REST_S, HOLD),
                 (24, BODY_REST_S, HOLD)]
    animate(body["ks"]["p"], p)
    animate(body["ks"]["s"], s)


def make_hop(shadow):
    """A null between the rig and the car that lifts it off the ground; the
    shadow, which stays on the ground, shrinks and pales meanwhile."""
    hop = layer(HOP, "hop", None, 0, TOTAL, parent=10, ty=3)
    hop["ks"]["a"] = static(GROUND)
    hop["ks"]["p"] = static(GROUND)
    p = {"alert": [(0, GROUND, HOLD), (4, GROUND, RISE), (10, [256, 372, 0], FALL), (16, GROUND, HOLD),
                   (40, GROUND, HOLD)],
         "celebrate": []}
    r = {"alert": [(0, [0], HOLD), (4, [0], EASE), (10, [-4], EASE), (16, [0], HOLD), (40, [0], HOLD)],
         "celebrate": []}
    for beat, tilt in ((0, -5), (20, 5)):
        p["celebrate"] += [(beat, GROUND, HOLD), (beat + 3, GROUND, RISE),
                           (beat + 9, [256, 404, 0], FALL), (beat + 15, GROUND, HOLD)]
        r["celebrate"] += [(beat, [0], HOLD), (beat + 3, [0], EASE), (beat + 9, [tilt], EASE),
                           (beat + 15, [0], HOLD)]
    p["celebrate"].append((40, GROUND, HOLD))
    r["celebrate"].append((40, [0], HOLD))
    # Only a hop takes the car off the ground and so changes its shadow; leaning back does not.
    hops = dict(p)
    p["thinking"], r["thinking"] = lean_back_keys()
    animate(hop["ks"]["p"], p)
    animate(hop["ks"]["r"], r)

    shadow_tr = tr_of(shadow["shapes"][0])
    pivot(shadow_tr, (256, 446))
    scale, fade = {}, {}
    for mood, keys in hops.items():
        lifts = [(t, GROUND[1] - value[1], easing) for t, value, easing in keys]
        scale[mood] = [(t, [100 - lift * 0.45] * 2, easing) for t, lift, easing in lifts]
        fade[mood] = [(t, [100 - lift * 0.6], easing) for t, lift, easing in lifts]
    animate(shadow_tr["s"], scale)
    animate(shadow_tr["o"], fade)
    return hop


def lean_back_keys():
    """Thinking: the car rocks back on its rear wheel, nose up, and settles again.

    The hop null turns about the middle of the car's shadow; moving it as it
    turns makes the turn one about the rear tyre's foot, which stays put.
    """
    rear = (150, GROUND[1])
    p, r = [], []
    for t, angle, easing in ((0, 0, EASE), (6, -3, EASE), (20, -2.4, EASE), (30, -3, EASE), (37, 0, HOLD),
                             (40, 0, HOLD)):
        a = math.radians(angle)
        arm = GROUND[0] - rear[0]
        p.append((t, [rear[0] + arm * math.cos(a), rear[1] + arm * math.sin(a), 0], easing))
        r.append((t, [angle], easing))
    return p, r


def turn_wheels(wheels):
    """The wheels keep turning while the car is awake and still; a quarter turn repeats a wheel."""
    for wheel in wheels["shapes"]:
        rot = tr_of(wheel)["r"]
        turned = rest_of(rot)[0]
        animate(rot, {
            "talking": [(0, [turned], LINEAR), (40, [turned + 90], HOLD)],
            "celebrate": [(0, [turned], LINEAR), (40, [turned + 180], HOLD)],
        }, repeats_every=90)


def animate_face(shapes):
    """Antenna, mouth, headlight, cheeks and eyes of each mood."""
    L = LENGTH
    animate(tr_of(find(shapes, "antenna"))["r"], {
        "talking": wobble(L["talking"], [9, -7, 8, -8, 6, -6, 7], -2),
        "alert": [(0, [0], LINEAR)] + [(1 + n * 1.5, [4 if n % 2 else -4], LINEAR) for n in range(26)]
        + [(40, [0], HOLD)],
        "celebrate": wobble(L["celebrate"], [14, -12, 14, -12, 12], -2),
        "thinking": [(0, [-2], EASE), (8, [9], EASE), (20, [5], EASE), (30, [9], EASE), (38, [-2], HOLD),
                     (40, [-2], HOLD)],
        "sleep": [(0, [-34], EASE), (40, [-28], EASE), (80, [-34], HOLD)],  # drooping
        "wake": [(0, [-34], EASE), (6, [-38], EASE), (11, [14], EASE), (15, [-9], EASE), (19, [4], EASE),
                 (22, [-2], HOLD), (24, [-2], HOLD)],
    })

    # The mouth is the idle grin scaled from its top edge: syllables of different
    # sizes; a narrow "o" of surprise; a wide grin; a small sleepy mouth; a yawn.
    mouth = tr_of(find(shapes, "mouth"))
    pivot(mouth, (256, 300))
    talk = [(0, [100, 100], EASE)]
    for n, opening in enumerate([25, 140, 40, 155, 20, 120, 35, 150, 50, 135, 25, 110]):
        talk.append((3 + n * 3, [100 + (100 - opening) * 0.2, opening], EASE))
    talk.append((40, [100, 100], HOLD))
    animate(mouth["s"], {
        "talking": talk,
        "alert": [(0, [62, 118], EASE), (20, [58, 128], EASE), (40, [62, 118], HOLD)],
        "celebrate": [(0, [118, 130], EASE), (10, [124, 140], EASE), (20, [118, 130], EASE),
                      (30, [124, 140], EASE), (40, [118, 130], HOLD)],
        "sleep": [(0, [55, 30], EASE), (40, [58, 42], EASE), (80, [55, 30], HOLD)],
        "wake": [(0, [55, 30], EASE), (5, [60, 45], EASE), (11, [85, 160], EASE), (16, [95, 110], EASE),
                 (20, [100, 100], HOLD), (24, [100, 100], HOLD)],
        "thinking": ponder([100, 100], [52, 34]),
    })
    # Pondering, the small mouth slides to the side the car looks to.
    animate(mouth["p"], {"thinking": ponder([256, 300], [265, 303])})

    # The headlight goes dark while the car sleeps and comes on as it opens its eyes.
    headlight = find(find(shapes, "lights")["it"], "headlight")["it"]
    lamp = [item for item in headlight if item["ty"] == "fl"][0]
    dim = [0.42, 0.4, 0.3, 1]
    animate(lamp["c"], {"sleep": constant(L["sleep"], dim),
                        "wake": [(0, dim, HOLD), (8, YELLOW, HOLD), (24, YELLOW, HOLD)]})

    cheeks = tr_of(find(shapes, "cheeks"))
    pivot(cheeks, (259, 306))
    animate(cheeks["s"], {"celebrate": constant(L["celebrate"], [125, 125])})

    # Each eye has an open group (white, pupil, glints) and a closed one (a
    # curved lid line); idle shows one or the other with hold keys.
    eyes = find(shapes, "eyes")
    blink_scale, blink_shown, blink_hidden = blink_keys(L["talking"], 27)
    for n, centre in enumerate(((214, 218), (292, 218))):
        eye = find(eyes["it"], "eye", n)
        opened, closed = find(eye["it"], "open"), find(eye["it"], "closed")
        pupil = find(opened["it"], "pupil")
        open_tr, closed_tr, pupil_tr = tr_of(opened), tr_of(closed), tr_of(pupil)
        pivot(closed_tr, centre)
        pivot(pupil_tr, vec(pupil["it"][0]["p"]["k"]))
        animate(open_tr["s"], {
            "talking": blink_scale,
            "alert": [(0, [124, 124], EASE), (10, [128, 130], EASE), (20, [124, 124], EASE),
                      (40, [124, 124], HOLD)],
            # Asleep the open eye waits half shut, as a blink leaves it, to open on waking.
            "sleep": constant(L["sleep"], [100, 40]),
            "wake": [(0, [100, 40], HOLD), (8, [100, 40], EASE), (11, [112, 116], EASE),
                     (15, [100, 100], EASE), (17, [100, 100], HOLD), (24, [100, 100], HOLD)],
        })
        animate(pupil_tr["s"], {"alert": [(0, [58, 58], EASE), (20, [52, 52], EASE), (40, [58, 58], HOLD)]})
        # Thinking, the eyes look up towards the thought, the glints moving with the pupils.
        pupil_at = rest_of(pupil_tr["p"])
        animate(pupil_tr["p"], {"thinking": ponder(pupil_at, [pupil_at[0] + GAZE[0], pupil_at[1] + GAZE[1]])})
        for glint in ("glint", "glint2"):
            animate(tr_of(find(opened["it"], glint))["p"], {"thinking": ponder([0, 0], GAZE)})
        animate(open_tr["o"], {
            "talking": blink_shown,
            "celebrate": constant(L["celebrate"], [0]),
            "sleep": constant(L["sleep"], [0]),
            "wake": [(0, [0], HOLD), (8, [100], HOLD), (24, [100], HOLD)],
        })
        animate(closed_tr["o"], {
            "talking": blink_hidden,
            "celebrate": constant(L["celebrate"], [100]),
            "sleep": constant(L["sleep"], [100]),
            "wake": [(0, [100], HOLD), (8, [0], HOLD), (24, [0], HOLD)],
        })
        # Happy eyes are the lid lines turned over: arches.
        animate(closed_tr["s"], {
            "celebrate": constant(L["celebrate"], [125, -125]),
            "sleep": constant(L["sleep"], [115, 100]),
            "wake": [(0, [115, 100], HOLD), (8, [100, 100], HOLD), (24, [100, 100], HOLD)],
        })


def build(doc):
    """The idle drawing with every mood added after it."""
    layers = {l["nm"]: l for l in doc["layers"]}
    body, wheels, exhaust, shadow = (layers[n] for n in ("body", "wheels", "exhaust", "shadow"))
    move_body(body)
    turn_wheels(wheels)
    animate_face(body["shapes"])
    hop = make_hop(shadow)
    for l in (wheels, body, exhaust):
        l["parent"] = HOP

    # Top first: sparkles, the alert mark, the Zs and the thought over the car; confetti
    # falls behind it; the nulls last.
    doc["layers"] = [make_sparkles(), make_alert_mark(), make_zzz(), make_thought()] + doc["layers"]
    doc["layers"].insert(doc["layers"].index(shadow) + 1, make_confetti())
    doc["layers"].insert(len(doc["layers"]) - 1, hop)

    doc["op"] = TOTAL
    for l in doc["layers"]:
        if l["nm"] not in ADDED_LAYERS:
            l["op"] = TOTAL
    doc["markers"] = [{"cm": name, "tm": START[name], "dr": length} for name, length, _ in SEGMENTS]
    return doc


def make_alert_mark():
    """A "!" above the car's nose that shakes while the car is startled."""
    c = (408, 120)
    bar = group("bar", [path([(c[0] + 6, c[1] - 62), (c[0], c[1] - 8)]),
                        stroke(PINK, 16)])
    bar_line = group("barLine", [path([(c[0] + 6, c[1] - 62), (c[0], c[1] - 8)]),
                                 stroke(OUTLINE, 30)])
    dot = group("dot", [ellipse((c[0] - 2, c[1] + 18), (20, 20)), stroke(OUTLINE, 7), fill(PINK)])
    tr = transform(p=(c[0], c[1] + 30), a=(c[0], c[1] + 30))
    name = "alert"
    tr["r"] = segment_track(name, [(0, [8], EASE)] + [(2 + 4 * n, [-6 if n % 2 == 0 else 8], EASE)
                                                       for n in range(9)] + [(40, [8], HOLD)])
    tr["s"] = segment_track(name, [(0, [100, 100], EASE), (4, [112, 112], EASE), (10, [100, 100], EASE),
                                   (16, [108, 108], EASE), (24, [100, 100], EASE), (40, [100, 100], HOLD)])
    lines = []
    for angle, length in ((-160, 34), (-133, 30), (-98, 28), (-66, 30)):
        rad = math.radians(angle)
        near, far = 155, 155 + length
        origin = (250, 150)
        a = (origin[0] + near * math.cos(rad), origin[1] + near * math.sin(rad) * 0.8)
        b = (origin[0] + far * math.cos(rad), origin[1] + far * math.sin(rad) * 0.8)
        lines.append(group("line", [path([a, b])]))
    shock_tr = transform(p=(250, 150), a=(250, 150))
    shock_tr["s"] = segment_track(name, [(0, [100, 100], EASE), (5, [112, 112], EASE), (10, [100, 100], EASE),
                                         (20, [106, 106], EASE), (30, [100, 100], EASE),
                                         (40, [100, 100], HOLD)])
    shock = group("shock", [group("light", [*lines, stroke(YELLOW, 7)]),
                            group("line", copy.deepcopy(lines) + [stroke(OUTLINE, 17)])], shock_tr)
    mark = group("mark", [dot, bar, bar_line], tr)
    return mood_layer(21, "alertMark", name, [mark, shock])


def make_zzz():
    """Zs that rise from the cabin, grow and fade while the car sleeps."""
    name, length = "sleep", LENGTH["sleep"]
    glyphs = []
    for phase in (0, 27, 54):
        w = 40
        zpath = [(-w / 2, -w / 2), (w / 2, -w / 2), (-w / 2, w / 2), (w / 2, w / 2)]
        tr = transform()
        life = 58
        start, end = (350, 135), (425, 30)
        mid = ((start[0] + end[0]) / 2 - 18, (start[1] + end[1]) / 2)
        pos = [(0, start, LINEAR), (life / 2, mid, LINEAR), (life, end, HOLD)]
        scale = [(0, [30, 30], LINEAR), (life * 0.4, [90, 90], LINEAR), (life, [125, 125], HOLD)]
        fade = [(0, [0], LINEAR), (6, [100], LINEAR), (life * 0.65, [100], LINEAR), (life, [0], HOLD)]
        turn = [(0, [-14], LINEAR), (life / 2, [8], LINEAR), (life, [-6], HOLD)]
        for prop, knots in (("p", pos), ("s", scale), ("o", fade), ("r", turn)):
            tr[prop] = segment_track(name, periodic(knots, length, phase, length))
        glyphs.append(group("z", [group("light", [path(zpath), stroke(WHITE, 9)]),
                                  group("line", [path(zpath), stroke(OUTLINE, 21)])], tr))
    return mood_layer(22, "zzz", name, glyphs)


def make_sparkles():
    """Sparkles that twinkle around the car while it celebrates."""
    name, length = "celebrate", LENGTH["celebrate"]
    items = []
    spots = [((78, 150), 0, YELLOW, 30), ((440, 170), 10, WHITE, 26), ((300, 70), 20, YELLOW, 24),
             ((40, 270), 28, PINK, 22), ((486, 280), 5, PINK, 20), ((150, 40), 15, WHITE, 22)]
    for centre, phase, colour, radius in spots:
        tr = transform(p=centre)
        knots = [(0, [0, 0], LINEAR), (5, [110, 110], LINEAR), (10, [70, 70], LINEAR),
                 (14, [0, 0], LINEAR)]
        tr["s"] = segment_track(name, periodic(knots + [(15, [0, 0], HOLD)], 20, phase, length))
        tr["r"] = segment_track(name, [(0, [0], LINEAR), (length, [90], HOLD)])
        items.append(group("sparkle", [star(radius, radius * 0.32), stroke(OUTLINE, 6), fill(colour)], tr))
    return mood_layer(23, "sparkles", name, items)


def make_confetti():
    """Confetti falling behind the car, round and round the celebration loop."""
    name, length = "celebrate", LENGTH["celebrate"]
    colours = [PINK, YELLOW, WHITE, TEAL, SKY]
    pieces = []
    top, bottom = -40, 540
    columns = [20, 60, 100, 140, 180, 215, 250, 290, 330, 365, 400, 440, 480, 40, 120, 200, 310, 420, 460]
    for n, x in enumerate(columns):
        period = length if n % 3 else length / 2
        phase = (n * 11.7) % period
        drift = 18 if n % 2 else -18
        fall = [(0, [x, top], LINEAR), (period - 1, [x + drift, bottom], HOLD)]
        outer = transform()
        outer["p"] = segment_track(name, periodic(fall, period, phase, length))
        # Whole turns only: the piece swings round a point beside it.
        spin = 360 * (1 if n % 2 else -1) * round(length / period)
        inner = transform(a=(0, -12 if n % 2 else 12))
        inner["r"] = segment_track(name, [(0, [n * 37 % 360], LINEAR), (length, [n * 37 % 360 + spin], HOLD)])
        flip = [(0, [100, 100], LINEAR), (period / 2, [-100, 100], LINEAR)]
        inner["s"] = segment_track(name, periodic(flip, period, phase / 2, length))
        colour = colours[n % len(colours)]
        shape = rect((0, 0), (26, 14), 3) if n % 4 else ellipse((0, 0), (18, 18))
        piece = group("piece", [shape, stroke(OUTLINE, 5), fill(colour)], inner)
        pieces.append(group("confetto", [piece], outer))
    return mood_layer(24, "confetti", name, pieces)


def make_thought():
    """A thought bubble that puffs up from the car's roof while it thinks, its
    three dots filling one after another."""
    name = "thinking"
    end = LENGTH[name]

    def pop(shown, hidden, size=100):
        """Scale keys: grows from nothing at `shown` with a little overshoot, shrinks away at `hidden`."""
        return segment_track(name, [
            (0, [0, 0], HOLD), (shown, [0, 0], EASE), (shown + 2.5, [size * 1.12] * 2, EASE),
            (shown + 4, [size] * 2, EASE), (hidden, [size] * 2, EASE), (hidden + 3, [0, 0], HOLD),
            (end, [0, 0], HOLD)])

    def puff(centre, size, shown, hidden):
        return group("puff", [ellipse(centre, size), stroke(OUTLINE, 7), fill(WHITE)],
                     dict(transform(p=centre, a=centre), s=pop(shown, hidden)))

    # The cloud is the union of its lobes: each lobe's thick outline below, all
    # the fills above, as the exhaust puffs are drawn.
    cx, cy = THOUGHT
    lobes = [((cx - 44, cy + 8), (58, 52)), ((cx - 18, cy - 14), (64, 60)), ((cx + 20, cy - 16), (62, 58)),
             ((cx + 46, cy + 6), (56, 52)), ((cx + 2, cy + 16), (116, 48))]
    shapes = [ellipse(c, size) for c, size in lobes]
    cloud_fill = group("fill", shapes + [fill(WHITE)])
    cloud_line = group("line", copy.deepcopy(shapes) + [stroke(OUTLINE, 14), fill(OUTLINE)])
    shown, hidden = 5, 30
    dots = []
    for n, dx in enumerate((-30, 0, 30)):
        centre = (cx + dx, cy + 6)
        filled = group("filled", [ellipse(centre, (22, 22)), fill(OUTLINE)],
                       dict(transform(p=centre, a=centre), s=pop(shown + 6 + 5 * n, hidden)))
        empty = group("empty", [ellipse(centre, (18, 18)), stroke(EMPTY_DOT, 4)])
        dots.append(group("dot", [filled, empty]))
    # The cloud grows out of the trail of puffs, from its lower left.
    grows_from = (cx - 50, cy + 34)
    cloud = group("cloud", dots + [cloud_fill, cloud_line],
                  dict(transform(p=grows_from, a=grows_from), s=pop(shown, hidden, 110)))
    return mood_layer(25, "thought", name, [cloud, puff((376, 124), (26, 26), 3, 32),
                                            puff((354, 151), (16, 16), 1, 34)])


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    with open(SOURCE, encoding="utf-8") as f:
        doc = json.load(f)
    doc = build(idle_drawing(doc))
    text = json.dumps(doc, separators=(",", ":"))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(text)
    print("%s: %d bytes, %d frames" % (out_path, len(text), TOTAL))
    for name, length, loops in SEGMENTS:
        print("  %-9s frames %3d-%3d %s" % (name, START[name], START[name] + length - 1,
                                          "loop" if loops else "once"))


if __name__ == "__main__":
    main()

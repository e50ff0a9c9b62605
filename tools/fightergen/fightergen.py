#!/usr/bin/env python3
"""Writes the fighter templates (assets/templates/fighters/*.json) from one table of looks.

Every fighter is the same eleven-body ragdoll; a look changes its proportions, colours, mass and
costume. Run it after changing the table and commit the JSON it writes:

    python3 tools/fightergen/fightergen.py [assets dir]
"""
import json
import math
import os
import sys

SIDE1_BODY, SIDE2_BODY = 8, 11
SIDE1_WEAPON, SIDE2_WEAPON = 9, 12
# The shield bubble stops the other side's blades and shots but lets bodies through: a bubble that
# cannot be pushed, opening round an opponent's limbs, would tear the limbs from their joints.
SIDE1_SHIELD, SIDE2_SHIELD = 13, 14

# How hits topple a fighter (see skin_part): strikes on the head and torso stun the balance; a
# computer fighter struck on its knock-out part faster than KNOCK_OUT_SPEED is knocked out;
# survival attackers go down at the first fast touch of a weapon anywhere on the core.
# The knock-out part is also the part whose every new touch of the human fighter's body costs the
# human 0.028 of a bar (the hit model's rule). On the duel opponent's head those touches decided
# the duels (about two a second: heads butt, bob and fall onto the human); its upper torso touches
# the human a third less often and still stands in the way of a swing. It goes down to a real blow
# of 50 units per second: a hard swing or a special shot, not the plain bullets and arrows, which
# fly slower than that (the ranged weapons' launch speeds in their templates).
# A boss keeps the knock-out part on its head, so its touch hurts more often, and goes down only
# to the hardest blow (80): at 60 the autoplay bot beat the bosses more often than the duel
# opponents once those stopped going down to every fast shot.
KNOCK_OUT_SPEED = {"enemy": 50.0, "boss": 80.0, "survival": 16.0}
KNOCK_OUT_PART = {"enemy": "Torso1", "boss": "Head"}
SKIN_PARTS = ("Head", "Torso1", "Torso2")
HIT_SOUNDS = {f"CoupStickman{i}": f"audio/hit_body_{i}" for i in (1, 2, 3)}


# Gait and balance tuning shared by every fighter (see the report in the fighters note).
TUNING = {
    "thighRevSpeed": 400.0,    # degrees per second of the scissor gait
    "hipLimit": 70.0,          # thigh swing either side of the torso
    "neckLimit": 25.0,
    "waistLimit": 20.0,
    "puissanceJump": 0.0,      # extra head lift on the ground, added to 5.5
    "speedHuman": 6.0,         # units per second the steered body follows the aim
    # The duel opponents close in slower than the human: at 5 units per second they ran into the
    # human fighter (and their touch hurt it) a fifth more often and the duels were over sooner.
    "speedEnemy": 3.0,
    "speedBoss": 5.5,
    "barHeight": 0.22,
    "barWidth": 2.2,
}


def look(name, **kw):
    base = {
        "name": name,
        "scale": 1.0,          # overall size
        "head": 0.42,          # head radius
        "torso": [0.34, 0.7],  # each torso segment: width, length
        "limb": [0.22, 0.62],  # each limb segment: width, length
        "body": "#1F1F1F",     # limb and torso colour
        "skin": "#1F1F1F",     # head colour
        "paintable": False,    # painted in its side's colour at run time (the shop's, or the opponents')
        "massScale": 1.0,
        "costume": [],         # extra shapes: (kind, parent, offset, size, colour)
        "eyes": "#FFFFFF",
        "side": 2,
        "kind": "enemy",       # human, enemy, boss
        "label": "",
        "accessories": [],
        "costumes": False,     # wears one of the random costume patterns
    }
    base.update(kw)
    return base


LOOKS = [
    look("Stickman", side=1, kind="human", paintable=True, body="#FFEB04", skin="#FFEB04"),
    look("Robot", side=1, kind="human", body="#8A9BA8", skin="#B8C4CC", head=0.4, torso=[0.42, 0.7],
         costume=[("box", "Head", [0, 0.55], [0.08, 0.35], "#E03030"),
                  ("circle", "Head", [0, 0.75], [0.12, 0.12], "#E03030"),
                  ("box", "Torso1", [0, 0], [0.3, 0.3], "#45C8F0")]),
    look("Ninja", side=1, kind="human", body="#202840", skin="#202840", limb=[0.2, 0.66],
         costume=[("box", "Head", [0, 0.05], [0.86, 0.2], "#D02828"),
                  ("box", "Head", [-0.5, 0.1], [0.35, 0.08], "#D02828")]),
    # The ordinary opponents wear the opponents' colour of the moment, which changes after every won
    # level; bosses and survival attackers keep their own looks.
    # Their bar is shorter than the human's (0.6 of a full bar): their touch hurts the human and the
    # human's does not hurt them, and with a full bar the computer side won nine duels in ten.
    look("Enemy", paintable=True, body="#D21E1E", skin="#D21E1E", costumes=True, hp=0.6),
    look("EnemySkins", paintable=True, body="#D21E1E", skin="#D21E1E", costumes=True, hp=0.6,
         accessories=[("cap", "#2860D0"), ("glasses", "#101010")]),
    look("BossGiant", kind="boss", scale=1.45, massScale=1.6, body="#6B2B8C", skin="#6B2B8C", torso=[0.46, 0.7],
         costume=[("box", "Head", [0, 0.5], [0.7, 0.14], "#F0C020"),
                  ("box", "Head", [-0.25, 0.65], [0.12, 0.22], "#F0C020"),
                  ("box", "Head", [0, 0.68], [0.12, 0.28], "#F0C020"),
                  ("box", "Head", [0.25, 0.65], [0.12, 0.22], "#F0C020")]),
    look("BossSkeleton", kind="boss", scale=1.15, body="#E8E8E0", skin="#E8E8E0", limb=[0.14, 0.66],
         torso=[0.22, 0.72], eyes="#FF3030",
         costume=[("box", "Torso1", [0, 0.15], [0.5, 0.06], "#E8E8E0"),
                  ("box", "Torso1", [0, -0.05], [0.44, 0.06], "#E8E8E0"),
                  ("box", "Torso1", [0, -0.25], [0.38, 0.06], "#E8E8E0")]),
    look("BossKnight", kind="boss", scale=1.25, massScale=1.3, body="#5A5F66", skin="#9AA1AA", torso=[0.44, 0.7],
         costume=[("box", "Head", [0, 0.05], [0.9, 0.22], "#30343A"),
                  ("box", "Head", [0, 0.55], [0.1, 0.3], "#D02020"),
                  ("box", "Torso1", [0, 0], [0.5, 0.55], "#7A8089")]),
    look("BossBrute", kind="boss", scale=1.3, massScale=1.8, body="#2E7D32", skin="#43A047", head=0.5,
         torso=[0.6, 0.66], limb=[0.32, 0.6],
         costume=[("box", "Head", [-0.35, 0.4], [0.1, 0.3], "#F5F5DC"),
                  ("box", "Head", [0.35, 0.4], [0.1, 0.3], "#F5F5DC")]),
]


# The attackers that the survival maps throw at the player (assets/templates/fighters/survival/):
# shambling zombies for SurvivalMode, masked guards for SquidGame, bright critters for Sprunki. Their
# bars take the survival branch (a beaten attacker is a kill, not the end of the run); each carries
# one weapon of the opponents' arsenal, switched on like a boss's.
# They come in numbers, so each blow of theirs weighs less than a duel opponent's.
SURVIVAL_WEAPON_DAMAGE = 0.01


# `hp` (as for any look) is the attacker's health as a share of a full fighter's; its bar is drawn
# that much shorter.
def attacker(name, weapon, speed, hp, **kw):
    return look(name, kind="survival", weapon=weapon, speed=speed, hp=hp, **kw)


SURVIVAL_LOOKS = [
    attacker("Zombie", "Knife2", 3.6, 0.6, body="#55633A", skin="#8BC34A", eyes="#F4FF81", limb=[0.2, 0.64],
             costume=[("box", "Torso1", [0.08, -0.1], [0.22, 0.3], "#3E4A2A"),
                      ("box", "Head", [0.2, 0.3], [0.22, 0.1], "#5D8A2E")]),
    attacker("ZombieRunner", "Sword2", 4.6, 0.45, body="#6D5A48", skin="#A5B8A0", eyes="#FF5252", limb=[0.2, 0.66],
             costume=[("box", "Torso1", [-0.06, 0.12], [0.26, 0.12], "#4A3C30"),
                      ("box", "Head", [-0.18, 0.32], [0.3, 0.08], "#7E8F79")]),
    attacker("GuardCircle", "Lance2", 4.8, 0.6, body="#E8337A", skin="#1A1A1A", eyes="#1A1A1A",
             costume=[("circle", "Head", [0, 0.05], [0.42, 0.42], "#F5F5F5"),
                      ("circle", "Head", [0, 0.05], [0.3, 0.3], "#1A1A1A")]),
    attacker("GuardTriangle", "Shoot2", 4.8, 0.6, body="#E8337A", skin="#1A1A1A", eyes="#1A1A1A",
             costume=[("triangle", "Head", [0, 0.02], [0.5, -0.46], "#F5F5F5"),
                      ("triangle", "Head", [0, 0.04], [0.32, -0.28], "#1A1A1A")]),
    attacker("GuardSquare", "Katana2", 4.8, 0.6, body="#E8337A", skin="#1A1A1A", eyes="#1A1A1A",
             costume=[("box", "Head", [0, 0.05], [0.44, 0.44], "#F5F5F5"),
                      ("box", "Head", [0, 0.05], [0.32, 0.32], "#1A1A1A")]),
    attacker("SprunkiOrange", "Guitare2", 5.4, 0.5, scale=0.9, head=0.56, limb=[0.24, 0.56], body="#FF8C1A",
             skin="#FF8C1A", costume=[("box", "Head", [0, 0.62], [0.5, 0.12], "#5D3A1A")]),
    attacker("SprunkiBlue", "Yoyo2", 5.4, 0.5, scale=0.9, head=0.56, limb=[0.24, 0.56], body="#29B6F6",
             skin="#29B6F6", costume=[("circle", "Head", [0, 0.66], [0.3, 0.3], "#FFFFFF")]),
    attacker("SprunkiGreen", "IceCream2", 5.4, 0.5, scale=0.9, head=0.56, limb=[0.24, 0.56], body="#66BB6A",
             skin="#66BB6A", costume=[("box", "Head", [-0.3, 0.6], [0.1, 0.3], "#2E7D32"),
                                      ("box", "Head", [0.3, 0.6], [0.1, 0.3], "#2E7D32")]),
    attacker("SprunkiPurple", "Katana2", 5.4, 0.5, scale=0.9, head=0.56, limb=[0.24, 0.56], body="#AB47BC",
             skin="#AB47BC", costume=[("triangle", "Head", [0, 0.72], [0.4, -0.3], "#FFEB3B")]),
]


# The weapon numbers (number -> template, side-2 parts) as tools/weapongen writes them from the catalogue.
WEAPON_NUMBERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "weapongen", "weapon_numbers.json")
WEAPON_COUNT = 30  # numbers 1 to 30 fill `Weapons`, the rest `ExtraWeapons`


def read_weapon_numbers():
    with open(WEAPON_NUMBERS, encoding="utf-8") as f:
        rows = sorted(json.load(f), key=lambda row: row["number"])
    if [row["number"] for row in rows] != list(range(1, len(rows) + 1)):
        sys.exit(f"{WEAPON_NUMBERS}: the weapon numbers must run 1, 2, 3, ... without gaps")
    return rows


WEAPON_ROWS = read_weapon_numbers()
WEAPON_TEMPLATES = [row["template"] for row in WEAPON_ROWS if row["number"] <= WEAPON_COUNT]
EXTRA_WEAPON_TEMPLATES = [row["template"] for row in WEAPON_ROWS if row["number"] > WEAPON_COUNT]
# The joint of each side-2 weapon part: the attackers' overrides hook that joint to the hand.
PART_JOINTS = {row["mainPart"]: row["mainPartJoint"] for row in WEAPON_ROWS if "mainPart" in row}
WEAPON_GRIP_Y = 1.3  # where the weapon templates put the grip
BOSS_WEAPONS = {"BossGiant": ["Marteau2", "Marteau22"], "BossBrute": ["Marteau2", "Marteau22"],
                "BossKnight": ["Sword2"], "BossSkeleton": ["Sword2"]}
BOSS_JOINTED = {"Marteau2", "Sword2"}


def side_layers(fighter):
    return (SIDE1_BODY, SIDE1_WEAPON) if fighter["side"] == 1 else (SIDE2_BODY, SIDE2_WEAPON)


def rounded(value):
    if isinstance(value, list):
        return [rounded(v) for v in value]
    return round(value, 4)


SHAPES = {"box": "Box", "circle": "Circle", "capsule": "Capsule", "triangle": "Polygon"}


def sprite(shape, size, colour, order, flip=False):
    comp = {"type": "SpriteRenderer", "shape": SHAPES[shape], "size": rounded(size), "color": colour,
            "sortingOrder": order}
    if shape == "triangle":
        comp["points"] = [[-0.5, 0.5], [0.5, 0.5], [0, -0.5]]
    if flip:
        comp["flipX"] = True
    return comp


def drawn_size(shape, size):
    """A limb is drawn half its width past each end, so its round end is centred on the joint it
    shares with the next part: two parts meeting at a hinge overlap in every pose and the figure
    never shows a gap at the elbow, knee, hip or waist."""
    if shape == "circle":
        return size
    return [size[0], size[1] + size[0]]


def body_part(root, name, tag, layer, position, shape, size, colour, mass, order, extra=None, children=None):
    collider = ({"type": "CircleCollider2D", "radius": rounded(size[0] / 2)} if shape == "circle"
                else {"type": "BoxCollider2D", "size": rounded(size)})
    comps = [
        {"type": "Rigidbody2D", "mass": rounded(mass), "angularDrag": 0.05, "drag": 0.0},
        collider,
        sprite("circle" if shape == "circle" else "capsule", drawn_size(shape, size), colour, order),
    ]
    comps += extra or []
    obj = {"name": name, "tag": tag, "layer": layer, "position": rounded(position), "components": comps}
    if children:
        obj["children"] = children
    return obj


def hinge(root, connected, anchor, limits=None):
    comp = {"type": "HingeJoint2D", "connectedBody": f"{root}/{connected}", "anchor": rounded(anchor)}
    if limits is not None:
        comp["useLimits"] = True
        comp["limits"] = {"min": rounded(limits[0]), "max": rounded(limits[1])}
    return comp


def skin_part(fighter, root, part):
    """The hit model's skin on a body part: a weapon striking it stuns both torso balances (the
    fighter falls and gets up again through its balance); on a computer fighter it can knock the
    fighter out and its touch hurts the human fighter."""
    kind = fighter["kind"]
    knockable = kind in KNOCK_OUT_SPEED and (kind == "survival" or part == KNOCK_OUT_PART.get(kind))
    comp = {"type": "skinad", "Player1": fighter["side"] == 2, "changeColor": bool(fighter["paintable"])}
    comp.update(HIT_SOUNDS)
    if knockable:
        comp.update({
            "AiPart": True, "AIParent": f"{root}/{part}", "ImpactPower": KNOCK_OUT_SPEED[kind],
            "FollowPlayer1": f"{root}/Torso1", "corpsCode1": f"{root}/Torso1", "corpsCode2": f"{root}/Torso2",
            "PiedCode1": f"{root}/Foot1", "PiedCode2": f"{root}/Foot2",
            "JambeCode1": f"{root}/Thigh1", "JambeCode2": f"{root}/Thigh2",
        })
    return comp


def part_extras(fighter, root, part):
    """Components every body part carries besides its body, shape and sprite."""
    extras = []
    if part in SKIN_PARTS:
        extras.append(skin_part(fighter, root, part))
    if part != "Torso2":
        extras.append({"type": "Articulation"})  # the part hangs from a hinge
    if fighter["kind"] == "survival":
        extras.append({"type": "DistanceCorrection"})  # a reused attacker comes back in its spawn pose
    return extras


def spawn_push_out(fighter, torso_width):
    """A fighter spawned into the ground climbs out of it in its first seconds: the waist's small
    trigger only meets the ground when the fighter is buried."""
    return [{"type": "CircleCollider2D", "radius": rounded(torso_width * 0.3), "isTrigger": True},
            {"type": "PropulseurPosition"}]


def face_objects(fighter, r):
    """One object per face; the eyes and mouth are drawn shapes on the head."""
    eye = fighter["eyes"]
    dark = "#101010"
    ex, ey, es = 0.38 * r, 0.2 * r, 0.26 * r

    def eyes(kind):
        shapes = []
        for sx in (-1, 1):
            if kind == "round":
                shapes.append(("circle", [sx * ex, ey], [es, es], eye))
                shapes.append(("circle", [sx * ex, ey], [es * 0.45, es * 0.45], dark))
            elif kind == "happy":
                shapes.append(("box", [sx * ex, ey], [es, es * 0.3], eye))
            elif kind == "cross":
                shapes.append(("box", [sx * ex, ey], [es * 1.1, es * 0.25], eye, 45))
                shapes.append(("box", [sx * ex, ey], [es * 1.1, es * 0.25], eye, -45))
            elif kind == "squint":
                shapes.append(("box", [sx * ex, ey], [es, es * 0.25], eye, sx * 20))
            elif kind == "wide":
                shapes.append(("circle", [sx * ex, ey], [es * 1.3, es * 1.3], eye))
                shapes.append(("circle", [sx * ex, ey], [es * 0.35, es * 0.35], dark))
        return shapes

    def mouth(kind):
        my = -0.35 * r
        if kind == "smile":
            return [("box", [0, my], [0.5 * r, 0.1 * r], eye), ("box", [-0.28 * r, my + 0.06 * r], [0.1 * r, 0.14 * r], eye),
                    ("box", [0.28 * r, my + 0.06 * r], [0.1 * r, 0.14 * r], eye)]
        if kind == "grin":
            return [("box", [0, my], [0.7 * r, 0.26 * r], eye)]
        if kind == "frown":
            return [("box", [0, my], [0.5 * r, 0.1 * r], eye), ("box", [-0.28 * r, my - 0.06 * r], [0.1 * r, 0.14 * r], eye),
                    ("box", [0.28 * r, my - 0.06 * r], [0.1 * r, 0.14 * r], eye)]
        if kind == "flat":
            return [("box", [0, my], [0.45 * r, 0.08 * r], eye)]
        if kind == "open":
            return [("circle", [0, my], [0.32 * r, 0.32 * r], eye)]
        if kind == "wavy":
            return [("box", [-0.15 * r, my], [0.2 * r, 0.08 * r], eye, 25), ("box", [0.15 * r, my], [0.2 * r, 0.08 * r], eye, -25)]
        return []

    faces = [
        ("Neutral", "NeutralA", "round", "flat"),
        ("Neutral", "NeutralB", "round", "smile"),
        ("Win", "Win", "happy", "grin"),
        ("Lose", "Lose", "cross", "frown"),
        ("LowHealth", "LowHealthA", "squint", "wavy"),
        ("LowHealth", "LowHealthB", "squint", "frown"),
        ("Damage", "DamageA", "cross", "open"),
        ("Damage", "DamageB", "wide", "open"),
    ]
    objects, table = [], {}
    for state, name, eye_kind, mouth_kind in faces:
        parts = []
        for i, shape in enumerate(eyes(eye_kind) + mouth(mouth_kind)):
            kind, offset, size, colour = shape[:4]
            part = {"name": f"{name}{i}", "position": rounded(offset + [-0.01]),
                    "components": [sprite(kind, size, colour, 20)]}
            if len(shape) > 4:
                part["rotation"] = shape[4]
            parts.append(part)
        objects.append({"name": name, "active": False, "children": parts})
        table.setdefault(state, []).append(name)
    return objects, table


def nose_object(fighter, root, r):
    """A small nose on the side of the face the fighter aims at; mirroring the sprite swings it to
    the other side. It is shown exactly while the head is."""
    nose = sprite("triangle", [1, 1], "#10101099", 19)
    nose["points"] = rounded([[0.55 * r, -0.02 * r], [0.8 * r, -0.16 * r], [0.55 * r, -0.3 * r]])
    return {"name": "Nose", "position": [0.0, 0.0, -0.01],
            "components": [nose, {"type": "SkinOrientation", "dir": f"{root}/Torso1", "orientation": 1.0},
                           {"type": "CopieSprite", "SpriteCopie": f"{root}/Head"}]}


def costume_objects(fighter, root, limb_positions):
    objects = {}
    for i, (kind, parent, offset, size, colour) in enumerate(fighter["costume"]):
        # A costume piece is worn: it is shown exactly while the part it sits on is.
        objects.setdefault(parent, []).append({
            "name": f"Costume{i}", "position": rounded(offset + [-0.02]),
            "components": [sprite(kind if kind in SHAPES else "box", size, colour, 15),
                           {"type": "CopieSprite", "SpriteCopie": f"{root}/{parent}"}]})
    return objects


def accessory_objects(fighter, r):
    result = []
    for i, (kind, colour) in enumerate(fighter["accessories"]):
        if kind == "cap":
            shapes = [("box", [0, 0.75 * r], [1.9 * r, 0.45 * r]), ("box", [0.75 * r, 0.55 * r], [0.9 * r, 0.14 * r])]
        else:
            shapes = [("box", [-0.38 * r, 0.2 * r], [0.5 * r, 0.3 * r]), ("box", [0.38 * r, 0.2 * r], [0.5 * r, 0.3 * r]),
                      ("box", [0, 0.25 * r], [0.4 * r, 0.08 * r])]
        # Side-2 accessories: the weapon chooser shows the one numbered as the opponents'
        # accessory (0, the cap) and leaves the others as the template has them.
        result.append({
            "name": f"Accessory{i}", "position": [0, 0, -0.03], "active": i != 0,
            "components": [{"type": "SkinRouge", "num": i, "UnlockNum": i, "Accessible": True},
                           {"type": "skinFlipper"}],
            "children": [{"name": f"Accessory{i}Part{j}", "position": rounded(off + [0]),
                          "components": [sprite("box", size, colour, 18)]} for j, (_, off, size) in enumerate(shapes)]})
    return result


# The head accessories the shop sells (its skin cards, numbered as in the shop's table): the
# shop draws each on a head 92 units across centred at (0, -10); the player's fighters wear the
# same parts scaled to their own head. The player's start shows the one whose number is chosen.
SHOP_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates", "shop")
SHOP_HEAD_RADIUS, SHOP_HEAD_Y = 46.0, -10.0
ACCESSORY_ORDER = 22  # above the faces (20), below the health bar (30)


def shop_skins():
    sys.dont_write_bytecode = True  # nothing but content goes into the content folder
    sys.path.insert(0, os.path.normpath(SHOP_DIR))
    try:
        import shopgen
    finally:
        sys.path.pop(0)
    return shopgen.SKIN_PICTURES


def player_accessory_objects(r):
    k = r / SHOP_HEAD_RADIUS
    objects = []
    for number, (title, parts) in sorted(shop_skins().items()):
        children = []
        for i, p in enumerate(parts):
            comp = {"type": "SpriteRenderer", "shape": p["shape"], "size": rounded([p["w"] * k, p["h"] * k]),
                    "color": p["color"], "sortingOrder": ACCESSORY_ORDER + min(i, 7)}
            if p["shape"] == "RoundedBox":
                radius = p["radius"] if p["radius"] is not None else min(p["w"], p["h"]) * 0.3
                comp["cornerRadius"] = rounded(radius * k)
            if p["outline"]:
                comp["outlineColor"] = p["outline"]
                comp["outlineWidth"] = rounded(p["width"] * k)
            part = {"name": f"Part{i}", "position": rounded([p["x"] * k, (p["y"] - SHOP_HEAD_Y) * k, -0.001 * i]),
                    "components": [comp]}
            if p["rot"]:
                part["rotation"] = p["rot"]
            children.append(part)
        objects.append({"name": title.replace(" ", ""), "active": False, "position": [0, 0, -0.03],
                        "components": [{"type": "SkinBleu", "num": number}, {"type": "skinFlipper"}],
                        "children": children})
    return objects


# Random costumes: each opponent puts on one pattern (tools/costumegen draws them) over its
# body parts when it starts; the "spots" look also casts a soft shadow. The head keeps its face.
COSTUME_LOOKS = ["plain", "stripes", "spots", "zigzag"]
COSTUME_SHADOWS = [0, 0, 1, 0]
COSTUME_PARTS = [("Head", "Head"), ("Torso1", "Torso1"), ("Torso2", "Torso2"), ("Hand1", "Hand1"),
                 ("Hand2", "Hand2"), ("Arm1", "Arm1"), ("Arm2", "Arm2"), ("Tigh1", "Thigh1"), ("Tigh2", "Thigh2"),
                 ("Foot1", "Foot1"), ("Foot2", "Foot2")]
COSTUME_RENDERER_FIELDS = ["HeadSprite", "Torso1Sprite", "Torso2Sprtie", "Hand1Sprite", "Hand2Sprte", "Arm1Sprite",
                           "Arm2Sprite", "Tigh1Sprite", "Tigh2Sprite", "Foot1Sprite", "Foot2Sprite"]


def dress_in_costumes(root, parts):
    by_name = {part["name"]: part for part in parts}
    for _, name in COSTUME_PARTS:
        part = by_name[name]
        size = next(c["size"] for c in part["components"] if c["type"] == "SpriteRenderer")
        order = next(c["sortingOrder"] for c in part["components"] if c["type"] == "SpriteRenderer")
        inner = rounded([size[0] * 0.7, size[1] * 0.8])
        part.setdefault("children", []).extend([
            {"name": "CostumeShadow", "position": [0.05, -0.05, 0.01],
             "components": [{"type": "SpriteRenderer", "shape": "Image", "size": inner, "color": "#00000040",
                             "sortingOrder": 0}]},
            {"name": "Costume", "position": [0, 0, -0.005],
             "components": [{"type": "SpriteRenderer", "shape": "Image", "size": inner, "color": "#00000059",
                             "sortingOrder": order}]},
        ])
    images = [f"images/costumes/{look}" for look in COSTUME_LOOKS]
    component = {"type": "RandomSprite", "ShadowsOn": COSTUME_SHADOWS,
                 "Shadows": [f"{root}/{name}/CostumeShadow" for _, name in COSTUME_PARTS]}
    for (field, name), renderer in zip(COSTUME_PARTS, COSTUME_RENDERER_FIELDS):
        component[field] = ["images/costumes/plain"] * len(images) if name == "Head" else images
        component[renderer] = f"{root}/{name}/Costume"
    return component


# An opponent out of the camera's view shows an arrow on the screen, pointing towards it.
def off_screen_arrow(fighter):
    if fighter["side"] != 2:
        return []
    return [{"type": "EnemyIndicator", "indicatorTemplate": "templates/ui/EnemyArrow"}]


def fighter_template(fighter):
    root = fighter["name"]
    s = fighter["scale"]
    body_layer, _ = side_layers(fighter)
    r = fighter["head"] * s
    tw, tl = fighter["torso"][0] * s, fighter["torso"][1] * s
    lw, ll = fighter["limb"][0] * s, fighter["limb"][1] * s
    m = fighter["massScale"] * s * s
    colour, skin = fighter["body"], fighter["skin"]

    foot_y = ll / 2
    thigh_y = ll + ll / 2
    hip_y = 2 * ll
    torso2_y = hip_y - 0.05 * s + tl / 2
    torso1_y = torso2_y + tl
    shoulder_y = torso1_y + tl / 2 - 0.05 * s
    head_y = torso1_y + tl / 2 + r * 0.9
    arm_y = shoulder_y - ll / 2
    hand_y = shoulder_y - ll - ll / 2
    half = ll / 2

    human = fighter["kind"] == "human"
    boss = fighter["kind"] == "boss"
    survivor = fighter["kind"] == "survival"
    speed = TUNING["speedHuman"] if human else TUNING["speedBoss"] if boss else TUNING["speedEnemy"]
    if survivor:
        speed = fighter["speed"]

    faces, face_table = face_objects(fighter, r)
    costume = costume_objects(fighter, root, None)
    head_children = ([{"name": "Faces", "components": [{"type": "FlipSprite"}], "children": faces},
                      nose_object(fighter, root, r)]
                     + costume.get("Head", []) + accessory_objects(fighter, r))
    if fighter["kind"] == "human":
        head_children.append({"name": "Accessories", "children": player_accessory_objects(r)})

    steering = {
        "type": "PlayerDirection", "speed": speed, "rb": f"{root}/Torso1",
        "PlayerOneOrTwo": fighter["side"] == 2, "IsHuman": human or boss,
        "RelativeCorpsPoint": f"{root}/Torso2", "Shield": f"{root}/Shield",
        "AbilityBarre": f"{root}/HUD/AbilityBar",
        "PowerJump": "audio/power_jump", "PowerBlock": "audio/shield",
    }
    parts = [
        body_part(root, "Head", "tete", body_layer, [0, head_y], "circle", [2 * r, 2 * r], skin, 1.0 * m, 5,
                  [hinge(root, "Torso1", [0, -r * 0.9], [-TUNING["neckLimit"], TUNING["neckLimit"]])],
                  head_children),
        body_part(root, "Torso1", "pointfaible", body_layer, [0, torso1_y], "box", [tw, tl], colour, 1.5 * m, 3,
                  [hinge(root, "Torso2", [0, -tl / 2], [-TUNING["waistLimit"], TUNING["waistLimit"]]),
                   {"type": "Equilibre"}, steering] + off_screen_arrow(fighter), costume.get("Torso1", [])),
        body_part(root, "Torso2", "pointfaible", body_layer, [0, torso2_y], "box", [tw, tl], colour, 1.5 * m, 3,
                  [{"type": "Equilibre"}]),
    ]
    for i in (1, 2):
        other = 2 if i == 1 else 1
        parts += [
            body_part(root, f"Thigh{i}", "membre", body_layer, [0, thigh_y], "box", [lw, ll], colour, 1.0 * m, 2 + i,
                      [hinge(root, "Torso2", [0, half], [-TUNING["hipLimit"], TUNING["hipLimit"]]),
                       {"type": "Jambe", "jambe2": f"{root}/Thigh{other}", "rb": f"{root}/Thigh{i}",
                        "state": i, "DirectionBras": f"{root}/Torso1", "revSpeed": TUNING["thighRevSpeed"],
                        "droitier": i == 1, "pied": f"{root}/Foot{i}"}]),
            body_part(root, f"Foot{i}", "membre", body_layer, [0, foot_y], "box", [lw, ll], colour, 1.0 * m, 2 + i,
                      [hinge(root, f"Thigh{i}", [0, half], [-40, 0] if i == 1 else [0, 40]),
                       {"type": "Pied", "jump": [0, 0], "puissanceJump": TUNING["puissanceJump"],
                        "IsPlayer": human}]),
            body_part(root, f"Arm{i}", "membre", body_layer, [0, arm_y], "box", [lw * 0.9, ll], colour, 0.5 * m,
                      4 if i == 1 else 1, [hinge(root, "Torso1", [0, half])]),
            body_part(root, f"Hand{i}", "membre", body_layer, [0, hand_y], "box", [lw * 0.9, ll], colour, 0.5 * m,
                      4 if i == 1 else 1, [hinge(root, f"Arm{i}", [0, half])]),
        ]
    for part in parts:
        part["components"] += part_extras(fighter, root, part["name"])
        if part["name"] == "Torso2":
            part["components"] += spawn_push_out(fighter, tw)

    # A painted fighter's visible parts are its skin parts: the human's in the colour chosen in the
    # shop, the ordinary opponents' in the opponents' colour.
    if fighter["paintable"]:
        for part in parts:
            if any(c["type"] == "skinad" for c in part["components"]):
                continue  # the hit model's skin already paints this part
            part["components"].append({"type": "skinad", "Player1": fighter["side"] == 2, "changeColor": True})
    costume_dresser = [dress_in_costumes(root, parts)] if fighter["costumes"] else []
    bar = TUNING["barWidth"] * max(1.0, s * 0.8)
    side_colour = "#2F7BFF" if fighter["side"] == 1 else "#FF3B3B"
    hud = {
        "name": "HUD", "position": [0, head_y + 1.2 * s, -0.5],
        "components": [{"type": "suiveur", "Joueur": f"{root}/Head", "delay": 1.1 * s + 0.3, "speed": 12.0}],
        "children": [
            {"name": "HealthFrame", "scale": [bar, TUNING["barHeight"]], "children": [
                {"name": "RedBar", "position": [0, 0, 0.01],
                 "components": [sprite("box", [1, 1], "#B71C1C", 30)]},
                {"name": "GreenBar", "components": [
                    sprite("box", [1, 1], "#43D047", 31),
                    {"type": "barre", "RedBar": f"{root}/HUD/HealthFrame/RedBar", "playerOne": fighter["side"] == 2,
                     "SurvivalModeOff": not survivor}]},
            ]},
            {"name": "Label", "position": [0, 0.45],
             "components": [{"type": "TextRenderer", "text": fighter["label"], "characterSize": 0.5, "color": "#FFFFFF",
                             "sortingOrder": 32}]},
            {"name": "HeaderIcon", "position": [0, 0.95],
             "components": [sprite("triangle", [0.45, 0.35], side_colour, 32)]},
            {"name": "AbilityBar", "position": [0, -0.35], "scale": [0, 0, 0],
             "components": [{"type": "SpriteRenderer", "shape": "Box", "size": [1, 1], "color": "#00000000",
                             "sortingOrder": 33}]},
        ],
    }
    hp = fighter.get("hp", 1.0)
    if hp != 1.0:
        frame = hud["children"][0]["children"]
        frame[0]["position"] = rounded([hp * 0.5 - 0.5, 0, 0.01])
        frame[0]["scale"] = rounded([hp, 1])
        frame[1]["components"][1].update({"Hp": hp, "HpMemo": hp})
    shield = {
        "name": "Shield", "active": False, "layer": SIDE1_SHIELD if fighter["side"] == 1 else SIDE2_SHIELD, "position": [0, torso2_y],
        "scale": [0.5, 0.5, 0.5],
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.5},
            sprite("circle", [1, 1], "#66CCFF55", 40),
            {"type": "BouclierAbility", "sizeMax": 6.0, "growFactor": 0.5, "OriginalSize": 6.0},
            {"type": "DestroyInTime", "timeToDesactive": 140},
        ],
    }

    player_kind = "Player1" if human else "Player2" if boss or survivor else "Player"
    registry = {"type": player_kind, "playerDirection": f"{root}/Torso1",
                "healthBar": f"{root}/HUD/HealthFrame/GreenBar",
                "playerCountDisplay": f"{root}/HUD/Label", "playerHeaderIcon": f"{root}/HUD/HeaderIcon"}
    for name in ("Head", "Hand1", "Hand2", "Arm1", "Arm2", "Foot1", "Foot2", "Torso1", "Torso2", "Thigh1", "Thigh2"):
        registry[name] = f"{root}/{name}"
    face_controller = {
        "type": "CustomExpressionPlayer" if fighter["side"] == 1 else "CustomExpressionEnemy",
        "isEnemy": fighter["side"] == 2,
        "expressions": [{"state": state, "expressions": [f"{root}/Head/Faces/{n}" for n in names]}
                        for state, names in face_table.items()],
    }
    # Weapons (the weapons helper's tools/weapongen writes these templates): the human's lists by
    # weapon number, the opponents' weapon set switched on by number, the bosses' own weapon.
    children_extra = []
    if human:
        registry["Weapons"] = list(WEAPON_TEMPLATES)
        registry["ExtraWeapons"] = list(EXTRA_WEAPON_TEMPLATES)
    else:
        grip_offset = rounded(hand_y - ll / 2 - WEAPON_GRIP_Y)
        children_extra.append({"template": "templates/weapons/EnemyArsenal", "name": "Arsenal",
                               "position": [0, grip_offset]})
        if boss or survivor:
            boss_weapon = [fighter["weapon"]] if survivor else BOSS_WEAPONS.get(root, ["Sword2"])
            registry["weaponsToActive"] = [f"{root}/Arsenal/{part}" for part in boss_weapon]
            children_extra[-1]["overrides"] = {
                part: {PART_JOINTS.get(part, "HingeJoint2D"): {"connectedBody": f"{root}/Hand1"}} for part in boss_weapon
                if part in BOSS_JOINTED or survivor}
            if survivor:
                children_extra[-1]["overrides"][fighter["weapon"]]["CollisionWeapon"] = {
                    "DAMAGE": SURVIVAL_WEAPON_DAMAGE}
    return {"objects": [{
        "name": root, "tag": "Player1" if human else "red",
        "components": [registry, {"type": "CustomPlayerDeathEffect"}, face_controller]
        + ([{"type": "SurvivalAttacker"}] if survivor else []) + costume_dresser,
        "children": parts + [hud, shield] + children_extra,
    }]}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    out = os.path.join(assets, "templates", "fighters")
    os.makedirs(out, exist_ok=True)
    os.makedirs(os.path.join(out, "survival"), exist_ok=True)
    for fighter in LOOKS + SURVIVAL_LOOKS:
        folder = os.path.join(out, "survival") if fighter["kind"] == "survival" else out
        path = os.path.join(folder, fighter["name"] + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(fighter_template(fighter), f, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main()

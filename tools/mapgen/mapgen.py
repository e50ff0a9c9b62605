#!/usr/bin/env python3
"""Writes the generated parts of the maps: the element templates the survival course generator
lays out (assets/templates/maps/course/*.json), the hopping zombie head, the course map itself
(assets/templates/maps/SurvivalMeadow.json, edited in place) and the boss decorations of the
duel maps (a hidden set of three per map; one shows per boss level).

    python3 tools/mapgen/mapgen.py [assets dir]
"""
import json
import os
import sys

GROUND_LAYER = 10
SIDE2_BODY = 11
STAIR_WIDTH = 17.66     # one ground element; the generator steps its cursor by this
STAIR_TOP = 3.0         # the flat blocks' top above the ground line
ROW_Y = 1.5             # the generator's ground-row height: element origins sit here
COURSE_END = 262.0      # the right wall, past the generator's last element at x = 240

EARTH, EARTH_DARK, GRASS = "#6B4F2A", "#2F2412", "#2ECC71"
PLATFORM, PLATFORM_DARK = "#8E6B3D", "#3A2A14"
PAD, PAD_DARK = "#FF3DA5", "#6B0F45"


def sprite(shape, size, colour, outline=None, order=2, **extra):
    s = {"type": "SpriteRenderer", "shape": shape, "size": size, "color": colour,
         "sortingLayer": "Default", "sortingOrder": order}
    if outline:
        s.update({"outlineColor": outline, "outlineWidth": 0.12})
    s.update(extra)
    return s


def block(name, x, y, w, h, colour, outline, tag="sol", grass=True):
    obj = {"name": name, "tag": tag, "layer": GROUND_LAYER, "position": [x, y],
           "components": [{"type": "BoxCollider2D", "size": [w, h], "friction": 0.6},
                          sprite("Box", [w, h], colour, outline)]}
    if grass:
        obj["children"] = [{"name": "Grass", "position": [0, h / 2 - 0.1, -0.1],
                            "components": [sprite("Box", [w, 0.3], GRASS, order=3)]}]
    return obj


def stairs(name, rising):
    # Three steps climbing to the flat blocks' height, drawn from the ground line up; the
    # template's origin is the generator's row height.
    steps = []
    width = STAIR_WIDTH / 3
    for i in range(3):
        top = STAIR_TOP * (i + 1) / 3 if rising else STAIR_TOP * (3 - i) / 3
        x = -STAIR_WIDTH / 2 + width * (i + 0.5)
        steps.append(block(f"Step{i}", x, top / 2 - ROW_Y, width + 0.02, top, EARTH, EARTH_DARK))
    return {"objects": [{"name": name, "children": steps}]}


def flat():
    return {"objects": [{"name": "StairsFlat", "children": [
        block("Top", 0, STAIR_TOP / 2 - ROW_Y, STAIR_WIDTH + 0.02, STAIR_TOP, EARTH, EARTH_DARK)]}]}


def launch_pad():
    # The generator turns pads a quarter turn, so the pad is drawn standing: after the turn its
    # long side lies flat and its local +x points up. The "rebond" tag makes feet bounce high.
    return {"objects": [{"name": "LaunchPad", "children": [
        {"name": "Spring", "tag": "rebond", "layer": GROUND_LAYER, "position": [STAIR_TOP - ROW_Y + 0.25, 0],
         "components": [{"type": "BoxCollider2D", "size": [0.5, 3.2], "friction": 0.6},
                        sprite("RoundedBox", [0.5, 3.2], PAD, PAD_DARK, order=4, cornerRadius=0.2)]},
        {"name": "Arrow", "position": [STAIR_TOP - ROW_Y + 1.0, 0, -0.1],
         "components": [sprite("Polygon", [0.8, 1.2], "#FFFFFF", order=5,
                               points=[[-0.4, -0.6], [-0.4, 0.6], [0.4, 0.0]])]}]}]}


def floating_platform():
    # Its top sits where launch pads of the same row stand (row height + 1.5).
    return {"objects": [{"name": "FloatingPlatform", "children": [
        block("Deck", 0, 1.0, 12, 1.0, PLATFORM, PLATFORM_DARK),
        {"name": "Shadow", "position": [0, 0.2, 0.1],
         "components": [sprite("Box", [11, 0.5], "#00000040", order=1)]}]}]}


def zombie():
    # The simple attacker: a zombie head that hops at the player and dies on its first contact.
    return {"objects": [{
        "name": "ZombieHead", "tag": "red", "layer": SIDE2_BODY,
        "components": [
            {"type": "Rigidbody2D", "mass": 0.6, "gravityScale": 1.0, "angularDrag": 2.0},
            {"type": "CircleCollider2D", "radius": 0.55, "friction": 0.4},
            sprite("Circle", [1.1, 1.1], "#7FB069", "#2D4A22", order=6),
            {"type": "PlayerDirection", "AiMaster": True, "IsHuman": False, "speed": 3.0, "rb": "ZombieHead"},
            {"type": "Pied", "rg": "ZombieHead", "rgPied": "ZombieHead", "DirectionJoueur": "ZombieHead"},
            {"type": "Ai_HP", "MouvementAi": "ZombieHead", "rb": "ZombieHead", "yeuxNormal": "ZombieHead/Eyes",
             "yeuxMort": "ZombieHead/DeadEyes"},
        ],
        "children": [
            {"name": "Eyes", "position": [0.18, 0.1, -0.1], "components": [
                sprite("Circle", [0.3, 0.3], "#FFF36B", "#000000", order=7)]},
            {"name": "Jaw", "position": [0.15, -0.28, -0.1], "components": [
                sprite("Box", [0.5, 0.12], "#2D4A22", order=7)]},
            {"name": "DeadEyes", "active": False, "position": [0.18, 0.1, -0.1], "rotation": 45, "components": [
                sprite("Box", [0.34, 0.08], "#000000", order=7)]},
        ]}]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def course_map(assets):
    path = os.path.join(assets, "templates/maps/SurvivalMeadow.json")
    with open(path) as f:
        data = json.load(f)
    root = data["objects"][0]
    kids = {c["name"]: c for c in root["children"]}
    left = -41.0
    width = COURSE_END - left
    centre = (COURSE_END + left) / 2
    for name, h in (("Ground", 2), ("Grass", 0.35)):
        for comp in kids[name]["components"]:
            comp["size"] = [width + 2, h]
        kids[name]["position"][0] = centre
    kids["WallRight"]["position"][0] = COURSE_END
    backdrop = kids["Backdrop"]["children"]
    backdrop[:] = [c for c in backdrop if not c["name"].startswith("Far")]
    floor = next(c for c in backdrop if c["name"] == "Floor")
    floor["components"][0]["size"][0] = width + 60
    floor["position"][0] = centre
    # The hills and clouds of the first screen repeat along the course.
    scenery = [c for c in backdrop if c["name"].startswith(("Hill", "Cloud"))]
    for repeat in range(1, 4):
        for piece in scenery:
            copy = json.loads(json.dumps(piece))
            copy["name"] = f"Far{repeat}{piece['name']}"
            copy["position"][0] += 84 * repeat
            backdrop.append(copy)
    # The course climbs to the third platform row, so its roof and out-of-bounds zones span the
    # whole course and sit above that row's launch pads.
    roof_y = 58.0
    if "Ceiling" in kids:
        kids["Ceiling"]["position"] = [centre, roof_y]
        for comp in kids["Ceiling"]["components"]:
            comp["size"] = [width + 2, 2]
    zones = {c["name"]: c for c in kids.get("OutOfBounds", {}).get("children", [])}
    for name, pos, size in (("Below", [centre, -10.0], [width + 40, 10]), ("Above", [centre, roof_y + 9], [width + 40, 10]),
                            ("BeyondLeft", [left - 9, roof_y / 2], [14, roof_y + 30]),
                            ("BeyondRight", [COURSE_END + 9, roof_y / 2], [14, roof_y + 30])):
        if name in zones:
            zones[name]["position"] = pos
            for comp in zones[name]["components"]:
                if "size" in comp:
                    comp["size"] = size
    for wall in ("WallRight", "WallLeft"):
        kids[wall]["position"][1] = roof_y / 2
        for comp in kids[wall]["components"]:
            comp["size"] = [2, roof_y + 2]
    root["children"] = [c for c in root["children"] if c["name"] != "Course"]
    root["children"].insert(3, {"name": "Course", "components": [{
        "type": "SurvivorMapGeneration",
        "EscalierMonte": "templates/maps/course/StairsUp",
        "EscalierDescend": "templates/maps/course/StairsDown",
        "EscalierStable": "templates/maps/course/StairsFlat",
        "Propulseur": "templates/maps/course/LaunchPad",
        "Plateform": "templates/maps/course/FloatingPlatform"}]})
    spawners = [
        ("ZombiesLeft", "templates/fighters/survival/Zombie", 3, 8, -34, -16),
        ("ZombiesRight", "templates/fighters/survival/ZombieRunner", 9, 12, 16, 34),
        ("HeadsNear", "templates/fighters/survival/ZombieHead", 6, 7, -30, 30),
        ("HeadsFar", "templates/fighters/survival/ZombieHead", 12, 9, 60, 150),
        ("HeadsEnd", "templates/fighters/survival/ZombieHead", 18, 9, 150, 235),
        ("RunnersEnd", "templates/fighters/survival/ZombieRunner", 24, 14, 190, 235),
    ]
    attackers = kids["Attackers"]
    attackers["children"] = [{"name": n, "position": [0, 0], "components": [{
        "type": "Createrrain", "bloc": bloc, "TimeDepartBloc": start, "fireTime": every,
        "MinPosition": lo, "MaxPosition": hi, "hauteurObjectmin": 6, "hauteurObjectmax": 9}]}
        for n, bloc, start, every, lo, hi in spawners]
    hud = kids["SurvivalHud"]
    hud["children"] = [c for c in hud["children"] if c["name"] != "Clock"]
    hud["children"].append({"name": "Clock", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -140], "sizeDelta": [300, 44]},
        {"type": "UIText", "text": "", "fontSize": 30, "bold": True, "color": "#FFFFFF"},
        {"type": "TimerText", "startingText": "WAVE ", "totalTime": 60, "timeText": "SurvivalMeadow/SurvivalHud/Clock"}]})
    write(path, data)


DUEL_MAPS = ["DuelMeadow", "DuelDesert", "DuelSnow", "hazards/DuelStation"]


def backdrop_piece(name, x, y, shape, size, colour, order=6, **extra):
    return {"name": name, "position": [x, y, 1.5],
            "components": [dict(sprite(shape, size, colour, order=order, **extra), sortingLayer="Background")]}


# The boss decorations stand inside the 1v1's fixed camera view (about 19.5 units either side of
# the middle at 16:9, 14.5 at 4:3), between the side platforms and the screen's edges: at the walls
# they were never seen.
def banners():
    parts = []
    for side in (-1, 1):
        x = 18 * side
        parts.append(backdrop_piece(f"Pole{side}", x, 3, "Box", [0.25, 6], "#3B2A1A"))
        parts.append(backdrop_piece(f"Flag{side}", x - 1.1 * side, 4.8, "Polygon", [2, 2.2], "#8E2B2B", order=7,
                                    points=[[-1.0, 1.1], [1.0, 1.1], [1.0, -1.1], [0, -0.4], [-1.0, -1.1]]))
        parts.append(backdrop_piece(f"Crest{side}", x - 1.1 * side, 5.1, "Circle", [0.8, 0.8], "#C9A23A", order=8))
    return parts


def braziers():
    parts = []
    for i, x in enumerate((-16.5, -13.5, 13.5, 16.5)):
        parts.append(backdrop_piece(f"Post{i}", x, 1.6, "Box", [0.5, 3.2], "#4E4E4E"))
        parts.append(backdrop_piece(f"Bowl{i}", x, 3.4, "RoundedBox", [1.6, 0.6], "#2B2B2B", order=7, cornerRadius=0.2))
        parts.append(backdrop_piece(f"Flame{i}", x, 4.3, "Circle", [1.1, 1.5], "#FF7A1A", order=8))
        parts.append(backdrop_piece(f"Core{i}", x, 4.1, "Circle", [0.6, 0.8], "#FFE066", order=9))
    return parts


def skull_piles():
    parts = []
    for side in (-1, 1):
        for i, (dx, dy) in enumerate(((0, 0.6), (1.1, 0.6), (0.55, 1.5))):
            x = 14 * side + dx * side
            parts.append(backdrop_piece(f"Skull{side}{i}", x, dy, "Circle", [1.0, 0.9], "#EDE6D6", order=7))
            parts.append(backdrop_piece(f"Eye{side}{i}", x + 0.18 * side, dy + 0.05, "Circle", [0.25, 0.25],
                                        "#1A1A1A", order=8))
    return parts


def decorate_duel_map(assets, name):
    path = os.path.join(assets, f"templates/maps/{name}.json")
    with open(path) as f:
        data = json.load(f)
    root = data["objects"][0]
    root_name = root["name"]
    root["children"] = [c for c in root["children"] if c["name"] != "BossDecorations"]
    sets = [("Banners", banners()), ("Braziers", braziers()), ("SkullPiles", skull_piles())]
    root["children"].append({"name": "BossDecorations", "children": [
        {"name": n, "active": False, "children": parts} for n, parts in sets]})
    comps = [c for c in root.get("components", []) if c["type"] != "BossLevelPropManager"]
    comps.append({"type": "BossLevelPropManager",
                  "props": [f"{root_name}/BossDecorations/{n}" for n, _ in sets]})
    root["components"] = comps
    write(path, data)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../assets")
    course = os.path.join(assets, "templates/maps/course")
    write(os.path.join(course, "StairsUp.json"), stairs("StairsUp", True))
    write(os.path.join(course, "StairsDown.json"), stairs("StairsDown", False))
    write(os.path.join(course, "StairsFlat.json"), flat())
    write(os.path.join(course, "LaunchPad.json"), launch_pad())
    write(os.path.join(course, "FloatingPlatform.json"), floating_platform())
    write(os.path.join(assets, "templates/fighters/survival/ZombieHead.json"), zombie())
    course_map(assets)
    for name in DUEL_MAPS:
        decorate_duel_map(assets, name)


if __name__ == "__main__":
    main()

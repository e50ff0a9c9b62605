#!/usr/bin/env python3
"""Writes the weapon templates (assets/templates/weapons/*.json) from one table of looks.

The numbers and classes come from src/weapons/WeaponCatalog.cpp (a test checks that the files
agree with it). It also writes tools/weapongen/weapon_numbers.json, the numbers -> templates table that
tools/fightergen reads. Run it after changing a look and commit the JSON it writes:

    python3 tools/weapongen/weapongen.py [assets dir]
"""
import json
import os
import sys

SIDE1_WEAPON, SIDE2_WEAPON = 9, 12
# The weapon numbers as the other generators read them (tools/fightergen).
# WEAPONGEN_NUMBER_TABLE sends the table elsewhere, so a check can rerun the generator without
# touching the checked-in table.
NUMBER_TABLE = os.environ.get("WEAPONGEN_NUMBER_TABLE") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "weapon_numbers.json")
# Where the weapon hand ends on the standard fighter; the mount moves weapons to the real hand.
GRIP = [0, 1.3]

HITS = {"CoupArme": "audio/hit_weapon_1", "CoupArme2": "audio/hit_weapon_2", "CoupArme3": "audio/hit_weapon_3",
        "CoupStickman1": "audio/hit_body_1", "CoupStickman2": "audio/hit_body_2", "CoupStickman3": "audio/hit_body_3"}

# number, template (under templates/weapons/), class, side-2 parts, look: (blade length, blade width,
# colour, head size or None, mass). A template in a subfolder (melee/, random/, ranged/) is a weapon
# made by hand: this tool writes no file for it and puts its opponent template into the arsenal; the
# look only serves the weapons this tool still writes.
CATALOG = [
    (1, "Sword", "Sword", ["Sword2"], (2.6, 0.16, "#D8E0EA", None, 0.3)),
    (2, "Hammer", "Hammer", ["Marteau22", "Marteau2"], (2.0, 0.14, "#8D6E63", (0.95, 0.6), 1.6)),
    (3, "GrapplingHook", "grappin", ["Grappin2", "Grappin22"], (1.4, 0.12, "#9E9E9E", (0.4, 0.25), 0.4)),
    (4, "ranged/Gun", "Gun", ["Shoot2"], (0.9, 0.3, "#424242", None, 0.4)),
    (5, "random/Guitar", "Guitarre", ["Guitare2"], (1.8, 0.18, "#A0522D", (0.8, 0.9), 0.7)),
    (6, "melee/Knife", "Knife", ["Knife2"], (1.0, 0.14, "#CFD8DC", None, 0.2)),
    (7, "ranged/Bow", "Arc", ["Arc2"], (1.8, 0.1, "#8D6E63", None, 0.3)),
    (8, "ranged/Boomerang", "Boomerang", ["Boot2"], (1.1, 0.22, "#FF8F00", None, 0.3)),
    (9, "melee/RocketGloves", "Gauntlet", ["Punch22", "Punch2"], (0.5, 0.5, "#E53935", None, 0.5)),
    (10, "ranged/IceCream", "IceCream", ["IceCream2"], (1.0, 0.3, "#F8BBD0", (0.6, 0.6), 0.3)),
    (11, "random/IronHand", "IronHand", ["IronHand2"], (0.8, 0.55, "#78909C", None, 0.9)),
    (12, "melee/Yoyo", "Yoyo", ["Yoyo2"], (1.6, 0.04, "#EEEEEE", (0.6, 0.6), 0.4)),
    (13, "random/Wand", "Baguette", ["Baguette22", "Baguette2"], (1.5, 0.1, "#5D4037", (0.25, 0.25), 0.2)),
    (14, "melee/Katana", "katana", ["Katana2"], (2.8, 0.12, "#ECEFF1", None, 0.3)),
    (15, "ranged/BombThrower", "bomb", ["Bomb2"], (0.9, 0.5, "#212121", None, 0.6)),
    (16, "ranged/PortalGun", "PortalGun", ["PortalGun2"], (1.0, 0.35, "#7E57C2", None, 0.5)),
    (17, "melee/Scythe", "Faux", ["Faux2"], (2.8, 0.12, "#6D4C41", (1.1, 0.2), 0.6)),
    (18, "melee/Saw", "SCi", ["Scie2", "Scie22"], (2.0, 0.5, "#B0BEC5", None, 0.8)),
    (19, "melee/Axe", "Hache", ["Hache2"], (2.2, 0.14, "#795548", (0.8, 0.7), 1.1)),
    (20, "melee/Lance", "Lance", ["Lance2"], (3.4, 0.12, "#A1887F", (0.3, 0.5), 0.6)),
    (21, "ranged/Sniper", "Sniper", ["Sniper2"], (1.9, 0.2, "#37474F", None, 0.6)),
    (22, "melee/Shield", "Bouclier", ["Bouclier2"], (1.4, 0.9, "#1565C0", None, 1.0)),
    (23, "random/InfinityGlove", "InfinityGauntlet", ["Gauntlet2"], (0.7, 0.6, "#FFD600", None, 0.7)),
    (24, "melee/ElectricSpear", "Lancier", ["Spear22", "Spear2"], (3.0, 0.12, "#FFEE58", (0.3, 0.5), 0.6)),
    (25, "melee/LightSaber", "lightsab", ["Lightsaber2", "Lightsaber22"], (2.9, 0.14, "#00E5FF", None, 0.25)),
    (26, "ranged/Bazooka", "Bazouka", ["Bazouka2"], (1.8, 0.45, "#33691E", None, 1.2)),
    (27, "random/Pickaxe", "Pioche", ["Pioche22", "Pioche2"], (2.0, 0.14, "#6D4C41", (1.1, 0.22), 0.9)),
    (28, "ranged/Shuriken", "Shuriken", ["Shuriken2"], (0.7, 0.7, "#546E7A", None, 0.2)),
    (29, "melee/Boots", "Boot", ["Chaussure2", "Chaussure22"], (0.5, 0.6, "#4E342E", None, 0.6)),
    (30, "PaintBrush", "Pinceau", ["Pinceau22", "Pinceau2"], (1.8, 0.12, "#FFB300", (0.3, 0.5), 0.3)),
    (31, "GreatSword", "Sword", [], (3.3, 0.24, "#FFD54F", None, 0.55)),
]

ARSENAL_FIELDS = ("Sword2 Yoyo2 Marteau2 Marteau22 Grappin2 Grappin22 Shoot2 Baguette2 Baguette22 Arc2 Boot2 Punch2 "
                  "Punch22 IceCream2 Chaussure2 Chaussure22 Knife2 Guitare2 Katana2 Bomb2 PortalGun2 Lance2 Faux2 "
                  "Hache2 Scie2 Scie22 Sniper2 Bouclier2 Gauntlet2 Spear2 Spear22 Lightsaber2 Lightsaber22 Bazouka2 "
                  "Pioche2 Pioche22 Shuriken2 Pinceau2 Pinceau22 IronHand2").split()
PROJECTILE_ARRAYS = ("FlecheBLeu FlecheRouge BombBleu BombRouge PiocheBleu PiocheRouge PortalBleu PortalRouge "
                     "LightSaberBleu LightSaberRouge EncreBleu EncreRouge").split()

# Feel of the two charge weapons, and of everything that stands in for a weapon still to come.
# The damages come from the AI round robin (docs/balance.md): with the first values a duel was
# over in about 6 s.
# A knock is a force held for one step: (contact - pivot) x strength x factor, so with a strength
# of 40 to 110 and a pivot 1.5 to 2.5 away, a factor of 1 moves a 1 kg head by about 1 to 5 units
# per second. The sword nudges (about 5 u/s on a head), the hammer throws (about 20 u/s); factors
# ten times larger fling limbs apart so fast that they fall back on the blade in every step.
FEEL = {
    "Sword": {"maniment": 1400.0, "speed2": 40.0, "DAMAGE": 0.0146, "weapon": 4.0, "tete": 2.5, "member": 1.5,
              "small": 2.0},
    "Hammer": {"maniment": 3200.0, "speed2": 5200.0, "DAMAGE": 0.0124, "weapon": 10.0, "tete": 6.0, "member": 4.0,
               "small": 5.0},
    "StandIn": {"maniment": 1500.0, "DAMAGE": 0.006, "weapon": 4.0, "tete": 2.5, "member": 1.5, "small": 2.0},
}


def sprite(shape, size, colour, order, offset=None, layer="Weapons"):
    comp = {"type": "SpriteRenderer", "shape": shape, "size": size, "color": colour, "sortingOrder": order,
            "sortingLayer": layer}
    if offset:
        comp["offset"] = offset
    return comp


def hit_model(feel, side2, impact_path=None):
    comp = {"type": "CollisionWeapon", "AttackOnlyEnnemy": True, "BlueObject": not side2, "RedObject": side2,
            "DAMAGE": feel["DAMAGE"], "chocpowerWeapon": feel["weapon"], "chocpowerTete": feel["tete"],
            "chocpowerMember": feel["member"], "chocpowerSmallMember": feel["small"]}
    comp.update(HITS)
    if impact_path:
        comp["collision"] = impact_path
    return comp


def impact_effect(name, side2):
    # The flash of a strong hit, with a push on the other side's fighters that the heavy weapons tune.
    mask = (1 << 8) | (1 << 9) if side2 else (1 << 11) | (1 << 12)
    return {"name": name, "active": False, "layer": 20, "components": [
        {"type": "CircleCollider2D", "radius": 0.8, "isTrigger": True},
        {"type": "PointEffector2D", "forceMagnitude": 60.0, "colliderMask": mask},
        sprite("Circle", [1.2, 1.2], "#FFF59DCC", 60, layer="Effects"),
        {"type": "DestroyInTime", "timeToDesactive": 8},
    ]}


def charge_parts(path, colour):
    return [
        {"name": "ChargeBar", "position": [0, 0, -0.1], "components": [
            {"type": "LineRenderer", "useWorldSpace": False, "positions": [[0, 0, 0], [0, 0, 0]],
             "startWidth": 0.09, "endWidth": 0.09, "startColor": colour, "endColor": colour, "sortingOrder": 45,
             "sortingLayer": "Weapons"}]},
        {"name": "Gaz", "active": False, "position": [0, 0.35, 0.05], "components": [
            sprite("Capsule", [0.28, 0.7], "#FF9800", 39),
            {"type": "ParticleEmitter", "rateOverTime": 60.0, "lifetime": 0.25, "startSpeed": 4.0, "startSize": 0.18,
             "startColor": "#FFC107", "endColor": "#FF572200"}]},
    ]


def weapon_object(number, name, cls, look, side2, path, impact_path=None):
    length, width, colour, head, mass = look
    layer = SIDE2_WEAPON if side2 else SIDE1_WEAPON
    kind = cls if cls in ("Sword", "Hammer") else "StandIn"
    feel = dict(FEEL[kind])
    if not side2 and number in DAMAGE_BY_NUMBER:
        feel["DAMAGE"] = DAMAGE_BY_NUMBER[number]
    comps = [
        {"type": "Rigidbody2D", "mass": mass, "angularDrag": 0.6 if kind == "Hammer" else 0.2, "bullet": True},
        {"type": "BoxCollider2D", "offset": [0, -length / 2 - 0.1], "size": [max(width, 0.14), length]},
        sprite("Box", [width, length], colour, 40, [0, -length / 2 - 0.1]),
        {"type": "HingeJoint2D", "anchor": [0, 0]},
        hit_model(feel, side2, impact_path),
        {"type": "ArmeRouge" if side2 else "ArmeBleu", "num": number},
    ]
    children = [{"name": "Grip", "position": [0, -0.05, -0.01],
                 "components": [sprite("Box", [0.16, 0.32], "#5D4037", 41)]}]
    if head:
        children.append({"name": "Head", "tag": "arme", "layer": layer, "position": [0, -length - 0.1],
                         "components": [{"type": "BoxCollider2D", "size": head},
                                        sprite("RoundedBox", head, "#616161" if kind == "Hammer" else colour, 42)]})
    if kind in ("Sword", "Hammer"):
        children.append({"name": "Guard", "position": [0, -0.22, -0.01],
                         "components": [sprite("Box", [0.55, 0.1], "#FFC107", 41)]})
        children += charge_parts(path, "#00E5FF" if not side2 else "#FF5252")
        weapon = {"type": kind, "PlayerOneOrTwo": side2, "maniment": feel["maniment"], "speed2": feel["speed2"],
                  "rbSword": path, "chargeBar": f"{path}/ChargeBar", "Gaz": f"{path}/Gaz",
                  "PowerAbility": "audio/special_hammer" if kind == "Hammer" else "audio/special_sword"}
    else:
        weapon = {"type": "WeaponStandIn", "weaponClass": cls, "PlayerOneOrTwo": side2,
                  "maniment": feel["maniment"], "dash": 6.0 * mass + 3.0, "PowerAbility": "audio/swing"}
    comps.append(weapon)
    return {"name": name, "tag": "arme", "layer": layer, "position": GRIP, "components": comps,
            "children": children}


def human_template(number, template, cls, look):
    root = template
    weapon = weapon_object(number, "Weapon", cls, look, False, f"{root}/Weapon")
    return {"objects": [{"name": root, "tag": "arme", "components": [{"type": "Effacable"}, {"type": "armelul"}],
                         "children": [weapon]}]}


# Weapons made by hand that kept their place among the generated ones: this tool leaves their
# files alone and reads them like the hand-made weapons in the subfolders.
HANDMADE_AT_TOP = ("GrapplingHook", "PaintBrush")
# Blades tuned on their own over the round robins (docs/balance-changes.md), not by their class.
DAMAGE_BY_NUMBER = {31: 0.01249}


def is_handmade(template):
    return "/" in template or template in HANDMADE_AT_TOP


def opponent_template(template):
    # The opponents' copy of a hand-made weapon: "<Name>Enemy" for the ranged ones, "<Name>Red" otherwise.
    return template + ("Enemy" if template.startswith("ranged/") else "Red")


def read_root(template, assets):
    path = os.path.join(assets, "templates", "weapons", template + ".json")
    with open(path, encoding="utf-8") as f:
        roots = json.load(f)["objects"]
    if len(roots) != 1:
        sys.exit(f"{path}: a weapon template holds exactly one root object")
    return roots[0]


def root_joint(root):
    joints = [c for c in root.get("components", []) if c["type"] in ("HingeJoint2D", "DistanceJoint2D")]
    return joints[0] if joints else None


def main_part(template, cls, parts, assets):
    """The side-2 part that carries the weapon; the other part of a pair only marks the second hand."""
    if is_handmade(template) and template not in HANDMADE_AT_TOP:
        name = read_root(opponent_template(template), assets)["name"]
        if name not in parts:
            sys.exit(f"{opponent_template(template)}: root \"{name}\" is none of the parts {parts} its row switches on")
        return name
    if len(parts) == 2 and cls in ("Hammer", "Gauntlet", "Baguette", "Lancier", "Pioche", "Pinceau"):
        return parts[-1]
    return parts[0]


def handmade_arsenal_part(template, part, assets):
    if template in HANDMADE_AT_TOP:
        # These opponent templates carry their own grip and joint under a root of their own name.
        return {"template": f"templates/weapons/{opponent_template(template)}", "name": part, "position": [0, 0]}
    # Placed so that its joint's anchor sits on the arsenal's grip, like the weapons written here.
    root = read_root(opponent_template(template), assets)
    joint = root_joint(root)
    anchor_y = joint.get("anchor", [0, 0])[1] if joint and joint["type"] == "HingeJoint2D" else 0
    return {"template": f"templates/weapons/{opponent_template(template)}", "name": part,
            "position": [GRIP[0], round(GRIP[1] - anchor_y, 4)]}


def number_table(assets):
    """Numbers -> templates and side-2 parts, for tools/fightergen (the human lists, the attackers' joints)."""
    rows = []
    for number, template, cls, parts, look in CATALOG:
        row = {"number": number, "template": f"templates/weapons/{template}", "class": cls, "enemyParts": parts}
        if parts:
            main = main_part(template, cls, parts, assets)
            joint = root_joint(read_root(opponent_template(template), assets)) if is_handmade(template) and template not in HANDMADE_AT_TOP else None
            row["mainPart"] = main
            row["mainPartJoint"] = joint["type"] if joint else "HingeJoint2D"
        rows.append(row)
    return rows


def arsenal_template(assets):
    root = "Arsenal"
    impact = f"{root}/Impact"
    children = [impact_effect("Impact", True)]
    made = set()
    for number, template, cls, parts, look in CATALOG:
        if not parts:
            continue
        main = main_part(template, cls, parts, assets)
        for part in parts:
            if part == main and is_handmade(template):
                obj = handmade_arsenal_part(template, part, assets)
            elif part == main:
                obj = weapon_object(number, part, cls, look, True, f"{root}/{part}", impact)
            else:
                obj = {"name": part, "components": [{"type": "armelul"}]}
            obj["active"] = False
            children.append(obj)
            made.add(part)
    missing = [f for f in ARSENAL_FIELDS if f not in made]
    assert not missing, missing
    chooser = {"type": "weaponChoose"}
    for field in ARSENAL_FIELDS:
        chooser[field] = f"{root}/{field}"
    for array in PROJECTILE_ARRAYS:
        chooser[array] = []
    return {"objects": [{"name": root, "components": [chooser, {"type": "armurerie"}], "children": children}]}


SIDE1_BODY_MASK = 1 << 8


def touch_blast(root):
    """The blast a computer fighter's body sometimes throws at the human fighter it touches: the
    hit model moves it to the touched point and restarts it; its push shoves the human's bodies.
    The push reaches only what the drawn blast covers: reaching past it, at the height of a
    computer fighter's torso, it caught the human's light hands and forearms and tore them from
    their hinges."""
    name = "explosion (2)"
    return {"name": name, "active": False, "layer": 20, "components": [
        {"type": "explsionActiveKnockBack", "KnockBack": f"{root}/{name}/RedKnockback2"},
        {"type": "SpriteRenderer", "shape": "Circle", "size": [1.4, 1.4], "color": "#FF8A65AA", "sortingOrder": 60,
         "sortingLayer": "Effects"},
        {"type": "DestroyInTime", "timeToDesactive": 8}],
        "children": [{"name": "RedKnockback2", "active": False, "layer": 20, "components": [
            {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True},
            {"type": "PointEffector2D", "forceMagnitude": 1000.0, "colliderMask": SIDE1_BODY_MASK}]}]}


# The effect registry's entries after the impact effect: registry field, the human weapon whose own
# effect objects it copies, the weapon component, and that component's field (or fields, whose
# objects are joined in order) naming them. The human fighter's weapon takes these copies at start.
REGISTRY = [
    ("Bullets", "ranged/Gun", "Gun", ["arrow"]),
    ("MegaBullets", "ranged/Gun", "Gun", ["SuperBullet", "SuperBullet1", "SuperBullet2"]),
    ("wandBullet", "random/Wand", "Baguette", ["arrow"]),
    ("wandBox", "random/Wand", "Baguette", ["caisse"]),
    ("wandTeleportation", "random/Wand", "Baguette", ["Teleportation"]),
    ("BowArrows", "ranged/Bow", "Arc", ["SuperBullet"]),
    ("explosionBoomerang", "ranged/Boomerang", "Boomerang", ["explosion"]),
    ("GloveProjectile1", "melee/RocketGloves", "Gauntlet", ["PunchJet1"]),
    ("GloveProjectile2", "melee/RocketGloves", "Gauntlet", ["PunchJet2"]),
    ("IcecreamMountain", "ranged/IceCream", "IceCream", ["Montagne"]),
    ("bootExplosion", "melee/Boots", "Boot", ["ExplosionYoyo"]),
    ("GuitarBreath", "random/Guitar", "Guitarre", ["UpSouffle"]),
    ("GuitarAttack", "random/Guitar", "Guitarre", ["RandomAttackNote"]),
    ("BombsProjectile", "ranged/BombThrower", "bomb", ["SuperBullet"]),
    ("PortalEffect1", "ranged/PortalGun", "PortalGun", ["SuperBullet1"]),
    ("PortalEffect2", "ranged/PortalGun", "PortalGun", ["SuperBullet2"]),
    ("ElectricSphereLance", "melee/ElectricSpear", "Lancier", ["Montagne"]),
    ("AxHit", "melee/Axe", "Hache", ["Montagne"]),
    ("SniperBullet", "ranged/Sniper", "Sniper", ["SuperBullet"]),
    ("shieldShockWave", "melee/Shield", "Bouclier", ["Shockwave"]),
    ("stopTimeInfinityGauntlet", "random/InfinityGlove", "InfinityGauntlet", ["Ralentissement"]),
    ("LightSabElectric", "melee/LightSaber", "lightsab", ["forceEclairPower"]),
    ("LightSabPushing", "melee/LightSaber", "lightsab", ["forcePunchPower"]),
    ("BazookaBanana", "ranged/Bazooka", "Bazouka", ["SuperBullet"]),
    ("SickleTNT", "random/Pickaxe", "Pioche", ["Tnt"]),
    ("SickleRock", "random/Pickaxe", "Pioche", ["Rock"]),
    ("SicklePiston", "random/Pickaxe", "Pioche", ["Piston"]),
    ("shuriken", "ranged/Shuriken", "Shuriken", ["Montagne"]),
    ("brushEffect", "PaintBrush", "Encre", ["Solid"]),
]


def objects_by_path(obj, prefix=""):
    path = f"{prefix}/{obj['name']}" if prefix else obj["name"]
    yield path, obj
    for child in obj.get("children", []):
        yield from objects_by_path(child, path)


def component_fields(obj, cls):
    """The fields of the first `cls` component on or below `obj`, set directly or by an override."""
    for _, o in objects_by_path(obj):
        for c in o.get("components", []):
            if c["type"] == cls:
                return c
        for fields in o.get("overrides", {}).values():
            if cls in fields:
                return fields[cls]
    sys.exit(f"no {cls} in the template of {obj['name']}")


def references(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from references(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from references(v)


def as_list(value):
    return value if isinstance(value, list) else [value]


class RegistryCopies:
    """Copies effect objects out of the human weapons into the registry under new names, with the
    objects they point at, and rewrites the paths inside the copies."""

    def __init__(self, root, assets):
        self.root, self.assets = root, assets
        self.children, self.named, self.copied = [], {}, set()

    def name(self, template, source_path, name):
        """Reserves the registry name of an object before any copy points at it."""
        self.named[(template, source_path)] = name
        return f"{self.root}/{name}"

    def copy(self, template, source_path):
        weapon = read_root(template, self.assets)
        paths = dict(objects_by_path(weapon))
        todo = [source_path]
        while todo:
            path = todo.pop()
            if (template, path) in self.copied:
                continue
            self.copied.add((template, path))
            new_name = self.named[(template, path)]
            obj = json.loads(json.dumps(paths[path]))
            obj["name"] = new_name
            obj.pop("position", None)
            self.children.append((template, obj))
            # What the copy points at outside itself comes along, unless it is the weapon itself.
            for ref in references(paths[path]):
                target = self.owner(ref, paths)
                if not target or self.inside(target, path) or self.is_weapon_part(target, weapon["name"]):
                    continue
                if (template, target) not in self.named:
                    self.named[(template, target)] = self.unique(f"{new_name}_{paths[target]['name']}")
                todo.append(target)

    @staticmethod
    def owner(ref, paths):
        # The longest object path that the reference names or lies under.
        best = None
        for p in paths:
            if (ref == p or ref.startswith(p + "/")) and (best is None or len(p) > len(best)):
                best = p
        return best if best and "/" in best else None

    @staticmethod
    def inside(path, container):
        return path == container or path.startswith(container + "/")

    @staticmethod
    def is_weapon_part(path, root_name):
        return path == f"{root_name}/Weapon"

    def unique(self, name):
        candidate, n = name, 1
        while candidate in self.named.values():
            n += 1
            candidate = f"{name}{n}"
        return candidate

    def finish(self):
        """The copies with every path rewritten; a path to a part of the weapon is left out."""
        done = []
        for template, obj in self.children:
            done.append(self.rewrite(obj, template))
        return done

    def rewrite(self, value, template):
        if isinstance(value, dict):
            out = {}
            for k, v in value.items():
                new = self.rewrite(v, template)
                if new is not None:
                    out[k] = new
            return out
        if isinstance(value, list):
            return [v for v in (self.rewrite(v, template) for v in value) if v is not None]
        if isinstance(value, str):
            weapon_root = read_root(template, self.assets)["name"]
            if not value.startswith(weapon_root + "/"):
                return value
            for (t, old), new in sorted(self.named.items(), key=lambda kv: -len(kv[0][1])):
                if t == template and (value == old or value.startswith(old + "/")):
                    return f"{self.root}/{new}" + value[len(old):]
            return None  # a part of the weapon: the weapon sets it when it fires
        return value


def effects_manager_template(assets):
    root = "EffectsManager"
    registry = {"type": "CustomEffectsManager", "collision": f"{root}/Impact"}
    copies = RegistryCopies(root, assets)
    wanted = []
    for field, template, cls, source_fields in REGISTRY:
        fields = component_fields(read_root(template, assets), cls)
        is_array = isinstance(fields[source_fields[0]], list) or len(source_fields) > 1
        sources = [ref for f in source_fields for ref in as_list(fields[f])]
        names = [copies.name(template, src, f"{field}{i}" if is_array else field) for i, src in enumerate(sources)]
        registry[field] = names if is_array else names[0]
        wanted += [(template, src) for src in sources]
    for template, src in wanted:
        copies.copy(template, src)
    return {"objects": [{"name": root, "components": [registry],
                         "children": [impact_effect("Impact", False), touch_blast(root)] + copies.finish()}]}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    out = os.path.join(assets, "templates", "weapons")
    os.makedirs(out, exist_ok=True)
    files = {"EnemyArsenal": arsenal_template(assets), "EffectsManager": effects_manager_template(assets)}
    for number, template, cls, parts, look in CATALOG:
        if template in HANDMADE_AT_TOP:
            continue
        if is_handmade(template):
            # A stand-in written before the weapon was made by hand would shadow nothing but mislead.
            stale = os.path.join(out, os.path.basename(template) + ".json")
            if os.path.exists(stale):
                os.remove(stale)
                print("removed the stand-in", os.path.relpath(stale))
        else:
            files[template] = human_template(number, template, cls, look)
    for name, content in files.items():
        write_json(os.path.join(out, name + ".json"), content)
    print("wrote", len(files), "templates to", os.path.relpath(out))
    write_json(NUMBER_TABLE, number_table(assets))
    print("wrote", os.path.relpath(NUMBER_TABLE))


def write_json(path, content):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(content, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the shop's content files: the buy menu template, its notice, the loading tips and the
shop preview scene. The card list (numbers, prices, pictures) lives here, so a new weapon or skin
is one line below; run `python3 assets/templates/shop/shopgen.py` from the repository root.

Pictures are drawn from UI shapes only (boxes, rounded boxes, circles, capsules), each part given
in a small local frame and turned as a whole, so a weapon can lie on the card's diagonal.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))

# ---------------------------------------------------------------- palette

INK = "#0B1020"
PANEL = "#161B35"
PANEL_EDGE = "#2D3770"
CARD = "#232A52"
CARD_EDGE = "#39437D"
ICON_BACK = "#2E3768"
TAB_ON = "#FF8C1A"
TAB_OFF = "#283060"
TAB_OFF_EDGE = "#3E4886"
TAB_TEXT_OFF = [0.62, 0.67, 0.86, 1.0]
GOLD = "#FFD23F"
GOLD_EDGE = "#B8860B"
GREEN = "#3DDC84"
AD_PURPLE = "#7B5CFF"
WHITE = "#FFFFFF"
SKIN = "#FFEB04"
STEEL = "#D8DEE9"
STEEL_DARK = "#8E9AAF"
WOOD = "#8D5524"
WOOD_DARK = "#5C3A1E"
BLACK = "#1B1E2B"

# ---------------------------------------------------------------- object builder


class Node:
    def __init__(self, name, path, active=True):
        self.name = name
        self.path = path
        self.active = active
        self.components = []
        self.children = []
        self.rotation = None
        self.extra = {}

    def child(self, name, active=True):
        node = Node(name, self.path + "/" + name, active)
        self.children.append(node)
        return node

    def add(self, component):
        self.components.append(component)
        return self

    def to_json(self):
        out = {"name": self.name}
        if not self.active:
            out["active"] = False
        if self.rotation:
            out["rotation"] = round(self.rotation, 2)
        out.update(self.extra)
        out["components"] = self.components
        if self.children:
            out["children"] = [c.to_json() for c in self.children]
        return out


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": [round(pos[0], 2), round(pos[1], 2)], "sizeDelta": [round(size[0], 2), round(size[1], 2)]}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def image(color, shape="RoundedBox", radius=12, outline=None, outline_width=0, raycast=False):
    out = {"type": "UIImage", "shape": shape, "color": color, "cornerRadius": radius, "raycastTarget": raycast}
    if outline:
        out["outlineColor"] = outline
        out["outlineWidth"] = outline_width
    return out


def text(value, size, color=WHITE, bold=True, align="MiddleCenter"):
    return {"type": "UIText", "text": value, "fontSize": size, "color": color, "bold": bold, "alignment": align,
            "wrap": False}


def button(target, component, method, argument=None):
    action = {"target": target, "component": component, "method": method}
    if argument is not None:
        action["argument"] = argument
    return {"type": "Button", "onClick": [action]}


def box(parent, name, pos, size, color, shape="RoundedBox", radius=12, outline=None, outline_width=0, raycast=False,
        rotation=None, active=True):
    node = parent.child(name, active)
    node.add(rect(pos, size)).add(image(color, shape, radius, outline, outline_width, raycast))
    node.rotation = rotation
    return node


def label(parent, name, pos, size, value, font, color=WHITE, bold=True, align="MiddleCenter"):
    node = parent.child(name)
    node.add(rect(pos, size)).add(text(value, font, color, bold, align))
    return node


# ---------------------------------------------------------------- pictures

# A part: (shape, x, y, w, h, rotation, colour) in a local frame, optionally with outline.
def P(shape, x, y, w, h, rot=0, color=WHITE, outline=None, width=0, radius=None):
    return dict(shape=shape, x=x, y=y, w=w, h=h, rot=rot, color=color, outline=outline, width=width, radius=radius)


def draw(parent, parts, turn=0.0, scale=1.0, offset=(0, 0)):
    """Places the parts under `parent`, the whole picture turned by `turn` degrees."""
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    for i, p in enumerate(parts):
        x, y = p["x"] * scale, p["y"] * scale
        pos = (offset[0] + x * c - y * s, offset[1] + x * s + y * c)
        radius = p["radius"] if p["radius"] is not None else min(p["w"], p["h"]) * scale * 0.3
        box(parent, "Part%d" % i, pos, (p["w"] * scale, p["h"] * scale), p["color"], p["shape"], radius,
            p["outline"], p["width"], rotation=(p["rot"] + turn) or None)


def blade_sword(blade=STEEL, guard=GOLD, length=112, width=22):
    return [P("Box", 0, 10, width, length, color=blade),
            P("Box", 3, 10, width * 0.3, length, color="#FFFFFF"),
            P("Box", 0, 10 + length / 2, width * 0.71, width * 0.71, 45, blade),
            P("RoundedBox", 0, -48, 64, 14, color=guard, outline=GOLD_EDGE, width=2),
            P("RoundedBox", 0, -66, 14, 30, color=WOOD_DARK),
            P("Circle", 0, -84, 18, 18, color=guard, outline=GOLD_EDGE, width=2)]


def stick(length=130, color=WOOD, width=12, y=0):
    return [P("RoundedBox", 0, y, width, length, color=color, outline=WOOD_DARK, width=2)]


def star(x, y, size, color=GOLD):
    return [P("Box", x, y, size, size, 0, color), P("Box", x, y, size, size, 45, color)]


WEAPON_PICTURES = {
    1: ("Sword", blade_sword(), -45),
    2: ("Hammer", stick(120, WOOD, 14, -10) + [P("RoundedBox", 0, 44, 86, 46, color=STEEL_DARK, outline="#5A6478",
                                                    width=3), P("Box", 0, 44, 10, 46, color="#5A6478")], -35),
    3: ("Grappling hook", [P("Box", 0, -30, 5, 90, color="#C9B28A"), P("RoundedBox", 0, 22, 12, 40, color=STEEL_DARK),
                           P("Capsule", -18, 46, 12, 42, 40, STEEL, STEEL_DARK, 2),
                           P("Capsule", 18, 46, 12, 42, -40, STEEL, STEEL_DARK, 2),
                           P("Capsule", 0, 52, 12, 36, 0, STEEL, STEEL_DARK, 2)], -30),
    4: ("Gun", [P("RoundedBox", 0, 10, 100, 34, color="#4A5066", outline="#2A2E3C", width=3),
                P("Box", 58, 16, 40, 14, color="#2A2E3C"), P("RoundedBox", -26, -26, 26, 52, -15, "#6B4226"),
                P("Box", 2, -10, 16, 14, color="#2A2E3C")], 0),
    5: ("Guitar", [P("Circle", 0, -34, 80, 80, color="#E4572E", outline="#8C2F16", width=4),
                   P("Circle", 0, 8, 62, 62, color="#E4572E", outline="#8C2F16", width=4),
                   P("Circle", 0, -24, 22, 22, color=BLACK), P("Box", 0, 44, 14, 78, color=WOOD_DARK),
                   P("RoundedBox", 0, 88, 24, 22, color=WOOD_DARK)], -35),
    6: ("Knife", [P("Capsule", 0, 20, 22, 84, color=STEEL, outline=STEEL_DARK, width=3),
                  P("RoundedBox", 0, -26, 30, 10, color="#444B60"),
                  P("RoundedBox", 0, -52, 16, 44, color=BLACK)], -45),
    7: ("Bow", [P("Capsule", -18, 40, 14, 64, -20, WOOD, WOOD_DARK, 2),
                P("Capsule", -28, 0, 14, 40, 0, WOOD, WOOD_DARK, 2),
                P("Capsule", -18, -40, 14, 64, 20, WOOD, WOOD_DARK, 2), P("Box", -4, 0, 3, 140, color=WHITE),
                P("Box", 10, 0, 100, 5, color="#C9B28A"), P("Box", 60, 0, 16, 16, 45, STEEL),
                P("Box", -38, 0, 14, 12, 0, "#E63946")], 0),
    8: ("Boomerang", [P("Capsule", -22, 10, 26, 96, 35, "#F4A259", "#9C5B1F", 3),
                      P("Capsule", 22, 10, 26, 96, -35, "#F4A259", "#9C5B1F", 3)], 180),
    9: ("Rocket gloves", [P("Circle", 6, 18, 30, 30, color="#FFB627"), P("Circle", 6, -44, 26, 26, color="#FF6B35"),
                          P("RoundedBox", 0, 20, 78, 72, color="#E63946", outline="#8D1B24", width=3, radius=30),
                          P("RoundedBox", 0, -28, 60, 26, color=STEEL_DARK, outline="#5A6478", width=2),
                          P("Circle", -36, 26, 26, 26, color="#E63946", outline="#8D1B24", width=3)], 0),
    10: ("Ice cream", [P("Box", 0, -30, 62, 62, 45, "#E0B36A", "#A67C3D", 3),
                       P("Circle", -16, 18, 50, 50, color="#FF8FB1"), P("Circle", 16, 18, 50, 50, color="#9EF0C8"),
                       P("Circle", 0, 44, 48, 48, color="#FFF3B0"), P("Circle", 4, 70, 14, 14, color="#E63946")], 0),
    11: ("Iron hand", [P("RoundedBox", 0, 6, 80, 70, color="#9AA5B1", outline="#5A6478", width=3, radius=20)] +
         [P("Capsule", -27 + 18 * i, 50, 16, 36, 0, "#B8C4CC", "#5A6478", 2) for i in range(4)] +
         [P("RoundedBox", 0, -40, 62, 24, color="#5A6478")], 0),
    12: ("Yoyo", [P("Box", 0, 40, 3, 80, color=WHITE), P("Circle", 0, -14, 86, 86, color="#E63946", outline="#8D1B24",
                                                             width=4),
                  P("Circle", 0, -14, 40, 40, color="#FFB627"), P("Circle", 0, -14, 12, 12, color=WHITE)], 0),
    13: ("Wand", stick(110, "#3A2A4D", 12, -20) + star(0, 48, 40) + [P("Circle", 0, 48, 16, 16, color=WHITE),
                                                                     P("Circle", 34, 70, 10, 10, color="#9EF0FF"),
                                                                     P("Circle", -30, 76, 8, 8, color="#FFB3F0")], -30),
    14: ("Katana", [P("Capsule", 0, 22, 16, 128, 0, STEEL, STEEL_DARK, 2), P("Circle", 0, -44, 30, 30, color=GOLD),
                    P("RoundedBox", 0, -70, 14, 40, color=BLACK)] +
         [P("Box", 0, -60 - 10 * i, 10, 10, 45, "#C1121F") for i in range(3)], -45),
    15: ("Bomb thrower", [P("Circle", -6, -12, 92, 92, color=BLACK, outline="#3C4257", width=4),
                          P("Circle", -24, 6, 20, 20, color="#4A5066"),
                          P("RoundedBox", 22, 42, 14, 30, 35, "#C9B28A"), P("Circle", 34, 60, 26, 26, color="#FFB627"),
                          P("Circle", 34, 60, 12, 12, color=WHITE)], 0),
    16: ("Portal gun", [P("RoundedBox", -10, 0, 96, 46, color="#EEF2F6", outline="#8E9AAF", width=3, radius=20),
                        P("Circle", 48, 0, 44, 44, color="#2F9BFF", outline="#1B5FA8", width=4),
                        P("Circle", 48, 0, 18, 18, color="#BDE4FF"), P("RoundedBox", -26, -32, 22, 40, -15, "#8E9AAF"),
                        P("Circle", -20, 12, 14, 14, color="#FF8C1A")], 0),
    17: ("Scythe", stick(140, WOOD, 12, -4) + [P("Capsule", -32, 66, 20, 74, 70, STEEL, STEEL_DARK, 3),
                                               P("Capsule", -66, 52, 16, 40, 35, STEEL, STEEL_DARK, 3)], -20),
    18: ("Saw", [P("Box", 40 * math.cos(math.radians(a)), 40 * math.sin(math.radians(a)), 22, 22, a + 45, STEEL_DARK)
                 for a in range(0, 360, 30)] +
         [P("Circle", 0, 0, 86, 86, color=STEEL, outline=STEEL_DARK, width=3), P("Circle", 0, 0, 26, 26, color="#E63946")],
         0),
    19: ("Axe", stick(130, WOOD, 14, -10) + [P("RoundedBox", 22, 42, 52, 64, color=STEEL, outline=STEEL_DARK, width=3,
                                                 radius=18),
                                             P("Box", 6, 42, 16, 30, color=STEEL_DARK)], -35),
    20: ("Lance", [P("Capsule", 0, 14, 26, 150, 0, "#F1FAEE", "#A8B3C2", 3), P("Circle", 0, -40, 44, 44, color=GOLD,
                                                                                  outline=GOLD_EDGE, width=3),
                   P("RoundedBox", 0, -66, 14, 34, color=WOOD_DARK)], -45),
    21: ("Sniper rifle", [P("Box", 10, 0, 150, 16, color="#3C4257"), P("Capsule", 0, 22, 60, 20, 90, "#2A2E3C"),
                          P("RoundedBox", -62, -8, 40, 30, -10, WOOD), P("RoundedBox", -16, -20, 16, 28, -15, "#2A2E3C"),
                          P("Circle", 30, 22, 14, 14, color="#9EF0FF")], -20),
    22: ("Shield", [P("Circle", 0, 0, 124, 124, color="#2F6FDE", outline=STEEL, width=8),
                    P("Box", 0, 0, 20, 116, color="#F1FAEE"), P("Box", 0, 0, 116, 20, color="#F1FAEE"),
                    P("Circle", 0, 0, 36, 36, color=GOLD, outline=GOLD_EDGE, width=3)], 0),
    23: ("Infinity glove", [P("RoundedBox", 0, 4, 84, 78, color="#F2B705", outline="#A67C00", width=3, radius=24)] +
         [P("Capsule", -30 + 20 * i, 52, 16, 34, 0, "#F2B705", "#A67C00", 2) for i in range(4)] +
         [P("Circle", -24 + 16 * i, 10, 14, 14, color=c)
          for i, c in enumerate(["#E63946", "#F77F00", "#FCBF49", "#43AA8B"])] +
         [P("Circle", 0, -14, 18, 18, color="#9B5DE5"), P("RoundedBox", 0, -44, 64, 22, color="#A67C00")], 0),
    24: ("Electric spear", stick(140, "#5A6478", 12, -8) + [P("Box", 0, 68, 40, 40, 45, "#4CC9F0", "#1B7FA8", 3),
                                                           P("RoundedBox", 26, 8, 10, 34, 30, "#FFE66D"),
                                                           P("RoundedBox", 20, -18, 10, 34, -30, "#FFE66D")], -40),
    25: ("Light saber", [P("Capsule", 0, 30, 30, 120, 0, "#7FDBFF"), P("Capsule", 0, 30, 14, 110, 0, WHITE),
                         P("RoundedBox", 0, -46, 24, 46, color="#8E9AAF", outline="#4A5066", width=3),
                         P("Box", 0, -32, 30, 8, color="#4A5066")], -45),
    26: ("Bazooka", [P("RoundedBox", 0, 8, 150, 40, color="#4F772D", outline="#31572C", width=3, radius=10),
                     P("RoundedBox", 76, 8, 16, 52, color="#31572C"), P("RoundedBox", -76, 8, 16, 48, color="#31572C"),
                     P("RoundedBox", -10, -26, 20, 34, -10, "#31572C"), P("RoundedBox", 10, 34, 34, 16, color="#90A955")],
         -15),
    27: ("Pickaxe", stick(130, WOOD, 14, -10) + [P("Capsule", -30, 50, 20, 70, 70, STEEL_DARK, "#5A6478", 3),
                                                 P("Capsule", 30, 50, 20, 70, -70, STEEL_DARK, "#5A6478", 3)], -30),
    28: ("Shuriken", [P("Box", 34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a)), 34, 34, a + 45, STEEL,
                        STEEL_DARK, 3) for a in (0, 90, 180, 270)] +
         [P("Circle", 0, 0, 46, 46, color="#5A6478"), P("Circle", 0, 0, 14, 14, color=ICON_BACK)], 20),
    29: ("Boots", [P("RoundedBox", -8, 20, 44, 80, color="#9C6644", outline="#5C3A1E", width=3),
                   P("RoundedBox", 12, -22, 86, 34, color="#9C6644", outline="#5C3A1E", width=3, radius=16),
                   P("Box", 10, -42, 92, 10, color="#3C2A1E"), P("Box", -8, 52, 48, 10, color="#E0B36A")], 0),
    30: ("Paint brush", stick(100, "#E63946", 14, -30) + [P("Box", 0, 26, 22, 22, color=STEEL),
                                                           P("RoundedBox", 0, 54, 30, 40, color="#4CC9F0", radius=14),
                                                           P("Circle", 30, 78, 14, 14, color="#4CC9F0")], -40),
    31: ("Great sword", blade_sword("#C8B6FF", "#9B5DE5", 124, 30), -45),
}

# Coin prices and advert counts of the weapon cards; the Sword is the starting weapon.
WEAPON_PRICES = {
    1: ("Free", 0), 2: ("Coins", 150), 3: ("Coins", 250), 4: ("Ads", 2), 5: ("Coins", 300), 6: ("Coins", 200),
    7: ("Coins", 400), 8: ("Ads", 2), 9: ("Coins", 500), 10: ("Coins", 250), 11: ("Ads", 3), 12: ("Coins", 350),
    13: ("Coins", 450), 14: ("Coins", 600), 15: ("Ads", 3), 16: ("Coins", 800), 17: ("Coins", 700), 18: ("Ads", 3),
    19: ("Coins", 550), 20: ("Coins", 500), 21: ("Coins", 900), 22: ("Ads", 2), 23: ("Coins", 1500),
    24: ("Coins", 1000), 25: ("Ads", 4), 26: ("Coins", 1200), 27: ("Coins", 650), 28: ("Ads", 3), 29: ("Coins", 400),
    30: ("Coins", 750), 31: ("Ads", 5),
}

HEAD = [P("Circle", 0, -10, 92, 92, color=SKIN, outline="#C9B800", width=3),
        P("Circle", -16, -4, 12, 12, color=BLACK), P("Circle", 16, -4, 12, 12, color=BLACK),
        P("RoundedBox", 0, -30, 28, 8, color=BLACK)]


def tiers(y0, widths, height, color, edge=None):
    return [P("RoundedBox", 0, y0 + i * height, w, height + 2, color=color, outline=edge, width=2 if edge else 0,
              radius=4) for i, w in enumerate(widths)]


SKIN_PICTURES = {
    1: ("Cap", [P("RoundedBox", 0, 36, 90, 44, color="#E63946", radius=22), P("Capsule", 30, 18, 70, 14, 0, "#B5172A"),
                P("Circle", 0, 58, 10, 10, color="#B5172A")]),
    2: ("Crown", [P("Box", 0, 38, 80, 28, color=GOLD, outline=GOLD_EDGE, width=3)] +
        [P("Box", x, 56, 22, 22, 45, GOLD, GOLD_EDGE, 3) for x in (-28, 0, 28)] +
        [P("Circle", x, 38, 10, 10, color=c) for x, c in ((-22, "#E63946"), (0, "#4CC9F0"), (22, "#43AA8B"))]),
    3: ("Top hat", [P("RoundedBox", 0, 60, 62, 70, color=BLACK, radius=6), P("Capsule", 0, 28, 104, 14, 0, BLACK),
                    P("Box", 0, 38, 62, 12, color="#E63946")]),
    4: ("Viking", [P("Capsule", -44, 52, 16, 50, -30, "#F1E3C6", "#A89070", 2),
                   P("Capsule", 44, 52, 16, 50, 30, "#F1E3C6", "#A89070", 2),
                   P("RoundedBox", 0, 34, 92, 44, color="#9AA5B1", outline="#5A6478", width=3, radius=22),
                   P("Box", 0, 18, 96, 10, color="#5A6478")]),
    5: ("Halo", [P("Circle", 0, 62, 84, 26, color=[0, 0, 0, 0], outline=GOLD, width=8)]),
    6: ("Party hat", tiers(30, [70, 56, 42, 28, 14], 14, "#F72585") +
        [P("Box", 0, 44, 60, 6, color=GOLD), P("Circle", 0, 104, 20, 20, color="#4CC9F0")]),
    7: ("Headband", [P("Box", 0, 8, 96, 16, color="#E63946"), P("Capsule", 50, -6, 12, 36, -35, "#E63946"),
                     P("Capsule", 58, -16, 12, 30, -60, "#E63946")]),
    8: ("Witch hat", tiers(40, [58, 46, 34, 22, 12], 16, "#5A189A") +
        [P("Capsule", 0, 28, 120, 16, 0, "#3C096C"), P("Box", 0, 40, 58, 8, color="#FFB627")]),
    9: ("Cowboy", [P("Capsule", 0, 26, 124, 20, 0, "#9C6644"),
                   P("RoundedBox", 0, 46, 64, 40, color="#B07D4F", radius=14), P("Box", 0, 34, 64, 8, color="#5C3A1E")]),
    10: ("Beanie", [P("RoundedBox", 0, 40, 92, 52, color="#4361EE", radius=24), P("Box", 0, 20, 96, 16, color="#3A0CA3"),
                    P("Circle", 0, 70, 22, 22, color=WHITE)]),
    11: ("Chef hat", [P("Circle", -22, 62, 40, 40, color=WHITE), P("Circle", 22, 62, 40, 40, color=WHITE),
                      P("Circle", 0, 72, 44, 44, color=WHITE), P("Box", 0, 36, 64, 26, color="#F1F1F1",
                                                                       outline="#C9CED6", width=2)]),
    12: ("Bunny ears", [P("Capsule", -20, 62, 24, 70, -10, "#FFC8DD", "#E89AB5", 3),
                        P("Capsule", 20, 62, 24, 70, 10, "#FFC8DD", "#E89AB5", 3),
                        P("Capsule", -20, 62, 10, 50, -10, "#FF8FB1"), P("Capsule", 20, 62, 10, 50, 10, "#FF8FB1")]),
    13: ("Glasses", [P("RoundedBox", -20, -4, 34, 24, color="#101018", outline="#3C4257", width=3, radius=9),
                     P("RoundedBox", 20, -4, 34, 24, color="#101018", outline="#3C4257", width=3, radius=9),
                     P("Box", 0, 0, 10, 5, color="#3C4257"),
                     P("Box", -26, 2, 10, 5, 30, color=[1, 1, 1, 0.5]), P("Box", 14, 2, 10, 5, 30, color=[1, 1, 1, 0.5])]),
}

SKIN_PRICES = {1: ("Coins", 100), 2: ("Coins", 600), 3: ("Coins", 250), 4: ("Ads", 2), 5: ("Coins", 400),
               6: ("Coins", 150), 7: ("Ads", 1), 8: ("Coins", 350), 9: ("Coins", 300), 10: ("Ads", 2),
               11: ("Coins", 200), 12: ("Ads", 3), 13: ("Coins", 120)}

# Entry 1 is the default stick-figure yellow.
COLORS = {1: ("Yellow", [1, 0.92156863, 0.015686275, 1]), 2: ("Red", "#F94144"), 3: ("Orange", "#F3722C"),
          4: ("Green", "#43AA8B"), 5: ("Cyan", "#4CC9F0"), 6: ("Blue", "#4361EE"), 7: ("Purple", "#7209B7"),
          8: ("Pink", "#F72585"), 9: ("White", "#F1F1F1"), 10: ("Black", "#2B2D42"), 11: ("Brown", "#8D5524"),
          12: ("Lime", "#B5E48C"), 13: ("Gold", "#FFB627"), 14: ("Teal", "#168AAD")}
COLOR_PRICES = {1: ("Free", 0), 2: ("Coins", 50), 3: ("Coins", 50), 4: ("Ads", 1), 5: ("Coins", 100),
                6: ("Coins", 100), 7: ("Ads", 1), 8: ("Coins", 150), 9: ("Coins", 150), 10: ("Ads", 2),
                11: ("Coins", 100), 12: ("Coins", 200), 13: ("Ads", 2), 14: ("Coins", 250)}

# Characters are fighter templates 1 and up of the arena's list; 0 is the stick figure of the colours.
CHARACTERS = {
    1: ("Ninja", [P("Circle", 0, 0, 104, 104, color="#202840", outline="#0E1220", width=3),
                  P("RoundedBox", 0, 6, 96, 28, color="#F1D3B3", radius=10), P("Circle", -18, 6, 12, 12, color=BLACK),
                  P("Circle", 18, 6, 12, 12, color=BLACK), P("Box", 0, 30, 104, 12, color="#E63946"),
                  P("Capsule", 56, 26, 12, 40, -50, "#E63946")], ("Coins", 1500)),
    2: ("Robot", [P("Box", 0, 62, 4, 26, color="#5A6478"), P("Circle", 0, 76, 14, 14, color="#E63946"),
                  P("RoundedBox", 0, 0, 104, 96, color="#B8C4CC", outline="#5A6478", width=4, radius=22),
                  P("RoundedBox", 0, 10, 80, 28, color="#1B1E2B", radius=12),
                  P("Circle", -18, 10, 14, 14, color="#4CC9F0"), P("Circle", 18, 10, 14, 14, color="#4CC9F0"),
                  P("Box", 0, -24, 44, 8, color="#5A6478")], ("Ads", 5)),
}

# ---------------------------------------------------------------- cards

CARD_SIZE = (230, 270)
CARD_GAP = 24
COLUMNS = 5
ICON_CENTRE = (0, 34)


def price_badge(card, name, kind, value):
    """The coin or advert badge of a locked card: a dim veil over the picture, a padlock and the tag."""
    badge = card.child(name, active=value > 0)
    badge.add(rect((0, 0), CARD_SIZE))
    box(badge, "Veil", ICON_CENTRE, (204, 166), [0.04, 0.06, 0.13, 0.5], radius=22)
    lock = badge.child("Lock")
    lock.add(rect((82, 100), (40, 40)))
    box(lock, "Shackle", (0, 8), (24, 28), [0, 0, 0, 0], "RoundedBox", 12, WHITE, 5)
    box(lock, "Body", (0, -6), (34, 24), WHITE, radius=6)
    box(lock, "Hole", (0, -6), (6, 10), INK, radius=3)
    tag = box(badge, "Tag", (0, -108), (180, 48), "#10142A", radius=24, outline=GOLD if kind == "Coins" else AD_PURPLE,
              outline_width=3)
    if kind == "Coins":
        coin = box(tag, "Coin", (-58, 0), (34, 34), GOLD, "Circle", 0, GOLD_EDGE, 3)
        label(coin, "Sign", (0, 1), (34, 34), "$", 22, GOLD_EDGE)
        txt = label(tag, "Price", (18, 0), (120, 44), str(value), 30)
    else:
        ad = box(tag, "AdMark", (-52, 0), (58, 32), AD_PURPLE, radius=10)
        label(ad, "Play", (0, 0), (58, 32), "▶ AD", 18)
        txt = label(tag, "Progress", (26, 0), (100, 44), "0/%d" % value, 28)
    return badge, txt


def selected_mark(card, active):
    mark = card.child("Selected", active)
    mark.add(rect((0, 0), CARD_SIZE))
    box(mark, "Frame", (0, 0), (CARD_SIZE[0] + 6, CARD_SIZE[1] + 6), [0, 0, 0, 0], radius=30, outline=GREEN,
        outline_width=8)
    check = box(mark, "Check", (96, 116), (52, 52), GREEN, "Circle", 0, WHITE, 4)
    label(check, "Tick", (0, 0), (52, 52), "✓", 32)
    return mark


def make_card(content, name, pos, component, title, draw_icon, kind="Free", value=0, fields=None, marked=False):
    card = content.child(name)
    card.add(rect(pos, CARD_SIZE, (0.5, 1), (0.5, 1)))
    card.add(image(CARD, "RoundedBox", 28, CARD_EDGE, 4, True))
    card.add({"type": "Button"})
    icon_back = box(card, "IconBack", ICON_CENTRE, (204, 166), ICON_BACK, radius=22)
    icon = card.child("Icon")
    icon.add(rect(ICON_CENTRE, (160, 160)))
    draw_icon(icon)
    label(card, "Name", (0, -66), (220, 34), title, 25)
    comp = {"type": component, "currencyType": kind, "cost": value}
    if kind != "Free":
        coins, coins_txt = price_badge(card, "CoinsIcon", "Coins", value if kind == "Coins" else 0)
        ads, ads_txt = price_badge(card, "AdsIcon", "Ads", value if kind == "Ads" else 0)
        comp.update({"coinsIcon": coins.path, "coinsTxt": coins_txt.path, "AdsIcon": ads.path,
                     "AdsRemainingTxt": ads_txt.path})
    mark = selected_mark(card, marked)
    comp["selected"] = mark.path
    comp.update(fields(card, icon_back, icon) if fields else {})
    card.add(comp)
    return card


def grid_position(index, top=-20):
    row, col = divmod(index, COLUMNS)
    width = COLUMNS * CARD_SIZE[0] + (COLUMNS - 1) * CARD_GAP
    x = -width / 2 + CARD_SIZE[0] / 2 + col * (CARD_SIZE[0] + CARD_GAP)
    return (x, top - CARD_SIZE[1] / 2 - row * (CARD_SIZE[1] + CARD_GAP)), row


def rows_height(count):
    rows = (count + COLUMNS - 1) // COLUMNS
    return rows * CARD_SIZE[1] + (rows - 1) * CARD_GAP


def scroll_panel(panel, name, content_height):
    view = panel.child(name)
    # The list ends a little above the offers' bar, so its last row is never hidden behind it.
    view.add(rect((0, 0), (1310, 610)))
    view.add(image([0, 0, 0, 0], "Box", 0, raycast=True))
    content = view.child("Content")
    content.add(rect((0, 0), (1310, content_height + 40), (0.5, 1), (0.5, 1), (0.5, 1)))
    view.add({"type": "ScrollRect", "content": content.path, "viewport": view.path})
    return content


def draw_parts(parts, turn=0.0, scale=1.0, offset=(0, 0)):
    return lambda icon: draw(icon, parts, turn, scale, offset)


# ---------------------------------------------------------------- the buy menu

def build_buy_menu():
    root = Node("BuyMenu", "BuyMenu", active=False)
    root.add(stretch())
    menu = {"type": "CustomBuyMenu", "headingTextColor": TAB_TEXT_OFF}

    # A veil over the map around the preview window, which stays clear so the fighter shows.
    window = dict(left=-900, right=-470, bottom=-440, top=160)
    veil = [0.04, 0.06, 0.13, 0.82]
    # The veil reaches well past a 16:9 screen, so taller (4:3) and wider screens are dimmed too.
    far_x, far_y = 1800, 1000
    box(root, "VeilTop", (0, (window["top"] + far_y) / 2), (2 * far_x, far_y - window["top"]), veil, "Box", 0,
        raycast=True)
    box(root, "VeilBottom", (0, (window["bottom"] - far_y) / 2), (2 * far_x, window["bottom"] + far_y), veil, "Box",
        0, raycast=True)
    box(root, "VeilLeft", ((window["left"] - far_x) / 2, (window["top"] + window["bottom"]) / 2),
        (window["left"] + far_x, window["top"] - window["bottom"]), veil, "Box", 0, raycast=True)
    box(root, "VeilRight", ((window["right"] + far_x) / 2, (window["top"] + window["bottom"]) / 2),
        (far_x - window["right"], window["top"] - window["bottom"]), veil, "Box", 0, raycast=True)

    title = root.child("Title")
    title.add(rect((125, 455), (520, 110)))
    label(title, "Shadow", (4, -6), (520, 110), "SHOP", 84, "#00000080")
    label(title, "Text", (0, 0), (520, 110), "SHOP", 84)
    # The first of the two hidden developer taps sits on the title.
    tap1 = box(root, "TestingTap1", (125, 455), (300, 100), [0, 0, 0, 0], "Box", 0, raycast=True)
    tap1.add(button("BuyMenu", "CustomBuyMenu", "OnClickTesting1"))

    build_preview(root, window, menu)
    build_shop_panel(root, menu)
    build_testing_panel(root, menu)
    root.add(menu)
    return root


def build_preview(root, window, menu):
    cx = (window["left"] + window["right"]) / 2
    cy = (window["top"] + window["bottom"]) / 2
    w, h = window["right"] - window["left"], window["top"] - window["bottom"]
    stage = root.child("PreviewStage")
    stage.add(rect((cx, cy), (w, h)))
    box(stage, "Frame", (0, 0), (w + 16, h + 16), [0, 0, 0, 0], radius=14, outline="#FFB627", outline_width=10)
    plate = box(stage, "NamePlate", (0, h / 2 + 6), (320, 60), "#FF8C1A", radius=30, outline=WHITE, outline_width=4)
    label(plate, "Label", (0, 0), (300, 56), "YOUR FIGHTER", 30)
    tap2 = box(plate, "TestingTap2", (0, 0), (320, 60), [0, 0, 0, 0], "Box", 0, raycast=True)
    tap2.add(button("BuyMenu", "CustomBuyMenu", "OnClickTesting2"))

    # The fighter stands on the arena's ground, seen through the window (ground level at the
    # reference camera is 200 units above the window's bottom edge).
    display = stage.child("PlayerDisplay")
    display.add(rect((0, -h / 2 + 203), (10, 10)))
    spot = display.child("FighterSpot")
    display.add({"type": "PlayerPreview", "playerDisplayParent": spot.path})

    # The dice the fighter shows while the random weapon is chosen.
    dice = box(stage, "RandomDice", (95, -40), (70, 70), WHITE, radius=14, outline="#C9CED6", outline_width=4,
               active=False)
    for i, (x, y) in enumerate([(-18, 18), (18, 18), (0, 0), (-18, -18), (18, -18)]):
        box(dice, "Pip%d" % i, (x, y), (13, 13), INK, "Circle", 0)
    dice.add({"type": "TransitionScale", "from": [0.3, 0.3, 1], "to": [1, 1, 1], "duration": 0.35,
              "easing": "EaseOutQuad", "runOnStart": False, "oneTime": False})
    menu["RandomDice"] = dice.path

    # The face carousel: the fighter's moods, one after another.
    bubble = box(stage, "MoodBubble", (w / 2 - 80, h / 2 - 100), (120, 120), WHITE, radius=40, outline="#C9CED6",
                 outline_width=4)
    box(bubble, "Tail", (-42, -46), (30, 30), WHITE, "Box", 0, rotation=45)
    head = box(bubble, "Head", (0, 0), (92, 92), SKIN, "Circle", 0, "#C9B800", 3)
    faces = []
    for name, parts in face_parts().items():
        face = head.child(name, active=False)
        face.add(rect((0, 0), (92, 92)))
        draw(face, parts)
        faces.append(face.path)
    bubble.add({"type": "CustomExpressionBuyMenu", "expressions": faces, "delay": 3.0})


def face_parts():
    eye = lambda x: P("Circle", x, 10, 14, 14, color=BLACK)
    return {
        "Neutral": [eye(-16), eye(16), P("RoundedBox", 0, -18, 30, 7, color=BLACK)],
        "Win": [P("Capsule", -16, 12, 18, 7, 20, BLACK), P("Capsule", 16, 12, 18, 7, -20, BLACK),
                P("RoundedBox", 0, -16, 40, 18, color=BLACK, radius=9), P("RoundedBox", 0, -12, 30, 6, color=WHITE)],
        "Lose": [P("Box", -16, 10, 18, 5, 45, BLACK), P("Box", -16, 10, 18, 5, -45, BLACK),
                 P("Box", 16, 10, 18, 5, 45, BLACK), P("Box", 16, 10, 18, 5, -45, BLACK),
                 P("Capsule", 0, -20, 28, 8, 0, BLACK), P("Circle", 26, -4, 10, 14, color="#4CC9F0")],
        "LowHealth": [P("Box", -16, 8, 16, 5, color=BLACK), P("Box", 16, 8, 16, 5, color=BLACK),
                      P("Capsule", -6, -18, 16, 6, 15, BLACK), P("Capsule", 8, -18, 16, 6, -15, BLACK)],
        "Damage": [P("Circle", -16, 10, 18, 18, color=WHITE, outline=BLACK, width=3),
                   P("Circle", 16, 10, 18, 18, color=WHITE, outline=BLACK, width=3),
                   P("Circle", 0, -20, 18, 22, color=BLACK)],
    }


def build_tab(bar, name, x, caption, method, selected):
    heading = box(bar, name, (x, 0), (380, 88), TAB_ON if selected else TAB_OFF, radius=30,
                  outline=WHITE if selected else TAB_OFF_EDGE, outline_width=4, raycast=True)
    heading.add(button("BuyMenu", "CustomBuyMenu", method))
    caption_node = label(heading, "Label", (0, 0), (360, 80), caption, 34, WHITE if selected else TAB_TEXT_OFF)
    return heading, caption_node


def build_shop_panel(root, menu):
    panel = box(root, "ShopPanel", (245, -85), (1370, 870), PANEL, radius=40, outline=PANEL_EDGE, outline_width=6,
                raycast=True)
    # The two looks a tab heading takes.
    styles = panel.child("HeadingStyles", active=False)
    styles.add(rect((0, 0), (10, 10)))
    on = box(styles, "Selected", (0, 0), (10, 10), TAB_ON, radius=30, outline=WHITE, outline_width=4)
    off = box(styles, "Normal", (0, 0), (10, 10), TAB_OFF, radius=30, outline=TAB_OFF_EDGE, outline_width=4)
    menu["headingSelectedSprite"] = on.path
    menu["headingNormalSprite"] = off.path

    bar = panel.child("TabBar")
    bar.add(rect((0, 372), (1200, 90)))
    tabs = [("WeaponsTab", -400, "WEAPONS", "OpenWeaponsMenu"), ("SkinsTab", 0, "SKINS", "OpenSkinsMenu"),
            ("PlayerTab", 400, "FIGHTERS", "OpenColorsMenu")]
    headings = [build_tab(bar, n, x, c, m, i == 0) for i, (n, x, c, m) in enumerate(tabs)]
    menu.update({"weaponHeading": headings[0][0].path, "weaponHeadingText": headings[0][1].path,
                 "skinHeading": headings[1][0].path, "skinHeadingText": headings[1][1].path,
                 "PlayerHeading": headings[2][0].path, "PlayerHeadingText": headings[2][1].path})

    close = box(panel, "Close", (660, 410), (96, 96), "#E63946", "Circle", 0, WHITE, 6, raycast=True)
    close.add(button("BuyMenu", "CustomBuyMenu", "OnCloseBuyMenu"))
    label(close, "Glyph", (0, 2), (96, 96), "✕", 48)

    build_weapons_tab(panel, menu)
    build_skins_tab(panel, menu)
    build_player_tab(panel, menu)
    build_offers(panel, menu)


def build_weapons_tab(panel, menu):
    tab = panel.child("WeaponMenu")
    tab.add(rect((0, 0), (1370, 870)))
    numbers = sorted(WEAPON_PICTURES)
    content = scroll_panel(tab, "Cards", rows_height(len(numbers) + 1))
    pos, _ = grid_position(0)
    random_card = make_card(content, "Random", pos, "CustomWeaponCustomization", "Random", random_weapon_icon)
    cards = [random_card.path]
    for i, number in enumerate(numbers):
        title, parts, turn = WEAPON_PICTURES[number]
        kind, value = WEAPON_PRICES[number]
        pos, _ = grid_position(i + 1)
        card = make_card(content, str(number), pos, "CustomWeaponCustomization", title, draw_parts(parts, turn, 0.95),
                         kind, value, lambda c, back, icon: {"weaponImage": back.path}, marked=number == 1)
        cards.append(card.path)
    menu.update({"weaponMenu": tab.path, "randomWeapon": random_card.path, "weapons": cards})


def random_weapon_icon(icon):
    die = box(icon, "Die", (0, 0), (110, 110), WHITE, radius=24, outline="#C9CED6", outline_width=5, rotation=-12)
    label(die, "Mark", (0, 2), (110, 110), "?", 78, "#FF8C1A")


def build_skins_tab(panel, menu):
    tab = panel.child("SkinsMenu", active=False)
    tab.add(rect((0, 0), (1370, 870)))
    numbers = sorted(SKIN_PICTURES)
    content = scroll_panel(tab, "Cards", rows_height(len(numbers) + 1))
    pos, _ = grid_position(0)
    none_icon = HEAD + [P("Circle", 0, 0, 124, 124, color=[0, 0, 0, 0], outline="#E63946", width=10),
                        P("Box", 0, 0, 10, 120, 45, "#E63946")]
    none_card = make_card(content, "None", pos, "CustomSkinCustomization", "None", draw_parts(none_icon), marked=True)
    cards = [none_card.path]
    for i, number in enumerate(numbers):
        title, parts = SKIN_PICTURES[number]
        kind, value = SKIN_PRICES[number]
        pos, _ = grid_position(i + 1)
        card = make_card(content, str(number), pos, "CustomSkinCustomization", title,
                         draw_parts(HEAD + parts, 0, 0.85, (0, -10)), kind, value)
        # The card is one of the shop's skins; its picture shows the skin as the fighter wears it.
        card.add({"type": "skin"})
        card.children[1].add({"type": "skinPres"})
        cards.append(card.path)
    menu.update({"skinsMenu": tab.path, "noneSkin": none_card.path, "skins": cards})


def section_label(content, name, y, caption):
    node = label(content, name, (-623 + 300, y), (600, 50), caption, 32, "#FFB627", True, "MiddleLeft")
    node.components[0]["anchorMin"] = [0.5, 1]
    node.components[0]["anchorMax"] = [0.5, 1]
    return node


def section(content, name, top, height):
    """A block of the scrolling list, `top` units below its top edge."""
    node = content.child(name)
    node.add(rect((0, -top), (1310, height), (0.5, 1), (0.5, 1), (0.5, 1)))
    return node


def build_player_tab(panel, menu):
    tab = panel.child("PlayerSelection", active=False)
    tab.add(rect((0, 0), (1370, 870)))
    colour_numbers = sorted(COLORS)
    characters_height = 70 + CARD_SIZE[1]
    colours_height = 70 + rows_height(len(colour_numbers) + 1)
    content = scroll_panel(tab, "Cards", characters_height + 30 + colours_height)

    block = section(content, "Characters", 0, characters_height)
    section_label(block, "Label", -36, "CHARACTERS")
    characters = []
    for i, number in enumerate(sorted(CHARACTERS)):
        title, parts, (kind, value) = CHARACTERS[number]
        pos, _ = grid_position(i, -70)
        card = make_card(block, str(number), pos, "CustomPlayerCustomization", title, draw_parts(parts), kind, value,
                         lambda c, back, icon: {"playerIcon": back.path})
        characters.append(card.path)

    block = section(content, "Colours", characters_height + 30, colours_height)
    section_label(block, "Label", -36, "STICK FIGURE COLOURS")
    pos, _ = grid_position(0, -70)
    rainbow = [P("Circle", 30 * math.cos(math.radians(a)), 30 * math.sin(math.radians(a)), 46, 46, color=c)
               for a, c in zip(range(90, 450, 60), ["#F94144", "#F3722C", "#F9C74F", "#43AA8B", "#4361EE", "#7209B7"])]
    rainbow += [P("Circle", 0, 0, 40, 40, color=WHITE)]
    random_card = make_card(block, "Random", pos, "CustomColorCustomization", "Random", draw_parts(rainbow))
    label(random_card.children[1], "Mark", (0, 0), (40, 40), "?", 30, "#FF8C1A")
    colours = [random_card.path]
    for i, number in enumerate(colour_numbers):
        title, colour = COLORS[number]
        kind, value = COLOR_PRICES[number]
        pos, _ = grid_position(i + 1, -70)

        def swatch(icon, colour=colour):
            box(icon, "Swatch", (0, 0), (116, 116), colour, "Circle", 0, "#FFFFFF", 6)
            box(icon, "Shine", (-24, 26), (30, 30), [1, 1, 1, 0.35], "Circle", 0)

        card = make_card(block, str(number), pos, "CustomColorCustomization", title, swatch, kind, value,
                         lambda c, back, icon, colour=colour: {"color": colour,
                                                                "ColorTarget": icon.path + "/Swatch"},
                         marked=number == 1)
        colours.append(card.path)
    menu.update({"PlayerSelection": tab.path, "customPlayer": characters, "randomColor": random_card.path,
                 "colors": colours})


def offer(panel, name, x, color, edge, caption, method, price=None, advert=False):
    node = box(panel, name, (x, -380), (400, 90), color, radius=34, outline=edge, outline_width=5, raycast=True)
    node.add(button("BuyMenu", "CustomBuyMenu", method))
    label(node, "Caption", (0, 16), (380, 40), caption, 28)
    tag = node.child("Price")
    tag.add(rect((0, -20), (300, 40)))
    items = []
    if price is not None:
        coin = box(tag, "Coin", (-96 if advert else -40, 0), (32, 32), GOLD, "Circle", 0, GOLD_EDGE, 3)
        label(coin, "Sign", (0, 1), (32, 32), "$", 20, GOLD_EDGE)
        label(tag, "Amount", (-34 if advert else 16, 0), (80, 40), price, 30)
    if advert:
        ad = box(tag, "AdMark", (78 if price is not None else 0, 0), (72, 34), AD_PURPLE, radius=10, outline=WHITE,
                 outline_width=2)
        label(ad, "Play", (0, 0), (72, 34), "▶ AD", 20)
    return node, items


def build_offers(panel, menu):
    offer(panel, "RandomWeaponCash", -440, "#2EC27E", "#1E8A57", "RANDOM WEAPON", "UnlockRandomWeaponCash", "500")
    offer(panel, "RandomUnlockAds", 0, "#7B5CFF", "#5236C9", "RANDOM UNLOCK", "UnlockRandomWeaponAds", advert=True)
    cash, _ = offer(panel, "CashReward", 440, "#2F9BFF", "#1B5FA8", "FREE COINS", "OnClickWatchAdCashReward", "+100",
                    advert=True)
    menu["cashRewardBtn"] = cash.path


def build_testing_panel(root, menu):
    panel = box(root, "TestingPanel", (0, 0), (640, 420), "#10142A", radius=36, outline="#E63946", outline_width=6,
                raycast=True, active=False)
    label(panel, "Title", (0, 140), (600, 60), "DEVELOPER TESTS", 40, "#E63946")
    label(panel, "Hint", (0, 86), (600, 40), "Level analytics are paused", 26, "#9DA8DB", False)
    coins = box(panel, "AddCoins", (0, 0), (420, 90), "#2EC27E", radius=30, raycast=True)
    coins.add(button("BuyMenu", "CustomBuyMenu", "OnClickTestingAddCoins"))
    label(coins, "Caption", (0, 0), (400, 80), "+100 COINS", 34)
    close = box(panel, "CloseTesting", (0, -120), (420, 90), "#E63946", radius=30, raycast=True)
    close.add(button("BuyMenu", "CustomBuyMenu", "OnClickCloseTesting"))
    label(close, "Caption", (0, 0), (400, 80), "CLOSE", 34)
    menu["testingMenu"] = [panel.path]


# ---------------------------------------------------------------- notice, tips, preview scene

def build_not_enough_coins():
    root = Node("NotEnoughCoins", "NotEnoughCoins")
    root.add({"type": "Canvas", "sortingOrder": 80}).add(stretch())
    panel = box(root, "Panel", (0, -300), (760, 120), [0.07, 0.09, 0.19, 0.96], radius=40)
    description = label(panel, "Description", (0, 0), (720, 100), "Not enough coins!", 44, GOLD)
    root.add({"type": "novideoAvaiable", "Panel": panel.path, "Description": description.path})
    return root


TIPS = [
    "Hold the aim stick up to charge a power jump.",
    "Hold the aim stick down to raise a shield.",
    "Pull the stick back and let go to fire your weapon's special.",
    "Every fifth level a boss is waiting for you.",
    "Win matches to earn coins and experience.",
    "New modes unlock as your player level rises.",
    "Watch an advert in the shop for 100 free coins.",
    "Not sure which weapon to pick? Choose Random and be surprised.",
    "Hits on the head hurt the most.",
    "Knock your opponent into the hazards of the map.",
]


def build_loading_tips():
    root = Node("LoadingTips", "LoadingTips")
    root.add(rect((0, 150), (1500, 110), (0.5, 0), (0.5, 0)))
    box(root, "Back", (0, 0), (1500, 110), [0.04, 0.06, 0.13, 0.75], radius=40)
    badge = box(root, "Badge", (-660, 0), (140, 64), "#FF8C1A", radius=32)
    label(badge, "Label", (0, 0), (140, 64), "TIP", 32)
    tips = []
    for i, tip in enumerate(TIPS):
        node = label(root, "Tip%d" % i, (80, 0), (1300, 90), tip, 36, WHITE, False)
        node.active = False
        tips.append(node.path)
    root.add({"type": "TipManager", "tips": tips})
    return root


def build_preview_scene():
    """The shop on its own, over a meadow, for looking at it (screenshots and tests)."""
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 4, -10],
              "components": [{"type": "Camera", "orthographicSize": 9, "backgroundColor": "#7EC8E3"}]}
    arena = {"name": "Arena", "components": [{"type": "GameBegin", "Players": [
        "templates/fighters/Stickman", "templates/fighters/Ninja", "templates/fighters/Robot"]}]}
    meadow = {"template": "templates/maps/DuelMeadow", "name": "Meadow"}
    canvas = Node("Canvas", "Canvas")
    canvas.add({"type": "Canvas"}).add(stretch())
    scene = canvas.to_json()
    scene["children"] = [{"template": "templates/shop/BuyMenu", "name": "BuyMenu", "active": True},
                         {"template": "templates/shop/LoadingTips", "name": "LoadingTips", "active": False}]
    return {"objects": [camera, arena, meadow, scene]}


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def dump_object(obj, depth):
    """One object per block, one component per line: small enough to load, easy to read in a diff."""
    pad = "  " * depth
    keys = [k for k in obj if k not in ("components", "children")]
    lines = [pad + "{" + ", ".join(compact(k) + ": " + compact(obj[k]) for k in keys)]
    if obj.get("components"):
        lines[-1] += ', "components": ['
        lines.append(",\n".join(pad + "  " + compact(c) for c in obj["components"]))
        lines.append(pad + "]")
    if obj.get("children"):
        lines[-1] += ', "children": ['
        lines.append(",\n".join(dump_object(c, depth + 1) for c in obj["children"]))
        lines.append(pad + "]")
    lines[-1] += "}"
    return "\n".join(lines)


def write(relative, data):
    path = os.path.join(ASSETS, relative)
    with open(path, "w", encoding="utf-8") as out:
        out.write('{"objects": [\n' + ",\n".join(dump_object(o, 1) for o in data["objects"]) + "\n]}\n")


def main():
    write("templates/shop/BuyMenu.json", {"objects": [build_buy_menu().to_json()]})
    write("templates/shop/NotEnoughCoins.json", {"objects": [build_not_enough_coins().to_json()]})
    write("templates/shop/LoadingTips.json", {"objects": [build_loading_tips().to_json()]})
    write("scenes/ShopPreview.json", build_preview_scene())


if __name__ == "__main__":
    main()

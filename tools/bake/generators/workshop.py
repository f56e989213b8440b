"""The "Workshop" atlas: the machine, the beam, the bulb and the big button of the drawing game, in each of their states."""

import math

from art.canvas import Canvas

BUTTON_COLORS = {"normal": "Zzv", "white": "wwl", "yellow": "wyo", "broken": "hju"}
BEAM_COLORS = ("cA", "yo", "Rr")
BULB_COLORS = ("Ggd", "tBb", "wyo")


def _button(colors, is_pressed):
    light, face, side = colors
    top = 14 if is_pressed else 10
    button = Canvas(60, 32).oval(30, 22, 30, 10, "k").oval(30, 21.5, 29, 9, "d").oval(30, 20.5, 29, 8.5, "g")
    button.oval(30, 18, 26, 10, "k").box(4, top, 52, 18 - top, "k").oval(30, top, 26, 10, "k")
    button.oval(30, 18, 25, 9, side).box(5, top, 50, 18 - top, side)
    return button.oval(30, top, 25, 9, light).oval(30, top + 0.6, 24, 8.2, face)


def _machine(wear):
    machine = Canvas(46, 58, seed=wear)
    machine.box(6, 54, 6, 4, "K").box(26, 54, 6, 4, "K").panel(2, 22, 34, 33, "Ggd").box(14, 18, 10, 4, "d")
    machine.disc(19, 11, 10, "e").ring(19, 11, 10, 10, "c").ball(19, 12, 6 - wear, ("Zxv", "wyo", "Rrm")[wear])
    machine.panel(36, 32, 3, 8, "yoB").polygon([(39, 33), (45, 27), (45, 44), (39, 38)], "o").box(44, 27, 2, 18, "y")
    machine.disc(12, 33, 7, "k").disc(12, 33, 6, "w").line([(12, 34), (8 + wear * 4, 29 - wear % 2)], "r")
    for row in range(3):
        machine.box(24, 27 + row * 4, 8, 2, "x" if row >= wear else "m").box(6, 44 + row * 3, 26, 1, "K")
    if wear:
        machine.line([(30, 22), (26, 30), (31, 37), (27, 46)], "k").speckle(60 * wear, "b", on="g", size=(2, 1))
    if wear == 2:
        machine.line([(15, 2), (19, 9), (16, 14)], "w").ball(32, 16, 4, "Ggd").ball(37, 9, 5, "Ggd").ball(
            5, 17, 3, "yoR"
        )
    return machine.outlined()


def _beam(colors):
    beam = Canvas(36, 22)
    for phase, color in zip((0, math.pi), colors, strict=True):
        beam.line([(x, 11 + math.sin(x * 0.45 + phase) * (4 + x / 7)) for x in range(36)], color)
    return beam


def _bulb(colors):
    bulb = Canvas(14, 19).panel(4, 12, 6, 6, "lGg").box(4, 15, 6, 1, "d")
    return bulb.ball(7, 7, 6.6, colors).line([(5, 8), (7, 10), (9, 8)], "u").outlined()


def generate(bakery):
    for name, colors in BUTTON_COLORS.items():
        bakery.add("Workshop", f"button_{name}", _button(colors, False))
        bakery.add("Workshop", f"button_{name}_pressed", _button(colors, True))
    for state in range(3):
        bakery.add("Workshop", f"machine_{state}", _machine(state))
        bakery.add("Workshop", f"beam_{state}", _beam(BEAM_COLORS[state]))
        bakery.add("Workshop", f"bulb_{state}", _bulb(BULB_COLORS[state]))

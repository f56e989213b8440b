"""Turns the weapon drawings upright about their grips, and samples the swing and the thrust of melee weapons."""

import math
from dataclasses import dataclass

import numpy

from art.grid import Grid, read_drawings

PIXELS_PER_UNIT = 17
# From a spear's butt to the middle of its grip, outline included.
SPEAR_GRIP = 6.5 / PIXELS_PER_UNIT
SAMPLE_COUNT = 14

# Key frames by progress from 0 to 1. Angles are degrees from upright towards the enemy.
SWING_ANGLES = {0: -25, 0.15: 70, 0.3: 135, 0.55: 125, 1: 45}
THRUST_ANGLES = {0: 30, 0.2: 90, 0.75: 90, 1: 20}
THRUST_REACH = {0: 0, 0.25: -0.2, 0.5: 0.45, 0.7: 0.3, 1: 0}


@dataclass
class Weapon:
    """An upright weapon with the grip on its centre line. Offsets are world units from the bottom centre."""

    name: str
    options: dict
    grid: Grid
    grip: tuple
    muzzle: tuple


def read_weapons(art):
    return [_upright(name, drawing) for name, drawing in read_drawings(art / "weapons" / "weapons.px").items()]


def _upright(name, drawing):
    grip_column, grip_row = drawing.numbers("grip")
    length = drawing.grid.width
    reach = max(grip_row, drawing.grid.height - 1 - grip_row)
    grid = drawing.grid.cropped(0, grip_row - reach, length, 2 * reach + 1).outlined().turned(-1)
    grip = (0, (length - grip_column + 0.5) / PIXELS_PER_UNIT)
    barrel_row = int(drawing.options.get("barrel", grip_row))
    muzzle = ((grip_row - barrel_row) / PIXELS_PER_UNIT, grid.height / PIXELS_PER_UNIT)
    return Weapon(name, drawing.options, grid, grip, muzzle)


def _sampled(key_frames):
    return numpy.interp(numpy.linspace(0, 1, SAMPLE_COUNT), list(key_frames), list(key_frames.values()))


def _track(positions, angles):
    return {
        "Position": [[round(x, 4), round(y, 4), 0] for x, y in positions],
        "Rotation": [[0, 0, round(angle, 4)] for angle in angles],
        "Scale": [[1, 1, 1]] * len(angles),
    }


def _thrust():
    """A spear's sprite turns about its butt, so the positions carry the butt around the hand."""
    angles = numpy.radians(_sampled(THRUST_ANGLES))
    positions = [
        (SPEAR_GRIP * math.sin(angle) - reach, SPEAR_GRIP * (1 - math.cos(angle)))
        for angle, reach in zip(angles, _sampled(THRUST_REACH))
    ]
    return _track(positions, angles)


def generate(bakery):
    for weapon in read_weapons(bakery.art):
        bakery.add("World", f"weapon_{weapon.name}", weapon.grid)
    swing = _track([(0, 0)] * SAMPLE_COUNT, numpy.radians(_sampled(SWING_ANGLES)))
    tracks = {"MacheteAttackAnimationData": swing, "SpearAttackAnimationData": _thrust()}
    bakery.write_json("config/Common/AnimationDatabase.json", tracks)

"""Puts a figure's parts together in one pose."""

import numpy

from art.grid import Grid
from art.palette import EMPTY, OUTLINE, SHADOW

from .colors import EYE, darkened

WIDTH, HEIGHT = 72, 64
CENTRE = WIDTH // 2
# The soles stand on this line; below it lie their outline and the rim of the shadow.
GROUND = HEIGHT - 2
SHADOW_HEIGHT = 4
BLOOD = "m"
SKULL_HEIGHT = 9
# The common skull's left edge lies this far in front of the trunk's centre.
SKULL_LEAD = 6


def stretched(grid, height):
    """The grid with rows repeated or left out; its first and last rows stay."""
    return Grid(grid.cells[numpy.linspace(0, grid.height - 1, height).round().astype(int)])


def outlined(grid):
    """The grid at its own size with an outline, of which the dark lines that it already has become a part."""
    return Grid(grid.cells).draw(grid.recolored(OUTLINE, EMPTY).outlined(), -1, -1)


class Rig:
    """One frame of a figure, facing left, on a canvas whose bottom centre is the unit's position."""

    def __init__(self, kit, figure, pose, frame=0, is_dead=False):
        self._kit, self._figure, self._pose, self._frame = kit, figure, pose, frame
        self._colors = figure.colors | ({EYE: OUTLINE} if is_dead else {})
        self._trunk = kit.part(figure.body[0], frame)
        self._width = self._trunk.grid.width
        self._height = self._trunk.grid.height + pose.stretch
        hem = int(self._trunk.options.get("hem", 0))
        self._origin = numpy.array([CENTRE - self._width // 2, GROUND - figure.leg_length + hem - self._height])
        self._origin += pose.trunk

    def picture(self):
        body = self._assembled()
        if self._pose.tilt or self._pose.flat:
            body = self._fallen(body)
        return self._ground().draw(outlined(body), 0, -self._pose.lift)

    def near_hand(self):
        """Where the front end of the near arm lies on the canvas."""
        arm = self._kit.limb(self._figure.arm_set, self._pose.near_arm)
        return self._near_shoulder() + arm.numbers("at") + (0, arm.grid.height - 3)

    def _assembled(self):
        figure, pose = self._figure, self._pose
        canvas = Grid.blank(WIDTH, HEIGHT)
        far_hip, near_hip = self._trunk.numbers("hips") or (-2, -1)
        self._draw_parts(canvas, figure.back, self._origin)
        self._draw_arm(canvas, pose.far_arm, self._joint("far", (-1, 1)), is_far=True)
        self._draw_leg(canvas, pose.far_leg, far_hip, is_far=True)
        self._draw_leg(canvas, pose.near_leg, near_hip, is_far=False)
        canvas.draw(self._dressed(stretched(self._trunk.grid, self._height)), *self._origin)
        self._draw_parts(canvas, figure.body[1:], self._origin)
        canvas.draw(self._head(), 0, 0)
        self._draw_arm(canvas, pose.near_arm, self._near_shoulder(), is_far=False)
        self._draw_parts(canvas, figure.front + pose.prop.split(), self._origin)
        return canvas

    def _joint(self, name, usual):
        return self._origin + (self._trunk.numbers(name) or usual)

    def _near_shoulder(self):
        return self._joint("near", (self._width - 2, 1))

    def _dressed(self, grid, is_far=False):
        grid = grid.recolored(self._colors.keys(), self._colors.values())
        return darkened(grid) if is_far else grid

    def _draw_parts(self, canvas, names, joint):
        for name in names:
            part = self._kit.part(name, self._frame)
            canvas.draw(self._dressed(part.grid), *(joint + (part.numbers("at") or (0, 0))))

    def _head(self):
        layer = Grid.blank(WIDTH, HEIGHT)
        skull = self._joint("head", (self._width // 2 - SKULL_LEAD, -SKULL_HEIGHT)) + self._pose.head
        self._draw_parts(layer, self._figure.head, skull)
        return outlined(layer)

    def _draw_arm(self, canvas, pose, shoulder, is_far):
        if pose:
            arm = self._kit.limb(self._figure.arm_set, pose)
            canvas.draw(self._dressed(arm.grid, is_far), *(shoulder + arm.numbers("at")))

    def _draw_leg(self, canvas, pose, hip, is_far):
        figure = self._figure
        if not pose or not figure.leg_length:
            return
        leg = self._kit.limb(figure.leg_set, pose)
        grid = self._dressed(stretched(leg.grid, figure.leg_length), is_far)
        # The hips follow a leaning trunk half of the way.
        x = CENTRE + hip + leg.numbers("at")[0] + int(self._pose.trunk[0] / 2)
        for offset in range(2 if figure.thick_legs else 1):
            canvas.draw(grid, x + offset, GROUND - figure.leg_length)

    def _fallen(self, body):
        body = body.trimmed().rotated(-self._pose.tilt).trimmed()
        body = stretched(body, body.height * (100 - self._pose.flat) // 100)
        return Grid.blank(WIDTH, HEIGHT).draw(body, CENTRE - body.width // 2, GROUND - body.height)

    def _ground(self):
        """The shadow, or the pool of blood that takes its place."""
        width = self._pose.blood or self._width // 2 * 2 + 6
        patch = Grid.ellipse(width, SHADOW_HEIGHT + bool(self._pose.blood), BLOOD if self._pose.blood else SHADOW)
        return Grid.blank(WIDTH, HEIGHT).draw(patch, CENTRE - width // 2, HEIGHT - patch.height)

"""Bakes every figure's frames, animator and portrait, and the runners of the loading screen."""

from art import ArtError
from art.animators import animation
from art.grid import Grid
from art.palette import EMPTY, SHADOW

from ..weapons import PIXELS_PER_UNIT, read_weapons
from .rig import CENTRE, HEIGHT, Rig
from .sources import Kit, read_figures

# Every blow restarts the attack.
PLAYED_ONCE = {"attack", "dead"}
RUNNER_SIDE = 40


def generate(bakery):
    folder = bakery.art / "figures"
    kit, figures = Kit(folder), read_figures(folder)
    weapons = {weapon.name: weapon for weapon in read_weapons(bakery.art)}
    for figure in figures.values():
        try:
            bakery.add("World", f"{figure.name}_portrait", _portrait(kit, figure, weapons))
            animations = [_bake_animation(bakery, kit, figure, name) for name in figure.motions]
        except ArtError as error:
            raise ArtError(f"figure {figure.name}: {error}") from error
        bakery.animators.add(figure.name, animations, figure.id)
    _bake_runners(bakery, kit, figures, folder / "runners.txt")


def _frames(kit, figure, name):
    poses = figure.motions[name].poses
    return [Rig(kit, figure, pose, index, name == "dead").picture() for index, pose in enumerate(poses)]


def _cropped_alike(frames):
    """Cuts all frames to one size that keeps the bottom centre, on which a sprite stands, in its place."""
    bounds = [frame.bounds() for frame in frames]
    reach = max(max(CENTRE - x, x + width - CENTRE) for x, _, width, _ in bounds)
    top = min(y for _, y, _, _ in bounds)
    return [frame.cropped(CENTRE - reach, top, 2 * reach, HEIGHT - top) for frame in frames]


def _bake_animation(bakery, kit, figure, name):
    frames = _cropped_alike(_frames(kit, figure, name))
    sprites = [bakery.add("World", f"{figure.name}_{name}_{index}", frame) for index, frame in enumerate(frames)]
    wrap_mode = "Once" if name in PLAYED_ONCE else "Loop"
    return animation(name.capitalize(), figure.motions[name].samples, wrap_mode, sprites)


def _portrait(kit, figure, weapons):
    """The standing figure with its usual weapon, in a square."""
    rig = Rig(kit, figure, figure.motions["idle"].poses[0])
    picture = rig.picture()
    if figure.holds:
        if figure.holds not in weapons:
            raise ArtError(f"there is no weapon {figure.holds}")
        _draw_weapon(picture, weapons[figure.holds], *rig.near_hand())
    picture = picture.trimmed()
    side = max(picture.width, picture.height)
    return Grid.blank(side, side).draw(picture, (side - picture.width) // 2, side - picture.height)


def _draw_weapon(picture, weapon, hand_x, hand_y):
    grid = weapon.grid
    tip_to_grip = grid.height - 1 - int(weapon.grip[1] * PIXELS_PER_UNIT)
    if weapon.options["kind"] == "Gun":
        picture.draw(grid.turned(), hand_x - tip_to_grip, hand_y - grid.width // 2)
    else:
        # A little out from the body, so that the face stays free.
        picture.draw(grid, hand_x - grid.width // 2 - 2, hand_y - tip_to_grip)


def _bake_runners(bakery, kit, figures, path):
    chases = [line.split() for line in path.read_text().splitlines() if line and not line.startswith("#")]
    for number, chase in enumerate(chases, 1):
        for prefix, name in zip(("loading_zombie", "loading_humen"), chase):
            for index, frame in enumerate(_frames(kit, figures[name], "move"), 1):
                square = frame.cropped(CENTRE - RUNNER_SIDE // 2, HEIGHT - RUNNER_SIDE, RUNNER_SIDE, RUNNER_SIDE)
                bakery.add("Loading", f"{prefix}{number}_{index}", square.recolored(SHADOW, EMPTY))

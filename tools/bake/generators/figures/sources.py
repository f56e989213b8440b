"""Reads the kit of parts, the pose tables and the figures that are made of them."""

import configparser
from dataclasses import dataclass

from art import ArtError
from art.grid import read_drawings

from .colors import wardrobe

# In the order of a unit's animation indices.
ANIMATIONS = ("idle", "move", "attack", "dead", "skill")


@dataclass(frozen=True)
class Pose:
    near_leg: str
    far_leg: str
    near_arm: str
    far_arm: str
    trunk: tuple
    head: tuple
    lift: int = 0
    stretch: int = 0
    tilt: int = 0
    flat: int = 0
    blood: int = 0
    prop: str = ""


@dataclass
class Motion:
    samples: int
    poses: list


@dataclass
class Figure:
    name: str
    id: int
    motions: dict
    body: list
    head: list
    back: list
    front: list
    leg_set: str
    leg_length: int
    thick_legs: bool
    arm_set: str
    colors: dict
    holds: str


class Kit:
    """The drawings of all .px files of a folder."""

    def __init__(self, folder):
        self._drawings = {}
        for path in sorted(folder.glob("*.px")):
            drawings = read_drawings(path)
            repeated = drawings.keys() & self._drawings.keys()
            if repeated:
                raise ArtError(f"{path}: another file also has a part {min(repeated)}")
            self._drawings.update(drawings)

    def part(self, name, frame=0):
        if name not in self._drawings:
            raise ArtError(f"there is no part {name}")
        return frame % 2 and self._drawings.get(f"{name}.b") or self._drawings[name]

    def limb(self, limb_set, pose):
        """A set's first drawing stands in for the poses that it lacks."""
        wanted = f"{limb_set}_{pose}"
        if wanted in self._drawings:
            return self._drawings[wanted]
        return self.part(next((name for name in self._drawings if name.startswith(f"{limb_set}_")), wanted))


def read_figures(folder):
    """Every figure by name, in the order of their ids."""
    poses = folder / "poses.ini"
    gaits = {
        name: {animation: _motion(fields[animation]) for animation in ANIMATIONS}
        for name, fields in _read_sections(poses).items()
    }
    figures = []
    for path in sorted(set(folder.glob("*.ini")) - {poses}):
        for name, fields in _read_sections(path).items():
            try:
                figures.append(_figure(name, fields, gaits))
            except (ArtError, KeyError, ValueError) as error:
                raise ArtError(f"{path}: {name}: missing or wrong: {error}") from error
    return {figure.name: figure for figure in sorted(figures, key=lambda figure: figure.id)}


def _read_sections(path):
    """A section takes the fields that it lacks from the earlier one that it is `like`; colours are added up."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(path)
    sections = {}
    for name in parser.sections():
        fields = dict(parser[name])
        model = fields.pop("like", None)
        if model and model not in sections:
            raise ArtError(f"{path}: {name} is like {model}, which does not come before it")
        inherited = sections.get(model, {})
        sections[name] = inherited | fields | {"colors": f"{inherited.get('colors', '')} {fields.get('colors', '')}"}
    return sections


def _pairs(words):
    return dict(word.split("=") for word in words)


def _motion(text):
    samples, *lines = text.splitlines()
    return Motion(int(samples), [_pose(line.split()) for line in lines])


def _pose(words):
    limbs = ["" if word == "-" else word for word in words[:4]]
    shifts = [tuple(map(int, word.split(","))) for word in words[4:6]]
    extras = {key: value if key == "prop" else int(value) for key, value in _pairs(words[6:]).items()}
    return Pose(*limbs, *shifts, **extras)


def _figure(name, fields, gaits):
    leg_length, *leg_traits = fields.get("legs", "5").split()
    return Figure(
        name=name,
        id=int(fields["id"]),
        motions=gaits[fields["gait"]],
        body=fields["body"].split(),
        head=fields.get("head", "").split(),
        back=fields.get("back", "").split(),
        front=fields.get("front", "").split(),
        leg_set=next((trait for trait in leg_traits if trait != "thick"), "leg"),
        leg_length=int(leg_length),
        thick_legs="thick" in leg_traits,
        arm_set=fields.get("arms", "arm"),
        colors=wardrobe(_pairs(fields["colors"].split())),
        holds=fields.get("holds", ""),
    )

"""Reads sound effect recipes. docs/audio.md describes the format."""

import re
from dataclasses import dataclass, field, fields, replace

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass
class Layer:
    """One source under one envelope. A tuple is a path, whose values are spread evenly over the layer's length."""

    source: str
    length: float
    hz: tuple = (440,)
    notes: tuple = ()
    at: float = 0
    gain: float = 1
    attack: float = 0.002
    decay: float = 5
    low: tuple = ()
    high: tuple = ()
    band: tuple = ()
    vowels: str = ""
    vibrato: tuple = ()
    tremolo: tuple = ()
    rough: float = 0
    drive: float = 0
    times: int = 1
    every: float = 0.1
    scatter: float = 0
    fade: float = 1


@dataclass
class Recipe:
    name: str
    level: float = -19
    pitch: float = 1
    room: float = 0
    loop: float = 0
    layers: list = field(default_factory=list)


def parse_number(text):
    """A plain number, or the frequency of a note such as F#4."""
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", text)
    if not note:
        return float(text)
    semitone = SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * (int(note[3]) - 4)
    return 440 * 2 ** ((semitone - SEMITONES["A"]) / 12)


def apply_options(record, options):
    types = {entry.name: entry.type for entry in fields(record)}
    for option in options:
        key, _, text = option.partition("=")
        if key not in types:
            raise ValueError(f"unknown option '{key}'")
        if types[key] is tuple:
            setattr(record, key, tuple(parse_number(value) for value in re.split("[>,]", text)))
        else:
            setattr(record, key, types[key](text))
    return record


def start_recipe(words, known):
    name, *options = words
    if name in known:
        raise ValueError(f"{name} is defined twice")
    if options[:1] != ["like"]:
        return apply_options(Recipe(name), options)
    if options[1] not in known:
        raise ValueError(f"{options[1]} is not defined above")
    model = known[options[1]]
    return apply_options(replace(model, name=name, layers=list(model.layers)), options[2:])


def read_recipes(paths):
    recipes = {}
    for path in paths:
        recipe = None
        for number, line in enumerate(path.read_text().splitlines(), 1):
            words = re.sub(r"(^|\s)#.*", "", line).split()
            if not words:
                continue
            try:
                if recipe and line[0].isspace():
                    recipe.layers.append(apply_options(Layer(words[0], float(words[1])), words[2:]))
                else:
                    recipe = start_recipe(words, recipes)
                    recipes[recipe.name] = recipe
            except (ValueError, IndexError) as error:
                raise SystemExit(f"{path}:{number}: {error}") from error
    return list(recipes.values())

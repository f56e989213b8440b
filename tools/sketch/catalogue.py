"""What a sketch can name: tiles, walls, props, units and weapons."""
import json
import re
from functools import cache
from pathlib import Path
from typing import NamedTuple

CONTENT = Path(__file__).resolve().parents[2] / "content"

PLAYER_TEAM = 0
HUMAN_TEAM = 1

WALLS = ("wall_brick", "wall_plaster", "wall_concrete", "wall_prison", "wall_hedge", "wall_sandbags",
         "fence_bars", "fence_iron", "fence_picket", "fence_planks", "fence_chain")
SEE_THROUGH_WALLS = ("wall_sandbags", "fence_bars", "fence_iron", "fence_picket", "fence_chain")


class Footprint(NamedTuple):
    width: int
    # The rows that it blocks, upwards from the one that it stands on.
    depth: int
    blocks_sight: bool = False


# The first pattern that fits holds. Houses block what their roofs hide, so that nobody gets lost behind them.
FOOTPRINTS = [
    (r"car_(prison_bus|bus)_left", Footprint(5, 2, True)),
    (r"car_(truck|army|carrier|tank)_left", Footprint(4, 2, True)),
    (r"car_(prison_bus|bus|truck|army|carrier|tank)_.*", Footprint(2, 3, True)),
    (r"car_[a-z]+_left", Footprint(3, 1)),
    (r"car_[a-z]+_(up|down)", Footprint(1, 2)),
    (r"car_.*", Footprint(2, 1)),
    (r"house_(blue|teal)|shop_diner|barn", Footprint(5, 4, True)),
    (r"house_.*|shop_guns", Footprint(4, 4, True)),
    (r"shop_market", Footprint(6, 4, True)),
    (r"shop_.*", Footprint(4, 5, True)),
    (r"flats_stone", Footprint(4, 6, True)),
    (r"flats_brick", Footprint(5, 6, True)),
    (r"flats_plaster|chapel", Footprint(5, 5, True)),
    (r"hospital", Footprint(7, 6, True)),
    (r"police_station|school|factory", Footprint(7, 5, True)),
    (r"bank|laboratory", Footprint(6, 5, True)),
    (r"cell_block", Footprint(8, 5, True)),
    (r"tent|container_.*", Footprint(3, 2, True)),
    (r"fountain", Footprint(3, 2)),
    (r"billboard|bus_stop", Footprint(3, 1)),
    (r"stage", Footprint(8, 0)),
    (r"watchtower|water_tower|statue|shock_tower|dumpster|barrier.*|table.*|desk|sofa|bed|bunk|counter|food_cart",
     Footprint(2, 1)),
    (r"bench", Footprint(2, 0)),
    (r"bush.*|bags|cone|hydrant|lamp|traffic_light|sign_.*|bicycle|trolley|pumpkin|buoy|chair|toilet|pot_plant|candles"
     r"|bin.*|mailbox|spotlight|flame_jet|fan_sign|defence_cover|sprout|organ_.*|node_.*", Footprint(1, 0)),
    (r".*", Footprint(1, 1)),
]


def footprint(prop):
    whole = prop.removesuffix("_broken")
    return next(size for pattern, size in FOOTPRINTS if re.fullmatch(pattern, whole))


def door_width(door):
    return 3 if door.startswith("gate_") else 2 if door.endswith("_double") else 1


@cache
def tile_ids():
    tileset = json.loads((CONTENT / "tilesets" / "Ground.json").read_text())
    return {tile["type"]: tile["id"] for tile in tileset["tiles"]}


@cache
def fills(surface):
    """The plain tiles of a surface; none for an unknown one."""
    return [name for name in tile_ids() if re.fullmatch(rf"{re.escape(surface)}_\d+", name)]


@cache
def _ids(files, id_field, kind):
    """By the name in each record's text key: Guard for "[Unit.Guard]"."""
    record = re.compile(rf'"{id_field}": (\d+),[^{{}}]*?"Name": "\[{kind}\.(\w+)\]"')
    texts = (path.read_text(encoding="utf-8") for path in sorted((CONTENT / "config" / "Common").glob(files)))
    return {name: int(number) for text in texts for number, name in reversed(record.findall(text))}


def _look_up(word, ids):
    if word.isdigit():
        return int(word)
    if word not in ids:
        raise ValueError(f'"{word}" is none of {" ".join(sorted(ids))}')
    return ids[word]


def unit_id(word):
    return _look_up(word, _ids("UnitDatabase/*.json", "UnitId", "Unit"))


def weapon_id(word):
    return _look_up(word, _ids("WeaponDatabase.json", "Id", "Weapon"))

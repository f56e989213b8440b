"""Writes a plan as a Tiled map, with one line for each layer of tiles and each object."""
import base64
import gzip
import json
import struct

from . import catalogue
from .ground import ground_layers
from .lines import SketchError
from .plan import Placed, merged

TILE_PIXELS = 17
PROPERTY_TYPES = {bool: "bool", int: "int", float: "float", str: "string"}
# These need no leave to stay once they have converted.
LASTING_TYPES = ("CustomBehavior", "DeployVehicle", "")


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def is_reference(value):
    return isinstance(value, Placed) or (isinstance(value, str) and value.startswith("@"))


class References:
    """Numbers the objects, and turns references to them into those numbers."""

    def __init__(self, objects):
        self._objects = objects
        self._ids = {id(placed): number for number, placed in enumerate(objects, 1)}

    def id_of(self, placed):
        return self._ids[id(placed)]

    def target(self, reference):
        if isinstance(reference, Placed):
            return reference
        found = [placed for placed in self._objects if placed.name == reference[1:]]
        if len(found) != 1:
            raise SketchError(f'{len(found)} objects are named "{reference[1:]}", and something refers to it')
        return found[0]

    def resolved(self, value, found=None):
        """Adds the objects that it meets to the list `found`."""
        if is_reference(value):
            if found is not None:
                found.append(self.target(value))
            return self.id_of(self.target(value))
        if isinstance(value, list):
            return [self.resolved(item, found) for item in value]
        if isinstance(value, dict):
            return {key: self.resolved(item, found) for key, item in value.items()}
        return value


def keep_targets(plan, references):
    """What is referred to by name must still be there when a hidden object that refers to it appears."""
    targets = []
    for placed in plan.objects:
        references.resolved(placed.scripts, targets)
    for target in targets:
        if target.type not in LASTING_TYPES:
            target.scripts = merged({"EntityConverter": {"Mode": "ConvertAndKeep"}}, target.scripts)


def properties(kind, fields, scripts, references):
    """Plain fields and vectors become properties of their own; all else goes into "Scripts"."""
    written, nested = [], {}
    for name, value in fields.items():
        plain = references.resolved(value)
        if is_reference(value):
            written.append({"name": name, "type": "object", "value": plain})
        elif type(value) in PROPERTY_TYPES:
            written.append({"name": name, "type": PROPERTY_TYPES[type(value)], "value": value})
        elif isinstance(value, list) and value and all(isinstance(item, (int, float)) for item in value):
            written.append({"name": name, "type": "string", "value": compact(value)})
        else:
            nested[name] = plain
    if everything := merged({kind: nested} if nested else {}, references.resolved(scripts)):
        written.append({"name": "Scripts", "type": "string", "value": compact(everything)})
    return written


def pixels(cells):
    value = round(cells * TILE_PIXELS, 1)
    return int(value) if value == int(value) else value


def object_data(placed, references):
    data = {"id": references.id_of(placed), "name": placed.name, "type": placed.type,
            "x": pixels(placed.x), "y": pixels(placed.y)}
    data |= {"width": pixels(placed.width), "height": pixels(placed.height)} if placed.width else {"point": True}
    if placed.is_hidden:
        data["visible"] = False
    if written := properties(placed.type, placed.fields, placed.scripts, references):
        data["properties"] = written
    return data


def tile_layer(plan, name, tiles, is_visible):
    numbers = [catalogue.tile_ids()[tiles[cell]] + 1 if cell in tiles else 0 for cell in plan.area.cells()]
    packed = gzip.compress(struct.pack(f"<{len(numbers)}I", *numbers), mtime=0)
    return {"name": name, "type": "tilelayer", "visible": is_visible, "opacity": 1, "width": plan.area.width,
            "height": plan.area.height, "encoding": "base64", "compression": "gzip",
            "data": base64.b64encode(packed).decode()}


def with_list(data, key, items):
    """The text of an object with one more member: a list of the given texts, each on a line of its own."""
    return f'{compact(data)[:-1]},"{key}":[\n' + ",\n".join(items) + "\n]}"


def map_text(plan, tileset_path):
    references = References(plan.objects + plan.props)
    keep_targets(plan, references)

    paths = dict.fromkeys(plan.solid, "marker_solid") | dict.fromkeys(plan.doors, "marker_door")
    layers = [tile_layer(plan, name, tiles, True) for name, tiles in ground_layers(plan).items()]
    layers.append(tile_layer(plan, "Paths", paths, False))
    layers.append(tile_layer(plan, "Walls", dict.fromkeys(plan.opaque, "marker_wall"), False))
    texts = [compact({"id": number} | layer) for number, layer in enumerate(layers, 1)]
    for name, objects in (("Scenery", plan.props), ("Objects", plan.objects)):
        layer = {"id": len(texts) + 1, "name": name, "type": "objectgroup", "visible": True, "opacity": 1}
        texts.append(with_list(layer, "objects", [compact(object_data(placed, references)) for placed in objects]))

    head = {"type": "map", "version": "1.8", "orientation": "orthogonal", "renderorder": "right-down",
            "width": plan.area.width, "height": plan.area.height, "tilewidth": TILE_PIXELS, "tileheight": TILE_PIXELS,
            "nextlayerid": len(texts) + 1, "nextobjectid": len(plan.objects) + len(plan.props) + 1,
            "tilesets": [{"firstgid": 1, "source": tileset_path}],
            "properties": properties("Map", plan.map_fields, plan.map_scripts, references)}
    return with_list(head, "layers", texts) + "\n"

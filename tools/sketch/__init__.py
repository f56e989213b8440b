"""Text sketches of levels, and the Tiled maps made from them."""
import os

from . import actors, scenery
from .catalogue import CONTENT
from .lines import SketchError, read_lines
from .plan import Plan
from .tiled import map_text

COMMANDS = scenery.COMMANDS | actors.COMMANDS


def make_plan(text):
    plan = Plan()
    for line in read_lines(text):
        if line.command not in COMMANDS:
            raise line.error(f'there is no command "{line.command}"')
        if not plan.ground and line.command != "size":
            raise line.error('a sketch begins with "size"')
        try:
            COMMANDS[line.command](plan, line)
        except ValueError as error:
            raise line.error(str(error)) from error
        line.expect_all_used()
    if not plan.ground:
        raise SketchError("the sketch is empty")
    scenery.finish(plan)
    return plan


def write_map(sketch):
    """Writes the map of a file below a folder "sketches" into the folder "maps" beside that, and gives warnings."""
    sketch = sketch.resolve()
    folder = next((parent for parent in sketch.parents if parent.name == "sketches"), None)
    if folder is None:
        raise SketchError('it lies in no folder "sketches"')
    target = (folder.parent / "maps" / sketch.relative_to(folder)).with_suffix(".json")
    plan = make_plan(sketch.read_text(encoding="utf-8"))
    text = map_text(plan, os.path.relpath(CONTENT / "tilesets" / "Ground.json", target.parent))
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")
    return plan.warnings

"""Tests of tools/sketch-map. The game's tests play the maps that it makes."""
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from sketch import SketchError, make_plan
from sketch.ground import ground_layers
from sketch.tiled import map_text


def objects_of(text):
    """Leaves out the packed layers, whose bytes depend on the version of zlib."""
    return [line for line in text.splitlines()[1:] if "tilelayer" not in line]


class SketchTests(unittest.TestCase):
    def test_committed_maps_are_those_of_their_sketches(self):
        for content in (ROOT / "content", ROOT / "tests" / "content"):
            for sketch in (content / "sketches").rglob("*.sketch"):
                made = content / "maps" / sketch.relative_to(content / "sketches").with_suffix(".json")
                with self.subTest(sketch=sketch.name):
                    self.assertTrue(objects_of(map_text(make_plan(sketch.read_text()), "")) ==
                                    objects_of(made.read_text()), "run tools/sketch-map")

    def test_a_room_gets_corners_a_side_door_and_a_kerb(self):
        plan = make_plan("size 9x9 street\nfill pavement 0,0 7x7\nbuilding 1,1 4x4 wall=fence_bars\ngrid 1,2\n|D")
        pieces = {(int(prop.x), int(prop.y) - 1): prop.name for prop in plan.props}
        self.assertEqual([pieces[cell] for cell in ((1, 1), (2, 1), (4, 2), (4, 4))],
                         ["fence_bars_nw", "fence_bars", "fence_bars_side", "fence_bars_se"])
        (door,) = plan.objects[0].fields["Doors"]
        self.assertEqual(door.fields["AssetGuid"], "door_wood_side")
        self.assertEqual((len(plan.solid), plan.opaque), (11, set()))
        self.assertEqual(ground_layers(plan)["Edges"][6, 6], "pavement_edge_se")

    def test_closed_pockets_are_sealed_or_warned_of(self):
        plan = make_plan("size 20x20 grass\nwall wall_brick 0,0 3x3 5,5 7x7")
        self.assertIn((1, 1), plan.solid)
        self.assertEqual(plan.warnings, ["no way leads to the 25 cells around 6,6"])

    def test_mistakes_are_named(self):
        for line, message in (("fil grass 1,1", "line 2: there is no command"),
                              ("unit Gaurd 1,1", 'line 2: "Gaurd" is none of'),
                              ("unit Guard 1,1 wepon=Pistol", "does not take wepon"),
                              ("unit Guard 1,1 follow=Nowhere", '0 objects are named "Nowhere"'),
                              ("grid\n|.?", 'row 0 has "?"')):
            with self.subTest(line), self.assertRaises(SketchError) as caught:
                map_text(make_plan("size 9x9 grass\n" + line), "")
            self.assertIn(message, str(caught.exception))


unittest.main()

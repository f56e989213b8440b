"""Tests of the art bakers' library, on small sources written to a temporary folder."""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

from art import ArtError
from art.animators import Animators
from art.bakery import Bakery
from generators import icons

SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="12" height="9" data-border="1 2 3 4">
<rect width="12" height="9" fill="#102030"/></svg>"""


def bake_atlas(sources):
    """The description of each sprite, with its "Image" cut from the baked picture."""
    with tempfile.TemporaryDirectory() as temporary:
        root = Path(temporary)
        folder = root / "art" / "Test"
        folder.mkdir(parents=True)
        shutil.copy(ROOT / "content" / "art" / "palette", folder.parent)
        for name, text in {"atlas.json": '{"PixelsPerUnit": 17, "Smooth": false}', **sources}.items():
            (folder / name).write_text(text)
        bakery = Bakery(root, root / "baked")
        bakery.add_folder(folder)
        bakery.write_atlases()
        sprites = json.loads((root / "baked" / "atlases" / "Test.atlas").read_text())["Sprites"]
        with Image.open(root / "baked" / "atlases" / "Test.png") as picture:
            for sprite in sprites.values():
                x, y, width, height = sprite["Rect"]
                sprite["Image"] = picture.crop((x, y, x + width, y + height))
        return sprites, bakery.palette


DOT = '<g id="dot"><circle class="red" cx="32" cy="32" r="9"/></g>'


def bake_icons(content, names):
    """The pictures of the named icons that the icon generator makes of a content folder, and the palette."""
    with tempfile.TemporaryDirectory() as temporary:
        bakery = Bakery(content, Path(temporary) / "baked")
        icons.generate(bakery)
        return {name: bakery.picture(f"Icons/{name}") for name in names}, bakery.palette


def icon_sources(sheet, grids):
    """A content folder of one icon sheet and one file of pixel icons, in a temporary folder to be removed."""
    temporary = tempfile.TemporaryDirectory()
    folder = Path(temporary.name) / "art" / "iconography"
    folder.mkdir(parents=True)
    shutil.copy(ROOT / "content" / "art" / "palette", folder.parent)
    shutil.copy(ROOT / "content" / "art" / "iconography" / "style.css", folder)
    (folder / "sheet.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">{sheet}</svg>')
    (folder / "pixels.px").write_text(grids)
    return temporary


class ArtTests(unittest.TestCase):
    def test_sprites_come_out_of_the_atlas_as_they_were_drawn(self):
        drawn = {f"block{size}": ["rgzay"[size % 5] * size] * (size % 7 + 1) for size in range(1, 40)}
        grids = "".join(f"@{name}\n" + "\n".join(rows) + "\n" for name, rows in drawn.items())
        grids += "@flag\nrw\nr\n@other_flag from=flag recolor=rw:wa mirror outline\n"
        drawn |= {"flag": ["rw", "r."], "other_flag": [".kk.", "kawk", ".kwk", "..k."]}

        sprites, palette = bake_atlas({"grids.px": grids, "panel.svg": SVG})

        for name, rows in drawn.items():
            self.assertEqual(list(sprites[name]["Image"].getdata()), [palette.colors[c] for c in "".join(rows)], name)
        self.assertEqual(sprites["panel"]["Image"].getcolors(), [(12 * 9, (0x10, 0x20, 0x30, 0xFF))])
        self.assertEqual(sprites["panel"]["Border"], [1, 2, 3, 4])

    def test_faults_in_sources_are_named(self):
        for sources, complaint in [
            ({"a.px": "@crate\nr?\n"}, "Test/crate.*no colour"),
            ({"a.px": "@crate\nr\n", "crate.svg": SVG}, "Test/crate.*two sprites"),
            ({"a.px": "@crate from=box\n"}, "a.px: crate"),
            ({"a.svg": "<svg"}, "Test/a"),
        ]:
            with self.subTest(complaint), self.assertRaisesRegex(ArtError, complaint):
                bake_atlas(sources)

    def test_pixel_icons_are_enlarged_by_whole_pixels(self):
        with icon_sources(DOT, "@flag outline\nrw\nr\n@bar\nry\n") as root:
            pictures, palette = bake_icons(Path(root), ["flag", "bar"])

        def enlarged(rows, factor, x, y):
            drawn = Image.new("RGBA", (len(rows[0]), len(rows)))
            drawn.putdata([palette.colors[c] for c in "".join(rows)])
            box = Image.new("RGBA", (128, 128))
            box.paste(drawn.resize((drawn.width * factor, drawn.height * factor), Image.NEAREST), (x, y))
            return box.tobytes()

        # Outlined, the flag is 4 pixels square and fills the box; the bar lies in its middle.
        self.assertEqual(pictures["flag"].tobytes(), enlarged([".kk.", "krwk", "krk.", ".k.."], 32, 0, 0))
        self.assertEqual(pictures["bar"].tobytes(), enlarged(["ry"], 64, 0, 32))

        with icon_sources(DOT, "@banner\n" + "r" * 129 + "\n") as root:
            self.assertRaisesRegex(ArtError, "Icons/banner: 129 x 1", bake_icons, Path(root), [])

    def test_the_family_photo_is_drawn_in_the_palettes_pixels(self):
        # Not a smooth vector drawing such as the generic portrait of a person: every colour is one of the palette's,
        # in squares of whole pixels.
        pictures, palette = bake_icons(ROOT / "content", ["item_photo"])
        photo = pictures["item_photo"]
        strays = {color for _, color in photo.getcolors(photo.width * photo.height)} - set(palette.colors.values())
        self.assertFalse(strays, f"{len(strays)} colours are not the palette's")
        halved = photo.resize((photo.width // 2, photo.height // 2), Image.NEAREST)
        self.assertEqual(halved.resize(photo.size, Image.NEAREST).tobytes(), photo.tobytes())

    def test_an_animators_id_is_its_position(self):
        animators = Animators()
        animators.add("door", [])
        animators.add("man", [], 1)
        self.assertRaisesRegex(ArtError, "id 0", animators.records)
        self.assertRaisesRegex(ArtError, "taken by man", animators.add, "woman", [], 1)
        animators.add("zombie", [], 0)
        self.assertEqual([(r["Id"], r["Name"]) for r in animators.records()], [(0, "zombie"), (1, "man"), (2, "door")])


if __name__ == "__main__":
    unittest.main()

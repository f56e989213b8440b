"""The "Icons" atlas. Each top-level <g id> of a sheet in content/art/iconography is one icon in a box of 64 units.

An icon may <use> any other icon and the shapes of shapes.svg; `data-look="disabled"` greys it, and
`data-atlas="Phone"` puts it into that atlas as well. Each grid of a .px file there is an icon drawn in pixels, which
is enlarged by whole pixels as far as it fits the box, so that it stays crisp, and keeps its own outline.
"""

from xml.etree import ElementTree

from PIL import Image, ImageFilter

from art import ArtError
from art.grid import read_drawings
from art.svg import draw_svg

SVG = "http://www.w3.org/2000/svg"
BOX = 64
PIXELS = 128
COLUMNS = 16
INK = (23, 20, 29)
OUTLINE_BLUR = 2.8
GREY = (0.25, 0.35, 0.08, 10) * 2 + (0.25, 0.35, 0.08, 20)


def generate(bakery):
    folder = bakery.art / "iconography"
    ElementTree.register_namespace("", SVG)
    sheets = [ElementTree.parse(path).getroot() for path in sorted(folder.glob("*.svg"))]
    drawings = "".join(ElementTree.tostring(part, encoding="unicode") for sheet in sheets for part in sheet)
    definitions = f"<style>{(folder / 'style.css').read_text()}</style><defs>{drawings}</defs>"
    icons = [icon for sheet in sheets for icon in sheet.findall(f"{{{SVG}}}g")]

    # One picture for all, since starting the renderer costs more than drawing an icon.
    picture = draw_svg(_document(definitions, icons), "Icons", bakery.baked.parent / "bake" / "svg").image
    for index, icon in enumerate(icons):
        top, left = (cell * PIXELS for cell in divmod(index, COLUMNS))
        image = picture.crop((left, top, left + PIXELS, top + PIXELS))
        if icon.get("data-look") == "disabled":
            image = _greyed(image)
        bakery.add("Icons", icon.get("id"), _outlined(image))
        if icon.get("data-atlas"):
            bakery.add(icon.get("data-atlas"), icon.get("id"), _outlined(image))
    for path in sorted(folder.glob("*.px")):
        for name, drawing in read_drawings(path).items():
            address = f"Icons/{name}"
            bakery.add("Icons", name, _enlarged(Image.fromarray(bakery.palette.paint(drawing.grid, address)), address))


def _document(definitions, icons):
    cells = "".join(
        f'<use href="#{icon.get("id")}" x="{index % COLUMNS * BOX}" y="{index // COLUMNS * BOX}"/>'
        for index, icon in enumerate(icons)
    )
    rows = -(-len(icons) // COLUMNS)
    return (
        f'<svg xmlns="{SVG}" width="{COLUMNS * PIXELS}" height="{rows * PIXELS}" '
        f'viewBox="0 0 {COLUMNS * BOX} {rows * BOX}">{definitions}{cells}</svg>'
    )


def _enlarged(pixels, address):
    """The drawing on a box of its own, each pixel a square of whole pixels, in the middle."""
    factor = PIXELS // max(pixels.size)
    if not factor:
        raise ArtError(f"{address}: {pixels.width} x {pixels.height} pixels do not fit into {PIXELS}")
    box = Image.new("RGBA", (PIXELS, PIXELS))
    enlarged = pixels.resize((pixels.width * factor, pixels.height * factor), Image.NEAREST)
    box.paste(enlarged, ((PIXELS - enlarged.width) // 2, (PIXELS - enlarged.height) // 2))
    return box


def _greyed(image):
    grey = image.convert("RGB").convert("RGB", GREY)
    grey.putalpha(image.getchannel("A"))
    return grey


def _outlined(image):
    """Blurring the silhouette and cutting it sharp again grows it evenly, with round corners."""
    blurred = image.getchannel("A").filter(ImageFilter.GaussianBlur(OUTLINE_BLUR))
    outline = Image.new("RGBA", image.size, INK)
    outline.putalpha(blurred.point([min(max((alpha - 12) * 14, 0), 255) for alpha in range(256)]))
    return Image.alpha_composite(outline, image)

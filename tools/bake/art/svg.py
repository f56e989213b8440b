"""Draws SVG at its own width and height.

The root element may carry `data-border="left bottom right top"` (nine-slice, in pixels) and `data-pivot="x y"`.
"""

import hashlib
import subprocess
from xml.etree import ElementTree

from PIL import Image

from . import ArtError
from .atlas import Sprite


def draw_svg(text, name, cache):
    """The sprite of an SVG document. Pictures are kept in the cache folder by the digest of their text."""
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise ArtError(f"{name}: {error}") from error
    picture = cache / f"{hashlib.sha256(text.encode()).hexdigest()}.png"
    if not picture.exists():
        result = subprocess.run(["rsvg-convert"], input=text.encode(), capture_output=True)
        if result.returncode:
            raise ArtError(f"{name}: {result.stderr.decode().strip()}")
        cache.mkdir(parents=True, exist_ok=True)
        unfinished = picture.with_suffix(".part")
        unfinished.write_bytes(result.stdout)
        unfinished.replace(picture)
    border, pivot = _numbers(root.get("data-border"), int), _numbers(root.get("data-pivot"), float)
    return Sprite(Image.open(picture).convert("RGBA"), border, pivot)


def _numbers(text, kind):
    return [kind(number) for number in text.replace(",", " ").split()] if text else None

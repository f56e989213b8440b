"""What the art bakers share: the palette, pixel grids, SVG drawing and atlas packing."""


class ArtError(Exception):
    """A fault in an art source. Its text says where and what."""

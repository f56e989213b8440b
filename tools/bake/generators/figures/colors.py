"""Turns the roles in which parts are drawn (skin, hair, top...) into one figure's colours."""

from art import ArtError

EYE = "!"

# A role's character, then those of its shade and its highlight where it has them.
ROLES = {
    "skin": "12",
    "top": "34+",
    "legs": "56",
    "hair": "78*",
    "shoes": "9",
    "accent": "0%",
    "hat": "^&/",
    "eye": EYE,
    "forearm": "=",
    "shin": "~",
}
STAND_INS = {"forearm": "skin", "shin": "legs"}


def _steps(ramps):
    return {color: following for ramp in ramps.split() for color, following in zip(ramp, ramp[1:])}


DARKER = _steps("wlGgdK sSBbuK tB yoRrmu Ob ZzvFf xv Eef cAanK iPpK")
LIGHTER = _steps("KdgGlw ubBts Ss mrRoyw Ot fFvzZ eEc naAc pPiw")


def darkened(grid):
    return grid.recolored(DARKER.keys(), DARKER.values())


def wardrobe(colors):
    """The palette colour for each role character, from a figure's colour for each role."""
    unknown = colors.keys() - ROLES.keys()
    if unknown:
        raise ArtError(f"there is no colour role {min(unknown)}")
    result = {}
    for role, characters in ROLES.items():
        color = colors.get(role) or colors.get(STAND_INS.get(role))
        if color:
            result.update(zip(characters, (color, DARKER.get(color, color), LIGHTER.get(color, color))))
    return result

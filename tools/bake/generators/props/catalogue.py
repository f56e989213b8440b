"""Gathers the static props: their sprites, their broken forms and their records."""

from art.canvas import Canvas
from art.palette import EMPTY, SHADOW

GROUPS = ("Car", "Door", "Item", "Wall", "Tree")
UNBREAKABLE_HP = 1000
GLOW = "*"
DIMMED = ("wlGgHtByoRrAcEiPxZ", "Gggd8BbBbmmaEepKFv")


class Catalogue:
    """A prop's name is its key in maps and the name of its sprite; the broken form is `<name>_broken`."""

    def __init__(self, bakery):
        self._bakery = bakery
        self._records = {group: [] for group in GROUPS}

    def add(self, group, name, picture, hp=None, broken=None, effect="ItemBreaking", animator=None):
        record = {
            "Sprite": self._bakery.add("World", name, picture),
            "StaticUnitGuid": name,
            "Name": name,
            "Hp": hp or UNBREAKABLE_HP,
        }
        self._records[group].append(record)
        if hp:
            record["EffectOnDestroy"] = {
                "ParticleType": "SpriteSheet",
                "EffectName": effect,
                "PosOffset": [0, 0, -0.05],
            }
        if animator:
            record["SpriteSheetAnimator"] = animator
        if broken is not None:
            record["BrokenStaticUnitGuid"] = f"{name}_broken"
            self.add(group, f"{name}_broken", broken)

    def add_standing(self, group, name, body, hp=None, effect="ItemBreaking"):
        """Outlines the body and gives it a shadow; with health it breaks into a wreck of itself."""
        broken = grounded(wrecked(body, name)) if hp else None
        self.add(group, name, grounded(body), hp, broken, effect)

    def database(self):
        return {f"{group}UnitDataConfigs": records for group, records in self._records.items()}


def grounded(body):
    """The body with an outline, on a shadow as wide as its foot. Glow stays outside the outline."""
    outlined = (
        Canvas(body.width + 2, body.height + 2).draw(body, 1, 1).draw(body.recolored(GLOW, EMPTY).outlined(), 0, 0)
    )
    left, _, width, _ = outlined.cropped(0, outlined.height - 5, outlined.width, 5).bounds()
    result = Canvas(outlined.width + 4, outlined.height + 1)
    if width < 40:
        result.oval(left + 2 + width / 2, result.height - 2.5, width / 2 + 2, 2.5, SHADOW)
    else:
        result.box(left, result.height - 6, width + 4, 6, SHADOW)
    return result.draw(outlined, 2, 0)


def wrecked(body, seed, share=0.4):
    """The dimmed lower part with a jagged top, and pieces of the rest lying before it."""
    dimmed = body.recolored(GLOW, EMPTY).recolored(*DIMMED)
    height = max(round(body.height * share), 4) + 2
    wreck = Canvas(body.width, height, seed=seed).stand(dimmed, body.width / 2, height)
    step = max(height // 8, 1)
    cut = height // 3
    for x in range(0, body.width, 2):
        cut = min(max(cut + wreck.random.randint(-2, 2) * step, 0), height * 2 // 3)
        wreck.box(x, 0, 2, cut, EMPTY)
    for _ in range(body.width // 5 + 1):
        piece = dimmed.cropped(
            wreck.random.randrange(body.width), wreck.random.randrange(body.height), 2 + step, 1 + step
        )
        wreck.stand(piece.outlined(), wreck.random.randrange(body.width), height + 1 - wreck.random.randrange(2 * step))
    return wreck

"""The animator list of the sprite-sheet database, to which any generator may add."""

from . import ArtError


def animation(name, samples, wrap_mode, sprites):
    """An animation with a sprite track: `samples` frames a second, wrap mode "Once" or "Loop", sprite addresses."""
    return {"AnimationName": name, "Samples": samples, "WrapMode": wrap_mode, "SpriteAnimationData": {"Sprites": sprites}}


class Animators:
    def __init__(self):
        self._numbered = {}
        self._others = []

    def add(self, name, animations, animator_id=None):
        """Animators without an id follow the numbered ones in the order in which they were added."""
        if animator_id is None:
            self._others.append((name, animations))
        elif self._numbered.setdefault(animator_id, (name, animations))[0] != name:
            raise ArtError(f"{name}: the animator id {animator_id} is taken by {self._numbered[animator_id][0]}")

    def records(self):
        unused = set(range(len(self._numbered))) - self._numbered.keys()
        if unused:
            raise ArtError(f"animator ids are list positions, but none has the id {min(unused)}")
        ordered = [self._numbered[animator_id] for animator_id in sorted(self._numbered)] + self._others
        return [
            {
                "Id": position,
                "Name": name,
                "DefaultAnimationIndex": 0,
                "Animations": [{"Id": index, **entry} for index, entry in enumerate(animations)],
            }
            for position, (name, animations) in enumerate(ordered)
        ]

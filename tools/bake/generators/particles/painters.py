"""Each painter draws one frame of an effect.

It is handed a blank canvas whose random numbers are the same in every frame, and the progress from 0 up to 1.
Colours come as ramps from light to dark. An effect's origin is the middle of the canvas's lower edge.
"""

import math
import random

import numpy

from art.canvas import Canvas

FIRE = "wyoRr"
TURN = 2 * math.pi


def _shade(ramp, share):
    return ramp[min(max(int(share * len(ramp)), 0), len(ramp) - 1)]


def _polar(x, y, angle, radius, squash=1):
    return x + math.cos(angle) * radius, y - math.sin(angle) * radius * squash


def _spokes(canvas, count):
    """Angles about evenly spread, each with a length from a half to one."""
    return [((index + canvas.random.random()) / count * TURN, canvas.random.uniform(0.5, 1)) for index in range(count)]


def _phases(canvas, progress, count):
    """For things that come and go in a loop: the age of each, and its place from -1 to 1."""
    return [((progress + index / count) % 1, canvas.random.uniform(-1, 1)) for index in range(count)]


def _flicker(progress):
    return random.Random(round(progress * 1000))


def flames(canvas, progress, ramp=FIRE):
    """Rising blobs that merge into tongues; the heat decides the colour."""
    rows, columns = numpy.mgrid[: canvas.height, : canvas.width] + 0.5
    middle, reach = canvas.width / 2, canvas.width * 0.3
    heat = 0.9 * numpy.exp(-(((columns - middle) / reach) ** 2 + ((rows - canvas.height * 0.86) / reach * 1.8) ** 2))
    for age, side in _phases(canvas, progress, 12):
        x = middle + side * reach * (1 - 0.5 * age) + math.sin(age * TURN + side * 5)
        y = canvas.height * (0.86 - 0.82 * age)
        radius = reach * 0.55 * (1 - 0.72 * age)
        heat += (0.85 - 0.3 * age) * numpy.exp(-(((columns - x) / radius) ** 2 + ((rows - y) / radius / 1.7) ** 2))
    for color, least in zip(reversed(ramp), (0.3, 0.45, 0.72, 1.15, 1.9)):
        canvas.cells[heat > least] = color


def jet(canvas, progress):
    """A flame that widens away from its nozzle."""
    for age, side in sorted(_phases(canvas, progress, 22), reverse=True):
        radius = 1.5 + 6.5 * math.sin(age * 2.7)
        colors = _shade(FIRE, age - 0.25) + _shade(FIRE, age + 0.1)
        canvas.ball(canvas.width / 2 + side * age * 4, (canvas.height - 4) * (1 - age) + 3, radius, colors)


def smoke(canvas, progress, ramp="Ggd"):
    for age, side in sorted(_phases(canvas, progress, 7)):
        radius = canvas.width * 0.27 * math.sin(math.pi * (0.12 + 0.88 * age) ** 1.3)
        x = canvas.width / 2 + (side * 0.18 + 0.08) * canvas.width * age
        canvas.ball(x, (canvas.height - 5) * (1 - age) + 3, radius, ramp)


def cloud(canvas, progress, ramp):
    """Gas that boils in place."""
    for angle, length in _spokes(canvas, 9):
        x, y = _polar(canvas.width / 2, canvas.height / 2, angle, canvas.width * 0.28 * length)
        canvas.ball(x, y, canvas.width * (0.17 + 0.05 * math.sin(progress * TURN + angle * 3)), ramp)


def puff(canvas, progress, ramp, density=0.2):
    for angle, length in _spokes(canvas, 10):
        x, y = _polar(canvas.width / 2, canvas.height * 0.6, angle, canvas.width * 0.36 * length * progress**0.5)
        canvas.ball(x, y - progress * 3, canvas.width * density * math.sin(math.pi * (0.25 + 0.72 * progress)), ramp)


def explosion(canvas, progress):
    size = canvas.width
    if progress < 0.5:
        canvas.ring(size / 2, canvas.height - size / 6, size * (progress + 0.1), size * (progress + 0.1) / 4, "y")
    heat = "wwyyoRrgdK"
    for layer, spread in enumerate((0.34, 0.16)):
        for angle, length in _spokes(canvas, 9 - 3 * layer):
            x, y = _polar(size / 2, canvas.height * 0.62, angle, size * spread * length * (progress + 0.1) ** 0.4)
            age = progress + 0.2 * length - 0.25 * layer
            radius = size * 0.17 * math.sin(math.pi * (0.22 + 0.76 * progress))
            colors = [_shade(heat, age + step) for step in (-0.12, 0, 0.14)]
            canvas.ball(x, y - progress**2 * size * 0.2, radius, colors)
    debris(canvas, progress, "yoK", 12, 1)


def debris(canvas, progress, ramp, count, length=3, drift=0):
    """Bits that are flung up and fall back."""
    for _ in range(count):
        side, lift = canvas.random.uniform(-1, 1), canvas.random.uniform(0.35, 0.95)
        x = canvas.width * (0.5 + (0.42 * side * (1 - abs(drift)) + 0.42 * drift) * (0.25 + 0.75 * progress))
        y = canvas.height - 2 - canvas.height * lift * math.sin(math.pi * (0.2 + 0.8 * progress)) * 0.9
        end = _polar(x, y, side * 9 + progress * 7, length * lift)
        canvas.line([(x, y), end], canvas.random.choice(ramp), 2 if length > 1 else 1)


def wreck(canvas, progress, count, drift=0):
    puff(canvas, progress, "lHJ", 0.1)
    debris(canvas, progress, "tBBbG", count, 5, drift)


def splash(canvas, progress, ramp):
    spread = 0.35 + 0.6 * progress**0.5
    middle, ground = canvas.width / 2, canvas.height * 0.76
    for angle, length in _spokes(canvas, 7):
        x, y = _polar(middle, ground, angle, middle * 0.55 * length * spread, 0.4)
        canvas.oval(x, y, middle * 0.42 * spread, middle * 0.2 * spread, ramp[-1])
    canvas.oval(middle, ground, middle * 0.55 * spread, middle * 0.2 * spread, ramp[1])
    debris(canvas, progress, ramp[:2], canvas.width // 2, 2)


def puddle(canvas, progress):
    splash(canvas, 1, "kKk")
    for age, side in _phases(canvas, progress, 4):
        canvas.box(
            canvas.width * (0.42 + 0.2 * side) + age * 3, canvas.height * 0.72 + side * 2, 3, 1, _shade("pEdp", age)
        )


def impact(canvas, progress, ramp):
    middle = canvas.width / 2 - 0.5
    for color, size in zip(reversed(ramp), (1, 0.7, 0.4)):
        radius = middle * size * min(0.6 + progress, 1)
        canvas.polygon([_polar(middle, middle, step * TURN / 12, radius / (1 + step % 2)) for step in range(12)], color)
    canvas.disc(middle + 0.5, middle + 0.5, middle * (progress - 0.3) * 1.6, ".")


def muzzle_flash(canvas, progress, ramp):
    middle, bottom = canvas.width // 2, canvas.height - 1
    for color, size in zip(reversed(ramp), (1, 0.7, 0.4)):
        wide, high = middle * size * (1 - progress / 2), bottom * size * (1 - progress / 2)
        half = [(0, 0), (wide, high * 0.5), (wide * 0.35, high * 0.4), (0, high)]
        for side in (-1, 1):
            canvas.polygon([(middle + side * x, bottom - y) for x, y in half], color)


def slash(canvas, progress):
    x, y = canvas.width * 0.62, canvas.height / 2
    canvas.oval(x, y, x, y, "A").oval(x + 1, y, x, y, "w").oval(x + 5 - progress * 3, y, x, y, ".")
    canvas.box(0, 0, canvas.width, round(canvas.height * (progress - 0.25)), ".")
    canvas.box(0, canvas.height * (0.5 + progress * 2), canvas.width, canvas.height, ".")


def bite(canvas, progress, jaw):
    gap = round(3 * max(1 - progress * 2.5, 0))
    canvas.stand(jaw, canvas.width / 2, 9 - gap).stand(jaw.flipped(), canvas.width / 2, 13 + gap)
    if not gap:
        debris(canvas, progress, "rR", 7, 1)


def sparkles(canvas, progress, ramp, count):
    for age, side in _phases(canvas, progress, count):
        x, y = round((canvas.width - 1) / 2 + side * (canvas.width / 2 - 4)), canvas.random.randint(
            4, canvas.height - 5
        )
        arm = round(3.4 * math.sin(age * math.pi))
        canvas.box(x - arm, y, 2 * arm + 1, 1, ramp[1]).box(x, y - arm, 1, 2 * arm + 1, ramp[1])
        canvas.disc(x + 0.5, y + 0.5, arm / 2.2, ramp[0])


def motes(canvas, progress, ramp, count, length=1):
    for age, side in _phases(canvas, progress, count):
        x = canvas.width / 2 + side * (canvas.width / 2 - 2)
        canvas.box(x, (canvas.height - 3) * (1 - age), 1, length, _shade(ramp, age))


def _bolt(canvas, start, end, ramp, jitter, thickness):
    steps = max(round(math.dist(start, end) / (3 + 2 * thickness)), 2)
    points = numpy.linspace(start, end, steps + 1)
    points[1:-1] += [(jitter.uniform(-2, 2) * (1 + thickness / 2), jitter.uniform(-2, 2)) for _ in range(steps - 1)]
    canvas.line(points + (1, 0), ramp[1], thickness + (thickness > 1) * 2).line(points, ramp[0], thickness)


def arcs(canvas, progress, ramp, count):
    jitter = _flicker(progress)
    for _ in range(count):
        angle = jitter.uniform(0, TURN)
        ends = [
            _polar(
                canvas.width / 2, canvas.height / 2, angle + turn, canvas.width / 2 - 2, canvas.height / canvas.width
            )
            for turn in (0, 2.2)
        ]
        _bolt(canvas, *ends, ramp, jitter, 1)


def thunderbolt(canvas, progress):
    jitter, middle, ground = _flicker(progress), canvas.width / 2, canvas.height - 6
    canvas.ring(middle, ground, middle * (0.4 + 0.6 * progress), 3 + 3 * progress, "c", 2)
    _bolt(canvas, (middle, 0), (middle, ground), "wA", jitter, 3 if progress < 0.6 else 1)
    for side in (-1, 1):
        _bolt(canvas, (middle, jitter.uniform(20, 60)), (middle + side * (middle - 4), ground - 12), "cA", jitter, 1)


def ground_ring(canvas, progress, ramp):
    """A ring about a figure's feet, with a light that runs around it."""
    x, y = canvas.width / 2, canvas.height - canvas.width / 4
    canvas.ring(x, y, x, x / 2, ramp[1], 1.4)
    for turn in (0, 0.5):
        canvas.disc(*_polar(x, y, (progress / 2 + turn) * TURN, x - 1, 0.46), 1.3, ramp[0])


def mist(canvas, progress, ramp):
    """Flat wisps that drift up from all over a ring on the ground and thin out; nearer ones over farther ones."""
    x, y = canvas.width / 2, canvas.height - canvas.width / 4
    wisps = []
    for (angle, length), (age, side) in zip(_spokes(canvas, 22), _phases(canvas, progress, 22)):
        px, py = _polar(x, y, angle, (x - 8) * length, 0.46)
        wisps.append((py, px + 4 * side * age, py - age * canvas.height * 0.18, canvas.width * 0.07 * math.sin(math.pi * age)))
    for _, px, py, width in sorted(wisps):
        if width >= 1.5:
            canvas.oval(px, py + 1, width, width * 0.45, ramp[-1]).oval(px - 1, py, width * 0.8, width * 0.35, ramp[0])


def shock_ring(canvas, progress):
    x, y = canvas.width / 2, canvas.height / 2
    canvas.ring(x, y, x, y, "P", 3 - 2 * progress).ring(x, y, x - 1, y - 1, "i")


def wading(canvas, progress, ramp):
    """Hides the legs of a figure that stands in water."""
    x, y = canvas.width / 2, canvas.height - 5
    canvas.oval(x, y, 7.5, 4, ramp[2]).ring(x, y, 7 + (x - 7) * progress, 3.5 + 1.5 * progress, ramp[1])
    for step in range(-5, 6, 2):
        canvas.box(x + step - 1, y - 4 + (step + round(progress * 4)) // 2 % 2, 2, 1, ramp[0])


def bark(canvas, progress):
    x, y = canvas.width + 1, canvas.height / 2
    for wave in range(3):
        radius = 4 + 4 * wave + progress * 4
        canvas.line([_polar(x, y, math.pi + turn / 6, radius) for turn in range(-3, 4)], "wyo"[wave])


def whirlwind(canvas, progress, ramp, petals=""):
    bands = canvas.height // 4
    for band in range(bands):
        share = (band + 1) / bands
        radius = (canvas.width / 2 - 3) * (0.2 + 0.8 * share)
        x, y = canvas.width / 2 + 2 * math.sin(progress * TURN + band * 0.8), (canvas.height - 10) * (1 - share) + 8
        start = progress * TURN + band * 1.9
        points = [_polar(x, y, start + step * 0.3, radius, 0.26) for step in range(15)]
        canvas.line(points[:9], ramp[2 - band % 2]).line(points[8:], ramp[0], 2 if share > 0.4 else 1)
        for petal, point in zip(petals, points[::5]):
            canvas.oval(*point, 2, 1.4, petal)


def beam(canvas, progress):
    """One stretch of a ray that points up; the stretches join end to end."""
    for color, width in zip("Piw", (13, 9, 5)):
        width -= 2 * int(progress * 3)
        canvas.box((canvas.width - width) // 2, 0, max(width, 0), canvas.height, color)
    motes(canvas, progress, "wi", 4, 4)


def bullet_rain(canvas, progress):
    for age, side in _phases(canvas, progress, 2):
        x, ground = canvas.width / 2 + side * 5, canvas.height - 2 - canvas.random.randrange(12)
        if age < 0.6:
            canvas.box(x, ground * age / 0.6 - 4, 1, 7, "o").box(x, ground * age / 0.6 + 1, 1, 2, "w")
        else:
            canvas.line([(x - 3, ground - 3), (x, ground), (x + 3, ground - 3)], "y")


def thorns(canvas, progress):
    growth = math.sin(math.pi * (0.15 + 0.8 * progress))
    spikes = Canvas(canvas.width - 2, canvas.height - 2)
    for x in (3, 15, 6, 12, 9):
        tip = (x + (x - 9) * 0.4, spikes.height * (1 - growth * (1 - abs(x - 9) / 14)))
        spikes.polygon([(x - 1, spikes.height), tip, (x + 2, spikes.height)], "F").line(
            [(x - 1, spikes.height), tip], "z"
        )
        spikes.box(*tip, 1, 2, "R")
    canvas.draw(spikes.outlined(), 0, 0)


def flag(canvas, progress):
    banner = Canvas(canvas.width - 2, canvas.height - 2)
    pole = banner.width // 2
    for step in range(1, pole):
        wave = math.sin(step * 0.6 - progress * TURN)
        banner.box(
            pole + step, 2 + wave * min(step / 4, 1.4), 1, 9 - (step > 9) * (step % 2) * 2, "x" if wave > -0.4 else "v"
        )
    banner.box(pole, 1, 1, banner.height, "t").box(pole, 0, 1, 2, "w").box(pole + 4, 5, 3, 3, "f")
    canvas.draw(banner.outlined(), 0, 0)


def bubble(canvas, progress):
    x, y = canvas.width / 2, canvas.height / 2
    canvas.oval(x, y, x, y, "*").ring(x, y, x, y, "A")
    canvas.line([_polar(x - 0.5, y - 0.5, (progress + step / 24) * TURN, x - 1.5, y / x) for step in range(4)], "w")


def emerge(canvas, progress, motif):
    canvas.stand(motif, canvas.width / 2, canvas.height + motif.height * max(1 - progress * 2.5, 0))


def bob(canvas, progress, motif, lift=2):
    canvas.stand(motif, canvas.width / 2, canvas.height - lift * (1 - math.cos(progress * TURN)) / 2)


def rise(canvas, progress, motif):
    canvas.stand(motif, canvas.width / 2, motif.height + 8 * (1 - progress) ** 2)


def spin(canvas, progress, motif):
    canvas.centre(motif.rotated(progress * 360), canvas.width / 2, canvas.height / 2)


def flip(canvas, progress, *motifs):
    canvas.stand(motifs[int(progress * len(motifs))], canvas.width / 2, canvas.height)


def orbit(canvas, progress, motif, tints):
    """Copies that circle and climb; each has its white replaced by one of the tints."""
    for index, tint in enumerate(tints):
        age = (progress + index / len(tints)) % 1
        x = canvas.width / 2 + math.sin(age * TURN + index * 2) * (canvas.width / 2 - 4)
        canvas.centre(motif.recolored("w", tint), x, (canvas.height - 8) * (1 - age) + 4)

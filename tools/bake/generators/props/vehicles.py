"""Vehicles are built of voxels and drawn slice by slice, so that all five views show the same thing."""

import math

import numpy

from art.canvas import Canvas
from art.grid import Grid
from art.palette import EMPTY, SHADOW

# Degrees by which the vehicle is turned anticlockwise from facing left.
VIEWS = {"left": 0, "left_down": 40, "down": 90, "right_up": 220, "up": 270}
GROUND_SQUASH = 0.62
BURNT = ("wlGgyoRrmAancEeFfOtBbPpi", "gddKkKdKkdKkkdKKkdgdKdKk")


class Vehicle:
    """Voxels [x from the nose, y across, z up]. Paint is three colours: of tops, of sides and of sills."""

    def __init__(self, length, width, paint):
        self.voxels = numpy.full((length, width, 34), EMPTY)
        self.length, self.width = length, width
        self.top, self.side, self.sill = self.paint = paint

    def block(self, start, end, bottom, top, color, inset=0):
        self.voxels[start:end, inset : self.width - inset, bottom:top] = color
        return self

    def pair(self, start, end, bottom, top, color, inset=0, thickness=1):
        """The same block on both flanks."""
        for left in (inset, self.width - inset - thickness):
            self.voxels[start:end, left : left + thickness, bottom:top] = color
        return self

    def hull(self, start, end, bottom, top, paint=None, inset=0):
        lit, side, sill = paint or self.paint
        self.block(start, end, bottom, top, side, inset).block(start, end, bottom, bottom + 1, sill, inset)
        return self.block(start, end, top - 1, top, lit, inset)

    def chassis(self, top=10):
        end = self.length
        self.hull(1, end - 1, 3, top).block(0, 2, 3, 5, "G", 1).block(end - 2, end, 3, 5, "G", 1)
        self.block(1, 2, 5, 8, "K", 7).pair(1, 3, 6, 8, "y", 0, 4)
        return self.pair(end - 3, end - 1, 6, 8, "R", 0, 4)

    def cabin(self, start, end, bottom, height, rake=1.0, pillars=()):
        """Glass under a roof; the rake leans the front and rear panes."""
        for level in range(height):
            front, back, z = start + round(level * rake), end - round(level * rake * 0.6), bottom + level
            self.block(front, back, z, z + 1, "A" if level == height - 2 else "n" if level < 2 else "a", 2)
            for x in (front, back - 2, *pillars):
                self.pair(x, x + 2, z, z + 1, self.side, 2)
        return self.block(front, back, z, z + 1, self.side, 2).block(front + 1, back - 1, z + 1, z + 2, self.top, 3)

    def wheels(self, *axles):
        for axle in axles:
            self.pair(axle - 5, axle + 5, 3, 6, "k").pair(axle - 4, axle + 4, 6, 8, "k")
            self.pair(axle - 4, axle + 4, 2, 6, "K", 0, 4).pair(axle - 3, axle + 3, 0, 7, "K", 0, 4)
            self.pair(axle - 2, axle + 2, 3, 5, "g").pair(axle - 1, axle + 1, 2, 6, "g").pair(
                axle - 1, axle + 1, 3, 5, "l"
            )
        return self

    def beacons(self, x, z):
        middle = self.width // 2
        self.voxels[x : x + 4, 5:middle, z : z + 2] = "R"
        self.voxels[x : x + 4, middle:-5, z : z + 2] = "A"
        return self

    def view(self, degrees):
        side = math.ceil(math.hypot(self.length, self.width)) // 2 * 2 + 4
        depth = round(side * GROUND_SQUASH / 2) * 2
        rows, columns = numpy.mgrid[:depth, :side] + 0.5
        across, down = columns - side / 2, (rows - depth / 2) / GROUND_SQUASH
        sine, cosine = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
        x = numpy.floor(across * cosine - down * sine + self.length / 2).astype(int).clip(-1, self.length) + 1
        y = numpy.floor(across * sine + down * cosine + self.width / 2).astype(int).clip(-1, self.width) + 1
        # Rows skip voxels, so each takes the nearest of those it covers: one voxel of trim must not get lost.
        near_x = (
            numpy.floor(across * cosine - (down + 0.9) * sine + self.length / 2).astype(int).clip(-1, self.length) + 1
        )
        near_y = (
            numpy.floor(across * sine + (down + 0.9) * cosine + self.width / 2).astype(int).clip(-1, self.width) + 1
        )
        voxels = numpy.pad(self.voxels, ((1, 1), (1, 1), (0, 0)), constant_values=EMPTY)
        slices = numpy.where(voxels[near_x, near_y] != EMPTY, voxels[near_x, near_y], voxels[x, y])

        height = slices.shape[2]
        body = Canvas(side, depth + height)
        for z in range(height):
            body.draw(Grid(slices[..., z]), 0, height - z)
        footprint = Grid(numpy.where((slices != EMPTY).any(axis=2), SHADOW, EMPTY))
        return Canvas(side + 2, depth + height + 4).draw(footprint, 1, height + 3).draw(body.outlined(), 0, 0).trimmed()


def _saloon(paint):
    return Vehicle(46, 22, paint).chassis().cabin(12, 39, 10, 6, pillars=[26]).wheels(9, 36)


def _police():
    car = Vehicle(46, 22, "dKk").chassis()
    car.top, car.side = "wl"
    car.hull(15, 31, 3, 10, "wlG").pair(21, 25, 5, 8, "y")
    return car.cabin(12, 39, 10, 6, pillars=[26]).beacons(23, 17).wheels(9, 36)


def _taxi():
    car = _saloon("yoB").block(24, 29, 17, 19, "w", 8)
    for x in range(15, 31, 2):
        car.pair(x, x + 2, 6 + x // 2 % 2, 7 + x // 2 % 2, "k")
    return car


def _van(paint, stripe):
    van = Vehicle(50, 24, paint).chassis(11).cabin(6, 26, 11, 8, 0.6).hull(20, 49, 8, 22)
    van.pair(20, 49, 10, 13, stripe).block(48, 49, 14, 19, "n", 4).block(48, 49, 6, 21, van.sill, 11)
    return van.pair(47, 49, 7, 10, "R", 0, 3).wheels(10, 39)


def _ambulance():
    return _van("wlG", "r").pair(33, 35, 14, 20, "R").pair(31, 37, 16, 18, "R").beacons(14, 20)


def _pickup():
    truck = Vehicle(48, 22, "EeK").chassis(11).cabin(11, 28, 11, 6, 0.7).block(29, 45, 7, 11, EMPTY, 2)
    return truck.block(29, 45, 6, 7, "K", 2).hull(33, 42, 7, 14, "tBb", 6).wheels(9, 38)


def _lorry(paint):
    lorry = Vehicle(64, 26, paint).chassis(8).hull(1, 19, 7, 14).block(1, 2, 6, 12, "K", 7)
    return lorry.cabin(4, 21, 14, 7, 0.3).wheels(10, 44, 55)


def _truck(paint, load):
    truck = _lorry(paint).hull(22, 63, 9, 27, load)
    for x in range(27, 60, 8):
        truck.pair(x, x + 1, 10, 26, load[2]).block(x, x + 1, 26, 27, load[1])
    return truck


def _carrier():
    """A flatbed with a vat of something green."""
    carrier = _lorry("yoB").block(22, 63, 8, 10, "d")
    for level, inset in enumerate((7, 5, 4, 3, 3, 2, 2, 2, 2, 2, 3, 3, 4, 5, 7, 9)):
        z = 10 + level
        carrier.block(24, 61, z, z + 1, "vzxZ"[level // 5], inset)
        for x in (23, 41, 59):
            carrier.block(x, x + 3, z, z + 1, "gGll"[level // 5], inset - 1)
    return carrier


def _bus(paint):
    bus = Vehicle(76, 26, paint).chassis(13).cabin(2, 75, 13, 9, 0.15, range(13, 70, 10))
    bus.pair(2, 75, 9, 10, "K").hull(20, 30, 22, 25, "lGg", 8).hull(48, 58, 22, 25, "lGg", 8)
    return bus.wheels(14, 60)


def _tank():
    tank = Vehicle(58, 28, "OFf").hull(9, 57, 4, 12, inset=1).pair(9, 57, 0, 7, "K", 0, 5).pair(7, 58, 2, 6, "K", 0, 5)
    for x in range(11, 55, 7):
        tank.pair(x, x + 4, 2, 5, "g")
    tank.hull(24, 47, 12, 19, inset=6).hull(35, 42, 19, 21, "Ggd", 10).pair(33, 37, 14, 17, "w", 6)
    return tank.hull(0, 24, 14, 17, "Ggd", 12)


def add_all(catalogue):
    vehicles = {
        "red": _saloon("Rrm"),
        "blue": _saloon("Aan"),
        "white": _saloon("wlG"),
        "purple": _saloon("PpK"),
        "taxi": _taxi(),
        "police": _police(),
        "pickup": _pickup(),
        "van": _van("tBb", "w"),
        "swat": _van("anK", "l").beacons(14, 20),
        "ambulance": _ambulance(),
        "truck": _truck("Rrm", "lGg"),
        "army": _truck("OFf", "OFf"),
        "carrier": _carrier(),
        "bus": _bus("yoB"),
        "prison_bus": _bus("lGg"),
        "tank": _tank(),
    }
    for kind, vehicle in vehicles.items():
        for view, degrees in VIEWS.items():
            picture = vehicle.view(degrees)
            burnt = Canvas(picture.width, picture.height, seed=kind).draw(picture.recolored(*BURNT), 0, 0)
            burnt.speckle(40, "b", on="dg", size=(3, 2)).speckle(40, "u", on="Kd", size=(3, 2))
            catalogue.add("Car", f"car_{kind}_{view}", picture, vehicle.length * 6, burnt, "Boming2")

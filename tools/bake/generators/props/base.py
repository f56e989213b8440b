"""The home base: scrap-built works of the undead. These are plain sprites, not static props."""

from art.canvas import Canvas

from .catalogue import grounded
from .facade import LIT, TOXIC, Facade


def _blood_bank(props):
    bank = Facade(100, 104)
    bank.wall(0, 66, 62, 38, "brick").pitched_roof(1, 46, 62, 20, "dKg").pipe(
        [(76, 22), (76, 8), (32, 8), (32, 14)], "Rr"
    )
    bank.polygon([(31, 12), (43, 33), (19, 33)], "k").orb(31.5, 38, 13, "Rrm").polygon(
        [(31, 14), (41, 32), (21, 32)], "r"
    )
    bank.line([(29, 21), (24, 31), (23, 37)], "i", 2).trestle(66, 80, 32, 24)
    bank.cylinder(65, 26, 33, 54, "cEe").cylinder(65, 40, 33, 40, "Rrm").box(65, 39, 33, 2, "R")
    for x, y in ((78, 50), (85, 62), (75, 69), (82, 44)):
        bank.ring(x, y, 2, 2, "i")
    bank.cylinder(63, 21, 36, 6, "lGg").cylinder(63, 78, 36, 5, "lGg").pipe([(82, 85), (82, 93), (63, 93)], "Rr")
    bank.door(8, 104, "Rrm").window(31, 84, "Rr", 22, 10).emblem(31, 72, "blood", "w", "m", 2)
    return bank.stand(props["barrel_fuel"].outlined(), 92, 105)


def _brain_farm(props):
    farm = Facade(96, 104)
    farm.oval(48, 40, 35, 39, "k").oval(48, 40, 34, 38, "e").ring(48, 40, 34, 38, "c").box(46, 46, 6, 16, "R")
    for x, y in ((36, 26), (48, 22), (60, 26), (29, 36), (67, 36), (41, 34), (55, 34), (36, 43), (49, 44), (61, 43)):
        farm.disc(x, y, 9, "m").ball(x, y, 8, "iiR").line(
            [(x - 4, y), (x - 1, y - 2), (x + 1, y + 1), (x + 4, y - 1)], "r"
        )
    farm.line([(22, 26), (27, 16), (35, 9)], "w", 2).wall(6, 66, 84, 38, "teal").cylinder(8, 57, 80, 9, "lGg")
    for x in range(14, 86, 11):
        farm.ball(x, 61, 2, TOXIC)
    farm.pipe([(15, 42), (3, 42), (3, 100)]).pipe([(81, 42), (92, 42), (92, 100)]).door(41, 104, "iPp")
    return farm.porthole(22, 89, 6, "iR").porthole(74, 89, 6, "iR").emblem(48, 73, "brain", "i", "K", 2)


def _power_plant(props):
    plant = Facade(100, 108)
    plant.wall(0, 70, 100, 38, "sheet").flat_roof(0, 50, 100, 20)
    for middle in (19, 81):
        plant.cylinder(middle - 3, 18, 6, 44, "oBb")
        for y, reach in ((28, 7), (37, 9), (46, 11), (56, 13)):
            plant.oval(middle, y, reach + 1, 4, "k").oval(middle, y, reach, 3, "B").oval(
                middle, y - 1, reach - 1, 1.6, "o"
            )
        plant.disc(middle, 13, 13, "*").orb(middle, 13, 8, "wcA")
    spark = [(27, 13), (35, 6), (41, 17), (50, 5), (57, 18), (65, 8), (73, 13)]
    plant.line(spark, "A", 3).line(spark, "w").orb(50, 48, 14, "dKk")
    plant.polygon([(54, 36), (43, 50), (49, 50), (46, 60), (57, 46), (51, 46)], "y").shutter(36, 108, 28, 22)
    plant.window(8, 87, "cA", 18, 9).emblem(50, 77, "power", "k", "y", 2)
    return plant.stand(props["generator"].outlined(), 84, 109)


def _research_centre(props):
    lab = Facade(104, 112)
    lab.pipe([(44, 30), (62, 12)], "yB").orb(64, 10, 4, "wcA").orb(36, 48, 25, "lGg").box(36, 24, 6, 26, "K").box(
        38, 28, 2, 20, "x"
    )
    lab.wall(2, 56, 70, 56, "white").panel(0, 52, 74, 5, "lgk").box(71, 36, 31, 76, "k").wall(72, 36, 29, 76, "purple")
    lab.pitched_roof(69, 12, 34, 25, "e9E", 16).box(85, 2, 2, 11, "l").orb(86, 4, 2, "Zx").porthole(
        86.5, 50, 6, TOXIC
    ).window(82, 68, TOXIC)
    lab.door(27, 112, "Eef", 19).emblem(37, 66, "research", "x", "K", 2)
    for x in (12, 37, 61):
        lab.porthole(x, 81, 3, TOXIC)
    tank = props["specimen_tank"].outlined()
    return lab.stand(tank, 12, 113).stand(tank, 60, 113).stand(props["barrel_toxic"].outlined(), 92, 113)


def _warehouse(props):
    store = Facade(108, 90)
    store.wall(4, 46, 92, 44, "boards").pitched_roof(1, 8, 98, 38, "hjB", 8).panel(12, 18, 14, 10, "Ggd").panel(
        74, 28, 12, 9, "Ee9"
    )
    store.gable(50, 46, 27, 24, "b", "t").porthole(50.5, 37, 4).shutter(30, 90, 40, 28).box(30, 77, 40, 13, "k")
    store.box(42, 82, 2, 2, "x").box(47, 82, 2, 2, "x").emblem(50, 53, "storage", "y", "u", 2)
    store.pipe([(94, 50), (104, 50)], "tB").box(103, 52, 1, 12, "l").ring(103, 66, 3, 3, "l")
    for name, x, bottom in (
        ("crate", 9, 91),
        ("crate_army", 23, 91),
        ("crate", 15, 80),
        ("boxes", 80, 91),
        ("barrel", 97, 91),
    ):
        store.stand(props[name].outlined(), x, bottom)
    return store


def _black_market(props):
    stall = Facade(100, 92)
    stall.box(8, 44, 84, 48, "k")
    for stripe in range(8):
        stall.polygon([(50, 10), (1 + stripe * 12.2, 46), (1 + (stripe + 1) * 12.2, 46)], "Pp"[stripe % 2])
        stall.oval(7 + stripe * 12.2, 46, 6.2, 5, "Pp"[stripe % 2])
    for side in (-1, 1):
        stall.polygon(
            [
                (50 + side * 43, 50),
                (50 + side * 24, 50),
                (50 + side * 38, 72),
                (50 + side * 36, 91),
                (50 + side * 44, 91),
            ],
            "p",
        )
        stall.disc(50 + side * 27, 59, 7, "*").orb(50 + side * 27, 59, 3, "wyo")
    stall.box(50, 0, 1, 11, "t").polygon([(51, 0), (62, 3), (51, 6)], "x").oval(50, 70, 9, 13, "K").oval(
        50, 64, 5, 4, "k"
    )
    stall.box(46, 63, 2, 2, "y").box(52, 63, 2, 2, "y").courses(20, 78, 60, 14, (6, 200), "buB").panel(
        18, 74, 64, 5, "Rrm"
    )
    for x, ramp in ((26, "Zxv"), (34, "wiP"), (66, "wyo"), (74, "cAa")):
        stall.box(x - 1, 65, 2, 4, "l").orb(x, 71, 3, ramp)
    stall.emblem(50, 36, "market", "y", "K", 2)
    return stall.stand(props["safe"].outlined(), 9, 93).stand(props["pumpkin"].outlined(), 90, 93)


def _workshop(props):
    shop = Facade(96, 108)
    shop.wall(4, 70, 76, 38, "plaster").pitched_roof(1, 44, 82, 26, "0nA").chimney(8, 34, 18)
    shop.disc(44, 21, 21, "*").cylinder(38, 34, 12, 16, "lGg").orb(44, 20, 15, "wyyo").box(38, 40, 12, 1, "d").box(
        38, 44, 12, 1, "d"
    )
    shop.line([(41, 33), (38, 19), (42, 22), (44, 17), (46, 22), (50, 19), (47, 33)], "B")
    shop.cylinder(84, 48, 9, 52, "yoB").cylinder(84, 100, 9, 7, "iiR").polygon([(83, 46), (88, 33), (93, 46)], "t").box(
        87, 33, 3, 4, "K"
    )
    shop.door(12, 108, "Aan").box(34, 85, 38, 18, "k").box(35, 86, 36, 16, "a").line(
        [(39, 99), (39, 93), (45, 88), (51, 93), (51, 99), (39, 99)], "w"
    ).line([(56, 99), (67, 89)], "c").line([(56, 89), (67, 99)], "c")
    return shop.emblem(42, 76, "ideas", "w", "n", 2)


def _manor(props):
    """Where the leader lives."""
    manor = Facade(132, 132)
    manor.wall(4, 88, 124, 44, "stone").pitched_roof(1, 58, 130, 30, "pKP", 10).chimney(16, 48, 16).chimney(106, 46, 18)
    manor.box(43, 46, 46, 86, "k").wall(44, 46, 44, 86, "stone").pitched_roof(40, 14, 52, 33, "pKP", 24)
    manor.box(65, 0, 1, 14, "l").polygon([(66, 0), (80, 3), (66, 8)], "x")
    manor.orb(66, 67, 14, "wlG").box(57, 77, 18, 9, "k").courses(58, 77, 16, 8, (4, 200), "lgl").polygon(
        [(66, 71), (63, 76), (68, 76)], "k"
    )
    for x in (60, 72):
        manor.disc(x, 66, 4.4, "k").disc(x, 67, 2, "x")
    for x in (11, 28, 95, 112):
        manor.window(x, 99, TOXIC if x in (28, 112) else LIT, 9, 17)
    manor.door(54, 132, "rmu", 24, 32).speckle(40, "F", on="g3", size=(3, 2))
    return (
        manor.stand(props["gravestone"].outlined(), 9, 133)
        .stand(props["candles"].outlined(), 46, 133)
        .stand(props["pumpkin"].outlined(), 88, 133)
    )


def _lighthouse(props):
    tower = Facade(56, 128).disc(28, 24, 22, "*")
    for band in range(6):
        tower.cylinder(17 - band, 36 + band * 15, 22 + 2 * band, 16, "Rrm" if band % 2 else "wlG")
    tower.window(19, 17, "wy", 18, 13).pitched_roof(15, 3, 26, 13, "rmR", 12).panel(11, 32, 34, 4, "gdk")
    return tower.porthole(28, 58, 3).porthole(28, 88, 3).door(22, 128)


def _empty_lot(props):
    lot = Facade(88, 54).oval(44, 32, 44, 22, "7").speckle(50, "8", size=(4, 1)).speckle(20, "u", size=(2, 1))
    corners = [(16, 16), (72, 16), (78, 44), (10, 44)]
    lot.line([(x, y - 5) for x, y in corners + corners[:1]], "H")
    for x, y in corners:
        lot.cylinder(x - 1, y - 7, 2, 8, "tBB").box(x + 1, y - 7, 3, 2, "R")
    return lot.cylinder(43, 22, 3, 14, "tBb").emblem(44, 20, "vacant", "u", "t").stand(props["logs"].outlined(), 64, 41)


def _building_site(props):
    site = Facade(92, 76).wall(10, 46, 72, 30, "brick").box(50, 46, 32, 9, ".").box(64, 55, 18, 6, ".")
    site.trestle(2, 14, 20, 62, "tB").trestle(70, 26, 20, 50, "tB").panel(0, 38, 92, 4, "tBu").panel(
        2, 10, 56, 4, "yoB"
    )
    site.box(50, 14, 1, 8, "l").stand(props["crate"].outlined(), 50, 35)
    return site.stand(props["barrier"].outlined(), 42, 77).stand(props["cone"].outlined(), 62, 77)


def _cloud(seed):
    cloud = Canvas(96, 44, seed=seed)
    for x in (48, 32, 64, 17, 79, 40, 58):
        radius = 19 - abs(x - 48) / 3.6 - cloud.random.randrange(4)
        cloud.ball(x, 40 - radius - cloud.random.randrange(6), radius, "llG")
    return cloud


def add_all(bakery, props):
    buildings = {
        "blood": _blood_bank,
        "brain": _brain_farm,
        "energy": _power_plant,
        "research": _research_centre,
        "warehouse": _warehouse,
        "market": _black_market,
        "workshop": _workshop,
        "leader": _manor,
        "lighthouse": _lighthouse,
        "site": _building_site,
    }
    for name, build in buildings.items():
        bakery.add("World", f"base_{name}", grounded(build(props)), pivot=[0.5, 0])
    bakery.add("World", "base_empty", _empty_lot(props))
    for index in range(3):
        bakery.add("World", f"cloud_{index}", _cloud(index))

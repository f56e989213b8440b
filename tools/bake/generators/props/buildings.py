"""Houses, shops, towers and the large pieces of the arenas. Nobody enters these; rooms are made of walls."""

from .facade import DARK, LIT, Facade

CELL = 17
STOREY = 22
GROUND_FLOOR = 36


def _house(cells, material, roof, door):
    width = cells * CELL - 2
    house = Facade(width, 70, seed=material)
    house.wall(3, 38, width - 6, 32, material).pitched_roof(1, 6, width - 2, 32, roof).chimney(width - 24, 0)
    house.gable(21, 37, 15, 16, "H", "l").porthole(21.5, 32, 2).door(15, 70, door)
    for x in range(37, width - 14, 19):
        house.window(x, 47, house.random.choice((LIT, LIT, DARK))).box(x - 1, 58, 11, 2, "F").box(x + 2, 57, 2, 1, "i")
    return house


def _block(cells, storeys, material, seed):
    """A flat-roofed building whose ground floor is still bare."""
    width, roof = cells * CELL - 2, 30
    block = Facade(width, roof + storeys * STOREY + GROUND_FLOOR, seed=seed)
    block.wall(0, roof, width, block.height - roof, material).flat_roof(0, 0, width, roof)
    for storey in range(storeys):
        for cell in range(cells):
            block.window(3 + cell * CELL, roof + 6 + storey * STOREY, block.random.choice((LIT, DARK, DARK)))
    return block


def _shop(picture, cells, storeys, material, colors):
    shop = _block(cells, storeys, material, picture)
    ground, front = shop.height, shop.width - 29
    shop.window(5, ground - 18, LIT, front, 11).door(shop.width - 18, ground, "lGg")
    for x in range(7, front + 2, 5):
        height = shop.random.randint(2, 4)
        shop.box(x, ground - 7 - height, 3, height, shop.random.choice("rEPbw"))
    return shop.awning(3, ground - 25, front + 4, colors).emblem(shop.width / 2, ground - 33, picture, "w", colors[1])


def _institution(picture, cells, storeys, material, board, columns=False):
    hall = _block(cells, storeys, material, picture)
    ground, middle = hall.height, hall.width // 2
    for x in range(4, middle - 24, CELL):
        hall.window(x, ground - 22).window(hall.width - 9 - x, ground - 22)
    hall.door(middle - 10, ground, "lGg", 21)
    if columns:
        hall.cylinder(middle - 20, ground - 27, 5, 27, "wlG").cylinder(middle + 16, ground - 27, 5, 27, "wlG")
    return hall.emblem(middle, ground - 33, picture, "w", board, 2)


def _flats(cells, storeys, material):
    flats = _block(cells, storeys, material, material)
    for cell in range(cells):
        if cell != 1:
            flats.window(3 + cell * CELL, flats.height - 24, flats.random.choice((LIT, DARK)))
    return flats.door(CELL + 1, flats.height, "Eef").panel(CELL - 2, flats.height - 27, 19, 4, "lGk")


def _cell_block():
    block = _block(8, 1, "stone", "cells")
    for x in range(3, block.width, CELL):
        for y in (36, 64):
            block.window(x, y, "Kk")
            block.cells[y : y + 11, x + 1 : x + 9 : 2] = "G"
    return block.shutter(52, block.height, 30, 24).emblem(67, 56, "cells", "k", "y")


def _factory():
    works = Facade(117, 92)
    works.cylinder(88, 1, 11, 50, "Bhj").box(88, 7, 11, 4, "l").cylinder(103, 13, 9, 40, "Bhj").box(103, 18, 9, 3, "l")
    works.wall(0, 54, 117, 38, "sheet").pitched_roof(1, 28, 115, 26, "e9E", 2).shutter(10, 92, 34, 26)
    return works.window(56, 70, "cE", 27, 9).door(95, 92, "Rrm").emblem(72, 61, "works", "k", "y")


def _barn():
    barn = Facade(83, 80)
    barn.wall(3, 42, 77, 38, "barn").pitched_roof(1, 4, 81, 38, "dKg", 9).gable(41, 43, 26, 25, "r", "l").window(
        37, 29, LIT, 9, 8
    )
    barn.box(25, 50, 33, 30, "l").box(27, 52, 29, 28, "m")
    return barn.line([(27, 52), (55, 79)], "l", 2).line([(55, 52), (27, 79)], "l", 2).box(41, 52, 1, 28, "k")


def _chapel():
    chapel = Facade(83, 112)
    chapel.wall(2, 76, 79, 36, "stone").pitched_roof(1, 46, 81, 30, "pKP").box(27, 38, 29, 74, "k").wall(
        28, 38, 27, 74, "stone"
    )
    chapel.pitched_roof(25, 12, 33, 27, "pKP", 16).box(40, 0, 2, 12, "y").box(37, 3, 8, 2, "y").porthole(
        41.5, 70, 7, "iPa"
    )
    return (
        chapel.window(37, 45, "Kk")
        .disc(41.5, 51, 3, "y")
        .window(10, 85, "iP", 9, 15)
        .window(64, 85, "cA", 9, 15)
        .door(33, 112, width=17, height=24)
    )


def _watchtower():
    tower = Facade(37, 84)
    tower.trestle(6, 36, 25, 48).box(4, 12, 29, 14, "k").window(6, 14, LIT, 25, 9).courses(
        2, 25, 33, 12, (4, 200), "gdg"
    )
    return tower.panel(1, 24, 35, 3, "lGk").pitched_roof(1, 1, 35, 11, "dKg", 10).porthole(18.5, 30, 3, "wy")


def _water_tower():
    tower = Facade(37, 78)
    tower.trestle(6, 38, 25, 40, "Bb").cylinder(3, 12, 31, 26, "Ee9").box(3, 17, 31, 1, "K").box(3, 33, 31, 1, "K")
    return tower.pitched_roof(1, 1, 35, 11, "jub", 16).emblem(18.5, 25, "water", "l", "e")


def _shock_tower():
    tower = Facade(25, 56)
    tower.cylinder(10, 12, 5, 34, "oBb").panel(2, 44, 21, 12, "Ggd").emblem(12.5, 50, "bolt", "k", "y")
    for y, reach in ((19, 6), (27, 8), (35, 10)):
        tower.oval(12.5, y, reach + 1, 3.4, "k").oval(12.5, y, reach, 2.4, "g").oval(12.5, y - 1, reach - 1, 1.2, "l")
    return tower.disc(12.5, 9, 9, "*").orb(12.5, 9, 6, "wcA")


def _tent():
    tent = Facade(49, 36)
    tent.pitched_roof(1, 1, 47, 34, "FFO", 9).speckle(40, "O", size=(4, 2)).speckle(30, "f", size=(4, 2))
    return tent.gable(24, 35, 12, 21, "k", "O").box(22, 29, 4, 6, "o").box(23, 30, 2, 3, "y")


def _container(colors):
    light, fill, shade = colors
    box = (
        Facade(49, 34)
        .courses(0, 0, 49, 12, (4, 200), light + fill + light)
        .courses(0, 12, 49, 22, (4, 200), fill + shade + fill)
    )
    return box.panel(0, 11, 49, 3, colors).panel(0, 31, 49, 3, colors).emblem(24, 22, "anchor", "l", shade)


def _billboard():
    board = Facade(58, 44).trestle(12, 26, 34, 18).panel(0, 0, 58, 28, "lGg").box(2, 2, 54, 23, "t")
    return board.emblem(29, 13.5, "indoors", "w", "r", 2)


def _bus_stop():
    stop = (
        Facade(40, 30)
        .box(2, 8, 36, 16, "*")
        .panel(0, 0, 40, 8, "Ee9")
        .panel(5, 21, 22, 3, "tBb")
        .panel(29, 10, 8, 13, "wiP")
    )
    return (
        stop.box(1, 8, 2, 22, "G")
        .box(37, 8, 2, 22, "g")
        .box(7, 24, 1, 6, "d")
        .box(24, 24, 1, 6, "d")
        .emblem(20, 4, "bus", "w", "e")
    )


def _fountain():
    pool = Facade(47, 38).oval(23.5, 28, 23.5, 10, "g").oval(23.5, 25, 23.5, 10, "l").oval(23.5, 25, 20, 7.5, "0")
    pool.ring(23.5, 26, 11, 4, "A").cylinder(21, 12, 5, 15, "lGg").oval(23.5, 13, 10, 4, "G").oval(
        23.5, 12, 8, 2.2, "A"
    )
    for side in (-1, 1):
        pool.line([(23, 11), (23 + side, 2), (23 + side * 5, 1), (23 + side * 10, 8), (23 + side * 13, 24)], "c")
    return pool


def _stage():
    stage = Facade(134, 84).box(8, 8, 118, 50, "K")
    for x in range(12, 122, 6):
        height = stage.random.randint(5, 24)
        stage.box(x, 54 - height, 4, height, "P").box(x, 54 - height, 4, 2, "i")
    stage.courses(0, 56, 134, 17, (22, 4), "buB").panel(0, 72, 134, 12, "lpK").trestle(1, 4, 9, 56).trestle(
        124, 4, 9, 56
    )
    stage.panel(0, 2, 134, 5, "lgd").emblem(67, 21, "music", "w", "r", 2).box(66, 50, 1, 15, "l").orb(66.5, 49, 2, "lG")
    for index, x in enumerate(range(18, 122, 14)):
        glass = ("wy", "wi", "cA")[index % 3]
        stage.porthole(x, 8, 2, glass).ball(x, 78, 2, glass)
    return stage


def _cover():
    """The dome that shields the silent lady."""
    dome = (
        Facade(60, 58)
        .oval(30, 36, 30, 36, "*")
        .ring(30, 36, 30, 36, "c")
        .ring(30, 36, 15, 36, "A")
        .box(0, 48, 60, 10, ".")
    )
    return dome.ring(30, 49, 29, 8, "P", 3).ring(30, 48, 29, 8, "i").line([(9, 24), (12, 16), (18, 9)], "w", 2)


def _node(grade, ramp, height):
    node = Facade(19, height + 15)
    light, fill, shade = ramp
    node.polygon([(9, 0), (16, height / 3), (9, height), (2, height / 3)], fill).polygon(
        [(9, 0), (16, height / 3), (9, height)], shade
    )
    node.polygon([(9, 0), (8, height / 3), (2, height / 3)], light)
    return (
        node.panel(3, height + 2, 13, 10, "lGg")
        .panel(0, height + 11, 19, 4, "lGg")
        .sign(9.5, height + 7.5, grade, fill)
    )


def add_all(catalogue):
    buildings = {
        "house_brick": _house(4, "brick", "0ng", "Eef"),
        "house_plaster": _house(4, "plaster", "hjB", "Aan"),
        "house_blue": _house(5, "blue", "dKg", "Rrm"),
        "house_teal": _house(5, "teal", "jub", "tBb"),
        "house_cabin": _house(4, "boards", "FfO", "tBb"),
        "shop_diner": _shop("diner", 5, 0, "teal", "Rr"),
        "shop_market": _shop("groceries", 6, 0, "plaster", "vF"),
        "shop_bakery": _shop("cake", 4, 1, "plaster", "oB"),
        "shop_books": _shop("books", 4, 1, "brick", "Aa"),
        "shop_guns": _shop("guns", 4, 0, "boards", "rm"),
        "shop_bar": _shop("bar", 4, 1, "purple", "iP"),
        "flats_brick": _flats(5, 2, "brick"),
        "flats_stone": _flats(4, 2, "stone"),
        "flats_plaster": _flats(5, 1, "plaster"),
        "police_station": _institution("police", 7, 1, "stone", "a"),
        "hospital": _institution("hospital", 7, 2, "white", "r"),
        "bank": _institution("bank", 6, 1, "plaster", "F", columns=True),
        "school": _institution("school", 7, 1, "brick", "n", columns=True),
        "laboratory": _institution("flask", 6, 1, "white", "e"),
        "cell_block": _cell_block(),
        "factory": _factory(),
        "barn": _barn(),
        "chapel": _chapel(),
        "watchtower": _watchtower(),
        "water_tower": _water_tower(),
        "tent": _tent(),
        "container_red": _container("Rrm"),
        "container_teal": _container("Ee9"),
        "billboard": _billboard(),
        "bus_stop": _bus_stop(),
        "fountain": _fountain(),
        "stage": _stage(),
    }
    for name, building in buildings.items():
        catalogue.add_standing("Item", name, building, building.width * 10, "BigDoorBreaking")
    catalogue.add_standing("Item", "shock_tower", _shock_tower(), 300, "Boming2")
    catalogue.add("Item", "defence_cover", _cover(), 2000, effect="WitchSmoke")
    for grade, ramp, height, hp in (
        ("S", "wyo", 28, 800),
        ("A", "iPp", 23, 500),
        ("B", "cAa", 19, 300),
        ("C", "wlG", 15, 150),
    ):
        catalogue.add_standing("Item", f"node_{grade.lower()}", _node(grade, ramp, height), hp, "EnergySparking")

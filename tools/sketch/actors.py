"""The commands that place units, buildings, paths, spawners, vehicles and areas."""
import re

from . import catalogue, scenery
from .catalogue import HUMAN_TEAM, PLAYER_TEAM
from .lines import POINT, SIZE, Rect, numbers
from .plan import Placed, cell_of, merged

FIRST_ZOMBIE_ID = 10000
STEP = re.compile(POINT.pattern + r"(:.+)?")
HEADINGS = {"left": [-1, 0], "right": [1, 0], "up": [0, 1], "down": [0, -1]}


def unit_type(unit):
    return "Zombie" if unit >= FIRST_ZOMBIE_ID else "Human"


def team_of(unit, team):
    return int(team) if team else PLAYER_TEAM if unit >= FIRST_ZOMBIE_ID else HUMAN_TEAM


def controller(groups, weapons, team):
    """From a text such as "Guard*3,Warden"."""
    configs = []
    for group in groups.split(","):
        name, _, number = group.partition("*")
        unit = catalogue.unit_id(name)
        configs.append({"Id": unit, "Number": int(number or 1), "TeamId": team_of(unit, team)})
    return {"UnitDeployConfigs": configs} | ({"WeaponLibrary": weapons} if weapons else {})


def garrison(line):
    groups = line.option("units")
    if not groups:
        return {}
    return {"UnitDeployController": controller(groups, line.option("weapons"), line.option("team"))}


def route(line):
    for logic in ("Follow", "Patrol"):
        if name := line.option(logic.lower()):
            return {"CustomBehavior": "@" + name, "UnitLogicType": logic}
    return {}


def unit(plan, line):
    name = line.word("a unit")
    kind = catalogue.unit_id(name)
    fields = {"UnitType": unit_type(kind), "UnitId": kind, "TeamId": team_of(kind, line.option("team"))} | route(line)
    if weapon := line.option("weapon"):
        fields["WeaponId"] = catalogue.weapon_id(weapon)
    if line.flag("anywhere"):
        fields["IgnorePathFinding"] = True
    stands = line.flag("stand")
    units = [plan.at("DeployUnit", point, name=name, fields=dict(fields)) for point in line.points()]
    if stands:
        for placed in units:
            # Standing takes a path, though the unit never walks it.
            post = Placed("CustomBehavior", placed.x, placed.y, name="Post")
            plan.objects.append(post)
            placed.fields |= {"CustomBehavior": post, "UnitLogicType": "Stand"}
    plan.add(line, units)


def group(plan, line):
    fields = garrison(line)
    plan.add(line, [Placed("DeployUnitArea", *rect, fields=dict(fields)) for rect in line.rects()])


def building(plan, line):
    rect = line.rect()
    if walls := line.option("wall"):
        scenery.raise_wall(plan, walls, rect.outline())
    if floor := line.option("floor"):
        scenery.lay(plan, floor, Rect(rect.x, rect.y + 1, rect.width, rect.height - 1).cells())
    # The floor reaches to the middle of the walls.
    placed = Placed("DeployBuilding", rect.x + 0.5, rect.y + 0.5, rect.width - 1, rect.height - 1, name="Building",
                    fields=garrison(line))
    plan.buildings.append((placed, rect.outline()))
    plan.add(line, [placed])


def step_fields(action):
    if action in ("force", "exit"):
        return {"BehaviorType": {"force": "ForceTranslation", "exit": "Exit"}[action]}
    if action.startswith("["):
        return {"BehaviorType": "Chat", "ChatBehaviorParam": {"Content": action}}
    return {"IdleBehaviorParam": {"Time": float(action)}} if action else {}


def path(plan, line):
    name, loops = line.word("the path's name"), line.flag("loop")
    steps = []
    while not steps or line.has_word(STEP):
        place, _, action = line.word("a step such as 4,12 or 4,12:2", STEP).partition(":")
        step_name = f"{name}.{len(steps)}" if steps else name
        steps.append(plan.at("CustomBehavior", numbers(place), name=step_name, fields=step_fields(action)))
    for step, following in zip(steps, steps[1:] + steps[:1] if loops else steps[1:]):
        step.fields["NextBehavior"] = following
        following.fields["LastBehavior"] = step
    plan.objects += steps


def spawner(plan, line):
    fields = garrison(line) | route(line) | {"SpawnIntervalRange": numbers(line.required("every"))}
    kind = "UnitSpawnInWater" if line.flag("water") else "UnitSpawn"
    plan.add(line, [plan.at(kind, line.point(), fields=fields)])


def wave_fields(line):
    """The waves are the words after the place, each such as "Guard*3,Warden" or "Police*4/Riot"."""
    weapons, team = line.option("weapons"), line.option("team")
    wares = []
    while line.has_word(re.compile(r"[A-Z\d].*")):
        groups, _, own_weapons = line.word().partition("/")
        wares.append({"UnitDeploy": controller(groups, own_weapons or weapons, team), "MaxLimit": 1, "Weight": 1})
    return {"UnitCombinationWares": wares, "MaxWareCount": int(line.required("count"))} | route(line)


def waves(plan, line):
    point = line.point()
    fields = wave_fields(line) | {"SpawnIntervalRange": numbers(line.required("every"))}
    plan.add(line, [plan.at("UnitSpawnObject", point, fields=fields)])


def endless(plan, line):
    point = line.point()
    fields = wave_fields(line) | {
        "WaitForGameStartTime": float(line.option("wait", 5)), "SpawnInterval": float(line.option("pause", 5)),
        "CurrentWareLimitTIme": float(line.option("limit", 30)), "LevelID": int(line.option("level", 0)),
        "CanControlLevel": line.flag("hud")}
    plan.add(line, [plan.at("EndLessUnitSpawnObject", point, fields=fields)])


def vehicle(plan, line):
    car = "car_" + line.word("a kind of car")
    length = catalogue.footprint(car + "_left").width
    fields = {"AssetGuid": car + "_left", "Speed": float(line.option("speed", 6)), "Bounds": 1} | garrison(line)
    fields["ExitPoints"] = [[-0.8, -0.6], [0.8, -0.6], [-0.8, 1.6], [0.8, 1.6]]
    if team := line.option("team"):
        fields["TeamId"] = int(team)
    if heading := line.option("heading"):
        if heading not in HEADINGS:
            raise ValueError(f'the heading is one of {" ".join(HEADINGS)}')
        fields["Direction"] = HEADINGS[heading]
        # It stands with the picture of its heading until it moves; the picture for the right is the mirrored left.
        if heading in ("up", "down"):
            fields["AssetGuid"] = f"{car}_{heading}"
    if name := line.option("follow"):
        fields["CustomBehavior"] = "@" + name
    scripts = {"EntityBoxCollider2D": {"Offset": [0, 0.5], "Size": [length - 0.5, 1.2]},
               "EightDirAuthoring": {"UpGuid": car + "_up", "DownGuid": car + "_down", "LeftGuid": car + "_left",
                                     "LeftDownGuid": car + "_left_down", "RightUpGuid": car + "_right_up"}}
    if name := line.option("pushed"):
        scripts["TransportCarrierAuthoring"] = {
            "CustomBehavior": "@" + name, "Radius": 3, "MaxPushCount": int(line.option("pushers", 5))}
    plan.add(line, [plan.at("DeployVehicle", line.point(), name=car, fields=fields, scripts=scripts)])


def area(plan, line):
    rect = line.rect()
    scripts = {"GoalAreaAuthoring": {"Expression": "GreaterOrEqual", "RequireCount": int(line.option("count", 1))}}
    for option, script in (("escape", "EscapeGoalAreaAuthoring"), ("holds", "HasUnitGoalAreaAuthoring")):
        if kind := line.option(option):
            team = line.option("team", PLAYER_TEAM if kind == "Zombie" else HUMAN_TEAM)
            scripts[script] = {"UnitType": kind, "TeamId": int(team)}
    if target := line.option("target"):
        scripts["TargetEscapeGoalAreaAuthoring"] = {"Target": "@" + target}
    plan.reserved.update(rect.cells())
    plan.add(line, [Placed("DeployArea", *rect, scripts=scripts)])


def effect(plan, line):
    name = line.word("a particle")
    fields = {"EffectName": name, "ZOffset": float(line.option("z", 0))}
    plan.add(line, [plan.at("DeployEffect", point, name=name, fields=dict(fields)) for point in line.points()])


def any_object(plan, line):
    """A script's name, if any, then a place or a rectangle."""
    kind = "" if line.has_word(POINT) else line.word("a script")
    point = line.point()
    placed = Placed(kind, *point, *line.size()) if line.has_word(SIZE) else plan.at(kind, point)
    if depth := line.option("depth"):
        placed.fields["Depth"] = float(depth)
    plan.add(line, [placed])


def police(plan, line):
    points = [plan.at("", point, name="PoliceCarPoint") for point in line.points()]
    for placed in points:
        plan.reserved.update(Rect(*cell_of((placed.x - 0.5, placed.y - 0.5))).grown(2, 2).cells())
    plan.objects += points
    plan.map_fields.setdefault("PoliceCarPoint", []).extend(points)


def camera(plan, line):
    plan.map_fields["CameraStartPos"] = plan.world(line.point())


def root(plan, line):
    plan.map_scripts = merged(plan.map_scripts, line.scripts())


COMMANDS = {"object": any_object} | {
    command.__name__: command for command in
    (unit, group, building, path, spawner, waves, endless, vehicle, area, effect, police, camera, root)}

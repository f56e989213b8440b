"""The particles: their frames in the "World" atlas, and the particle database. A particle's place is its id."""

from dataclasses import dataclass

from art.canvas import Canvas
from art.grid import read_grids

from . import painters as paint

FOREVER = -1
FADE_START = 0.6


@dataclass
class Particle:
    """Layers are (painter, arguments...), from back to front.

    With a `life` the frames loop for that many seconds; without, they play once and fade.
    """

    name: str
    size: tuple
    frames: int
    interval: float
    layers: list
    life: float = None
    opacity: float = 1

    def draw(self, frame):
        canvas = Canvas(*self.size, seed=self.name)
        for painter, *arguments in self.layers:
            painter(canvas, frame / self.frames, *arguments)
        return canvas

    def color(self, frame):
        fading = max(frame / self.frames - FADE_START, 0) / (1 - FADE_START) if self.life is None else 0
        return f"#ffffff{round(255 * self.opacity * (1 - fading)):02x}"


def generate(bakery):
    records = []
    for particle in _particles(read_grids(bakery.art / "effects" / "motifs.px")):
        frames = range(particle.frames)
        sprites = [bakery.add("World", f"fx_{particle.name}_{frame}", particle.draw(frame)) for frame in frames]
        records.append(
            {
                "Id": len(records),
                "Label": particle.name,
                "Loop": particle.life is not None,
                "LifeTime": particle.life or round(particle.frames * particle.interval, 3),
                "Interval": particle.interval,
                "Sprites": sprites,
                "SpriteFrameData": [{"Sprite": sprites[frame], "Color": particle.color(frame)} for frame in frames],
            }
        )
    bakery.write_json("config/Common/DOTSParticleDatabase.json", {"SpriteSheetParticle": records})


def _particles(motif):
    """In the order of `SpriteSheetParticleValue`. Lifetimes are rules too: a mine lasts as long as its particle."""
    hand, rose = (paint.emerge, motif["hand"]), motif["rose"]
    petals = (paint.debris, "Rri", 18, 2)
    return [
        Particle("BecomeZombie", (25, 30), 10, 0.07, [(paint.ground_ring, "Zx"), hand, (paint.motes, "Zxv", 12, 3)]),
        Particle("Shining", (17, 17), 8, 0.1, [(paint.sparkles, "wy", 2)], FOREVER),
        Particle("Fire1", (13, 17), 8, 0.08, [(paint.flames,)], FOREVER),
        Particle("Fire3", (31, 42), 8, 0.09, [(paint.flames,), (paint.motes, "yoR", 6)], FOREVER),
        Particle("Fire2", (21, 28), 8, 0.08, [(paint.flames,), (paint.motes, "yoR", 3)], FOREVER),
        Particle("Smoker_smoker", (17, 26), 8, 0.12, [(paint.smoke, "Zzv")], FOREVER, 0.75),
        Particle("Smoke1", (13, 22), 8, 0.14, [(paint.smoke, "lGg")], FOREVER, 0.7),
        Particle("Smoke3", (31, 54), 10, 0.14, [(paint.smoke, "gdK")], FOREVER, 0.85),
        Particle("Smoke2", (21, 36), 8, 0.14, [(paint.smoke,)], FOREVER, 0.75),
        Particle("BigDoorBreaking", (56, 44), 8, 0.07, [(paint.wreck, 26)]),
        Particle("SideDoorBreaking", (34, 34), 8, 0.06, [(paint.wreck, 12, -0.5)]),
        Particle("DoorBreaking", (34, 32), 8, 0.06, [(paint.wreck, 14)]),
        Particle("HumenFighting", (13, 13), 4, 0.05, [(paint.impact, "wyo")]),
        Particle("ZombieBitting", (15, 17), 5, 0.05, [(paint.bite, motif["jaw"])]),
        Particle("MacheteWeaponAttack", (17, 22), 4, 0.05, [(paint.slash,)]),
        Particle("ItemBreaking", (26, 24), 7, 0.06, [(paint.wreck, 8)]),
        Particle("SpitterAttack", (17, 14), 6, 0.05, [(paint.splash, "Zxv")]),
        Particle("BlueOpenFire", (11, 13), 3, 0.035, [(paint.muzzle_flash, "wcA")]),
        Particle("YellowOpenFire", (11, 13), 3, 0.035, [(paint.muzzle_flash, "wyo")]),
        Particle("EnergySparking", (21, 26), 8, 0.07, [(paint.arcs, "wy", 2), (paint.sparkles, "wy", 3)]),
        Particle("Select", (21, 11), 6, 0.08, [(paint.ground_ring, "wc")], 3),
        Particle("Flag", (29, 30), 6, 0.1, [(paint.flag,)], FOREVER),
        Particle("ElectricShock", (19, 26), 4, 0.06, [(paint.arcs, "wA", 3)], 0.25),
        Particle("LanceElectric", (13, 16), 4, 0.05, [(paint.arcs, "wc", 2)]),
        Particle("FlamePath", (21, 17), 8, 0.08, [(paint.flames,)], 2),
        Particle("Burning", (17, 26), 8, 0.07, [(paint.flames,)], 0.6, 0.8),
        Particle("OilBomb", (14, 14), 8, 0.06, [(paint.spin, motif["oil_bomb"])], 4),
        Particle("OilTerrain", (34, 24), 4, 0.3, [(paint.puddle,)], 45, 0.9),
        Particle("ZombieInWater", (23, 11), 4, 0.18, [(paint.wading, "cA9")], FOREVER),
        Particle("ZombiePowerUp", (21, 28), 8, 0.07, [(paint.ground_ring, "yR"), (paint.motes, "yoR", 10, 5)], 5),
        Particle("Shining2", (27, 30), 10, 0.1, [(paint.sparkles, "wc", 5)], FOREVER),
        Particle("LimitTimeTarget", (9, 17), 6, 0.12, [(paint.bob, motif["time_mark"])], FOREVER),
        Particle("DestructibleTarget", (9, 17), 6, 0.12, [(paint.bob, motif["break_mark"])], FOREVER),
        Particle("KillTarget", (9, 17), 6, 0.12, [(paint.bob, motif["kill_mark"])], FOREVER),
        Particle("FungalAttack", (26, 26), 8, 0.07, [(paint.puff, "ZtO"), (paint.motes, "wZP", 14)]),
        Particle("ZombieInWaterDam", (25, 14), 4, 0.1, [(paint.wading, "wc0"), (paint.motes, "wc", 5)], FOREVER),
        Particle("Dog_Barking", (17, 17), 5, 0.07, [(paint.bark,)]),
        Particle(
            "EntanglEnemySoul", (21, 28), 10, 0.08, [(paint.ground_ring, "cP"), (paint.orbit, motif["wisp"], "wcw")], 3
        ),
        Particle("Claymore", (11, 7), 2, 0.3, [(paint.flip, motif["mine"], motif["mine_dark"])], 20),
        Particle("Boming1", (34, 36), 9, 0.055, [(paint.explosion,)]),
        Particle("Boming2", (44, 46), 10, 0.055, [(paint.explosion,)]),
        Particle("Boming3", (58, 60), 11, 0.06, [(paint.explosion,)]),
        Particle("GunRain", (17, 40), 5, 0.04, [(paint.bullet_rain,)]),
        Particle("CatHatShadow", (12, 24), 4, 0.06, [(paint.flip, motif["afterimage"])], opacity=0.5),
        Particle(
            "IdolDancing", (41, 38), 12, 0.09, [(paint.orbit, motif["note"], "iycxw"), (paint.sparkles, "wi", 3)], 4
        ),
        Particle("IdolUltimate", (17, 26), 4, 0.06, [(paint.beam,)], opacity=0.85),
        Particle("IdolCircularSoundWave", (82, 61), 3, 0.07, [(paint.shock_ring,)], opacity=0.8),
        Particle("CatHatWind", (29, 34), 6, 0.05, [(paint.whirlwind, "wcA")], 5, 0.8),
        Particle("IdolStageFire", (23, 53), 8, 0.05, [(paint.jet,)], 3),
        Particle("Ghost", (13, 17), 6, 0.1, [(paint.bob, motif["ghost"])], FOREVER, 0.85),
        Particle("IdolMike", (11, 9), 2, 0.06, [(paint.flip, motif["microphone"], motif["microphone_flap"])], FOREVER),
        Particle("IdolFireStar", (25, 28), 8, 0.06, [(paint.flames, "oRRrm"), (paint.spin, motif["star"])], FOREVER),
        Particle("Smoker_dying", (28, 28), 8, 0.11, [(paint.cloud, "yzv"), (paint.motes, "yoR", 8, 2)], FOREVER, 0.7),
        Particle("WitchPotion", (15, 15), 8, 0.05, [(paint.motes, "Rr", 5), (paint.spin, motif["potion"])], 2),
        Particle("MissionTarget_Base", (33, 17), 8, 0.08, [(paint.ground_ring, "wy")], FOREVER),
        Particle("MissionTarget_Front", (13, 18), 8, 0.09, [(paint.bob, motif["mission_mark"], 4)], FOREVER),
        Particle("HeroDyingThunder", (41, 110), 10, 0.07, [(paint.thunderbolt,)]),
        Particle(
            "WitchSmoke", (122, 61), 10, 0.08, [(paint.ground_ring, "iR"), (paint.mist, "iRr"), (paint.motes, "iR", 18, 2)], 1.5, 0.8
        ),
        Particle("FriendMark", (19, 10), 6, 0.12, [(paint.ground_ring, "wx")], FOREVER),
        Particle("Armor", (21, 22), 8, 0.1, [(paint.bubble,), (paint.flip, motif["shield_badge"])], FOREVER, 0.85),
        Particle("BrambleAtk", (21, 22), 6, 0.06, [(paint.thorns,)]),
        Particle("MissTip", (17, 38), 7, 0.08, [(paint.rise, motif["miss"])]),
        Particle("Blinding", (13, 8), 4, 0.15, [(paint.bob, motif["blindfold"], 1)], FOREVER),
        Particle("MudDying", (52, 44), 10, 0.1, [(paint.splash, "Bbu")]),
        Particle("Inspiration", (17, 16), 6, 0.1, [(paint.sparkles, "wy", 3), (paint.bob, motif["bulb"])], 1.5),
        Particle("MagicNobleBooming", (38, 38), 8, 0.07, [(paint.puff, "iRm"), petals]),
        Particle(
            "MagicNobleFlowerDying",
            (15, 14),
            6,
            0.1,
            [(paint.flip, rose, motif["rose_wilted"]), (paint.debris, "rm", 4, 1)],
        ),
        Particle("MagicNobleAppear", (30, 38), 8, 0.06, [(paint.whirlwind, "wiP", "R"), (paint.sparkles, "wi", 4)]),
        Particle("MagicNobleFlowerWind", (60, 64), 8, 0.06, [(paint.whirlwind, "irm", "RrR")], 5),
        Particle("MagicNobleFlowerSign", (15, 14), 8, 0.14, [(paint.sparkles, "wi", 1), (paint.flip, rose)], FOREVER),
        Particle("NeutralMark", (19, 10), 6, 0.12, [(paint.ground_ring, "wG")], FOREVER),
        Particle("Torpedo", (26, 12), 4, 0.1, [(paint.wading, "cA0"), (paint.bob, motif["torpedo"], 1)], FOREVER),
    ]

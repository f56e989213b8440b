"""Splits a sketch into commands, and hands out their arguments."""
import json
import re
from typing import NamedTuple

POINT = re.compile(r"-?[\d.]+,-?[\d.]+")
SIZE = re.compile(r"\d+x\d+")
COMMENT = re.compile(r"(^|\s)#(\s.*)?$")


class SketchError(Exception):
    pass


class Rect(NamedTuple):
    """Cells, by column and row from the top left."""
    x: int
    y: int
    width: int = 1
    height: int = 1

    def cells(self):
        return [(x, y) for y in range(self.y, self.y + self.height) for x in range(self.x, self.x + self.width)]

    def grown(self, dx, dy):
        return Rect(self.x - dx, self.y - dy, self.width + 2 * dx, self.height + 2 * dy)

    def outline(self):
        inside = set(self.grown(-1, -1).cells())
        return [cell for cell in self.cells() if cell not in inside]


def numbers(text):
    return [float(part) if "." in part else int(part) for part in text.split(",")]


class Line:
    """`command word... key=value... {JSON}`. Words are taken in order; what nothing takes is an error."""

    def __init__(self, number, text):
        self.number = number
        text, brace, scripts = text.partition("{")
        try:
            self._scripts = json.loads(brace + scripts) if brace else {}
        except json.JSONDecodeError as error:
            raise self.error(f"bad JSON: {error}") from error
        self.command, *words = text.split() or [""]
        self._words = [word for word in words if "=" not in word]
        self._options = dict(word.split("=", 1) for word in words if "=" in word)
        self.rows = []

    def error(self, reason):
        return SketchError(f"line {self.number}: {reason}")

    def has_word(self, pattern=re.compile(".*")):
        return bool(self._words and pattern.fullmatch(self._words[0]))

    def word(self, what="a name", pattern=re.compile(".*")):
        if not self.has_word(pattern):
            raise self.error(f"expected {what}")
        return self._words.pop(0)

    def point(self):
        return tuple(numbers(self.word("a place such as 4,12", POINT)))

    def points(self):
        """One place or more; `step=dx,dy count=n` repeats each."""
        found = [self.point()]
        while self.has_word(POINT):
            found.append(self.point())
        dx, dy = numbers(self.option("step", "0,0"))
        count = int(self.option("count", 1))
        return [(x + dx * i, y + dy * i) for x, y in found for i in range(count)]

    def size(self):
        return tuple(int(side) for side in self.word("a size such as 6x4", SIZE).split("x"))

    def rect(self):
        """Without a size, one cell."""
        x, y = self.point()
        if not (isinstance(x, int) and isinstance(y, int)):
            raise self.error("a rectangle begins at a whole cell")
        return Rect(x, y, *(self.size() if self.has_word(SIZE) else (1, 1)))

    def rects(self):
        found = [self.rect()]
        while self.has_word(POINT):
            found.append(self.rect())
        return found

    def option(self, key, default=None):
        return self._options.pop(key, default)

    def required(self, key):
        if key not in self._options:
            raise self.error(f"expected {key}=")
        return self.option(key)

    def mentions(self, *names):
        return any(name in self._options or name in self._words for name in names)

    def flag(self, name):
        is_given = name in self._words
        self._words = [word for word in self._words if word != name]
        return is_given

    def scripts(self):
        scripts, self._scripts = self._scripts, {}
        return scripts

    def expect_all_used(self):
        unused = [*self._words, *self._options, *self._scripts]
        if unused:
            raise self.error(f'"{self.command}" does not take {", ".join(unused)}')


def read_lines(text):
    """An indented line continues the one before. The rows of a grid begin with a bar."""
    commands = []
    for number, raw in enumerate(text.splitlines(), 1):
        is_row = raw.startswith("|")
        content = raw[1:] if is_row else COMMENT.sub("", raw)
        if not is_row and not content.strip():
            continue
        if not is_row and not content[0].isspace():
            commands.append([number, content, []])
        elif not commands:
            raise SketchError(f"line {number}: it continues nothing")
        elif is_row:
            commands[-1][2].append(content)
        else:
            commands[-1][1] += content

    for number, content, rows in commands:
        line = Line(number, content)
        line.rows = rows
        yield line

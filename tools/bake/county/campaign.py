"""Reads where the campaign puts its levels."""

import json
import re

from art import ArtError

TEXT_OR_COMMENT = re.compile(r'("(?:\\.|[^"\\])*")|//[^\n]*|/\*.*?\*/', re.DOTALL)


def read_campaign(folder):
    """The places of all signs, and the pairs of places that a path joins, in world units."""
    records = [record for path in sorted(folder.rglob("*.json")) for record in _records(_read(path))]
    levels = {record["Id"]: record for record in records if "Position" in record and isinstance(record.get("Id"), int)}
    sites = [level["Position"][:2] for level in levels.values()]
    sites += [point[:2] for record in records for point in record.get("LimitedTimeLevelPoint", [])]
    roads = [
        (level["Position"][:2], levels[following]["Position"][:2])
        for level in levels.values()
        for following in level.get("NextLineLevel", [])
        if following in levels
    ]
    return sites, roads


def _read(path):
    try:
        return json.loads(TEXT_OR_COMMENT.sub(lambda match: match.group(1) or "", path.read_text()))
    except json.JSONDecodeError as error:
        raise ArtError(f"{path}: {error}") from error


def _records(value):
    if isinstance(value, dict):
        yield value
        value = list(value.values())
    if isinstance(value, list):
        for member in value:
            yield from _records(member)

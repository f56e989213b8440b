"""Makes the five XML dictionaries of each language from the sources in content/text (see docs/text.md)."""

import re
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path
from xml.sax.saxutils import quoteattr

DICTIONARIES = {
    "Scene": "LocalizationSceneDictionary",
    "Script": "LocalizationScriptDictionary",
    "Data": "DataDictionary",
    "Flowchart": "LocalizationFlowchartDictionary",
    "Character": "LocalizationCharacterDictionary",
}
FIELD = re.compile(r"((?:\\.|[^|])*)\|")
KNOWN_ESCAPE = re.compile(r"\\(?:[nrtfvabe0-7]|c[A-Za-z]|x[0-9A-Fa-f]{2}|u[0-9A-Fa-f]{4}|\W)")
PLACEHOLDER = re.compile(r"\{\{|\{(\d+)[^{}]*\}")


@dataclass
class Entry:
    place: str
    dictionary: str
    key: str
    english: str
    simplified: str


def records(source):
    """Gives each record with its first line's number. A line that begins with a bar continues the one before."""
    found = []
    for number, line in enumerate(source.read_text(encoding="utf-8").split("\n"), 1):
        line = line.strip()
        if line.startswith("|") and found:
            found[-1][1] += line
        elif line and not line.startswith("#"):
            found.append([number, line])
    return found


def read_entries(folder, errors):
    for source in sorted(path for path in folder.rglob("*") if path.is_file()):
        dictionary = source.relative_to(folder).parts[0]
        if dictionary not in DICTIONARIES:
            errors.append(f"{source}: error: texts belong in one of the folders {', '.join(DICTIONARIES)}")
            continue
        for number, record in records(source):
            fields = [field.strip() for field in FIELD.findall(record + "|")]
            if len(fields) == 3 and all(fields):
                yield Entry(f"{source}:{number}", dictionary, *fields)
            else:
                errors.append(f"{source}:{number}: error: expected 'key | English | Simplified Chinese'")


def placeholders(text):
    return set(PLACEHOLDER.findall(text)) - {""}


def find_faults(entries):
    first_places = {}
    for entry in entries:
        if first_places.setdefault(entry.key, entry.place) != entry.place:
            yield f"{entry.place}: error: {entry.key} already stands at {first_places[entry.key]}"
        if any("\\" in KNOWN_ESCAPE.sub("", text) for text in (entry.english, entry.simplified)):
            yield f"{entry.place}: error: {entry.key} has an unknown backslash escape"
        if placeholders(entry.english) != placeholders(entry.simplified):
            yield f"{entry.place}: error: the two texts of {entry.key} have different placeholders"


def to_traditional(texts):
    converted = subprocess.run(
        ["opencc", "-c", "s2twp.json"], input="\n".join(texts), capture_output=True, check=True, encoding="utf-8"
    )
    return converted.stdout.split("\n")[: len(texts)]


def write_language(folder, language, entries, texts):
    (folder / language).mkdir(parents=True, exist_ok=True)
    for dictionary, file_name in DICTIONARIES.items():
        strings = "".join(
            f"    <String Key={quoteattr(entry.key)} Value={quoteattr(text)}/>\n"
            for entry, text in zip(entries, texts, strict=True)
            if entry.dictionary == dictionary
        )
        (folder / language / f"{file_name}.xml").write_text(
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<Dictionaries>\n  <Dictionary Language="{language}">\n{strings}  </Dictionary>\n</Dictionaries>\n',
            encoding="utf-8",
        )


def main(content, baked):
    errors = []
    entries = list(read_entries(content / "text", errors))
    errors += find_faults(entries)
    if errors:
        sys.exit("\n".join(errors))

    folder = baked / "text" / "Localization"
    simplified = [entry.simplified for entry in entries]
    write_language(folder, "English", entries, [entry.english for entry in entries])
    write_language(folder, "ChineseSimplified", entries, simplified)
    write_language(folder, "ChineseTraditional", entries, to_traditional(simplified))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))

"""What all kinds of source share: places, errors, jobs and the table format."""

import subprocess
from dataclasses import dataclass
from typing import Callable


class SourceError(Exception):
    def __init__(self, place, problem):
        super().__init__(f"{place}: error: {problem}")


@dataclass
class Job:
    place: str  # "file:line"
    files: list[str]
    recipe: str  # The job is redone when this changes.
    make: Callable[[], list[bytes]]  # The content of each file.


@dataclass
class Entry:
    place: str
    names: list[str]
    text: str


def read_tables(sources, extension):
    """The entries "name, name = text" of all files of one kind. An indented line continues an entry."""
    entries = []
    for path in sorted(sources.rglob("*" + extension)):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            place = f"{path}:{number}"
            if not line.strip() or line.lstrip().startswith("# "):
                continue
            if line[0].isspace() and entries:
                entries[-1].text += "\n" + line.strip()
            elif "=" in line:
                names, text = line.split("=", 1)
                entries.append(Entry(place, [name.strip() for name in names.split(",")], text.strip()))
            else:
                raise SourceError(place, 'expected "name = ..."')
    return entries


def run_tool(*command, given=b""):
    """The output of a program; its complaint is raised."""
    result = subprocess.run([str(word) for word in command], input=given, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout

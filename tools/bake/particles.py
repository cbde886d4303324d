"""Particle tables become property lists."""

import plistlib
import re

from sources import Job, read_tables

WORDS = {"pictures", "colours"}
RANGES = {"life", "x", "y", "direction", "speed", "size", "turn", "spin"}
NUMBERS = {"duration", "rate", "growth", "gravity", "drag", "opacity"}
FLAGS = {"glows", "trails"}
NEEDED = {"pictures", "rate", "life", "size"}


def property_list(text):
    values = {}
    for key, *words in filter(None, (clause.split() for clause in re.split("[;\n]", text))):
        if key in WORDS and words:
            values[key] = words
        elif key in RANGES and len(words) in (1, 2):
            values[key] = [float(word) for word in words]
        elif key in NUMBERS and len(words) == 1:
            values[key] = float(words[0])
        elif key in FLAGS and not words:
            values[key] = True
        else:
            raise ValueError(f'cannot make sense of "{" ".join([key, *words])}"')
    if missing := NEEDED - values.keys():
        raise ValueError("it lacks " + ", ".join(sorted(missing)))
    return plistlib.dumps(values)


def jobs(sources):
    for entry in read_tables(sources, ".particles"):
        yield Job(entry.place, entry.names, entry.text,
                  lambda entry=entry: [property_list(entry.text)] * len(entry.names))

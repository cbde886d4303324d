"""Fonts are copied from the system's packages."""

from pathlib import Path

from sources import Job, read_tables


def jobs(sources):
    for entry in read_tables(sources, ".fonts"):
        yield Job(entry.place, entry.names, entry.text,
                  lambda entry=entry: [Path(entry.text).read_bytes()] * len(entry.names))

"""The pictures and skeletons of the SVG sheets."""

import skeletons
from sheets import Document, read_sheets
from sources import Job, SourceError, run_tool

STAGE_HEIGHT = 1024


def render(document):
    return run_tool("rsvg-convert", given=document.encode())


def box_of(picture):
    """The part of the drawing that the picture shows: left, top, width, height."""
    if "box" in picture.attributes:
        return picture.numbers("box", 4)
    width, height = picture.numbers("size", 2)
    x, y = picture.numbers("at", 2) if "at" in picture.attributes else (0, STAGE_HEIGHT)
    return [x - width / 2, STAGE_HEIGHT - y - height / 2, width, height]


def jobs(sources):
    for sheet in read_sheets(sources):
        for element in sheet.root.children():
            if element.tag == "picture":
                document = Document().of(element, box_of(element))
                yield Job(element.place, [element.need("file")], document,
                          lambda document=document: [render(document)])
            elif element.tag == "skeleton":
                yield skeletons.job(element, render)
            elif element.tag != "defs":
                raise SourceError(element.place, f"<{element.tag}> belongs in <defs> or in a <picture>")

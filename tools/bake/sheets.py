"""Reads SVG sheets, and makes of any drawing in them a document that stands alone."""

import colorsys
import re
from dataclasses import dataclass, field
from xml.parsers import expat
from xml.sax.saxutils import escape, quoteattr

from sources import SourceError

HOUSE_STYLE = 'stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round" font-family="Quicksand"'
REFERENCE = re.compile(r"url\(#([^)]+)\)")
COLOUR = re.compile(r"#[0-9a-fA-F]{6}")


@dataclass(eq=False)
class Element:
    tag: str
    attributes: dict
    sheet: "Sheet"
    line: int
    content: list = field(default_factory=list)  # Elements and text.

    @property
    def place(self):
        return f"{self.sheet.path}:{self.line}"

    @property
    def text(self):
        return "".join(item for item in self.content if isinstance(item, str))

    def children(self, *tags):
        return [item for item in self.content if isinstance(item, Element) and (not tags or item.tag in tags)]

    def need(self, name):
        if name not in self.attributes:
            raise SourceError(self.place, f'<{self.tag}> needs "{name}"')
        return self.attributes[name]

    def numbers(self, name, count):
        words = self.need(name).split()
        if len(words) != count or not all(re.fullmatch(r"-?\d*\.?\d+", word) for word in words):
            raise SourceError(self.place, f'"{name}" must be {count} numbers')
        return [float(word) for word in words]


class Sheet:
    def __init__(self, path):
        self.path = path
        self.named = {}
        self.scopes = [self.named]
        self._open = [Element("document", {}, self, 0)]
        self._parser = expat.ParserCreate()
        self._parser.buffer_text = True
        self._parser.StartElementHandler = self._start
        self._parser.EndElementHandler = lambda tag: self._open.pop()
        self._parser.CharacterDataHandler = lambda text: self._open[-1].content.append(text)
        try:
            self._parser.Parse(path.read_bytes(), True)
        except expat.ExpatError as error:
            raise SourceError(f"{path}:{error.lineno}", expat.ErrorString(error.code)) from None
        self.root = self._open[0].children()[0]

    def _start(self, tag, attributes):
        element = Element(tag, attributes, self, self._parser.CurrentLineNumber)
        self._open[-1].content.append(element)
        self._open.append(element)
        if "id" in attributes:
            define(self.named, attributes["id"], element)


def define(names, name, element):
    if name in names:
        raise SourceError(element.place, f'"{name}" is already defined at {names[name].place}')
    names[name] = element


def read_sheets(sources):
    """A name is looked for in the sheets of the same folder, then of each folder above, then of common/."""
    sheets = [Sheet(path) for path in sorted(sources.rglob("*.svg"))]
    folders = {}
    for sheet in sheets:
        for name, element in sheet.named.items():
            define(folders.setdefault(sheet.path.parent, {}), name, element)
    for sheet in sheets:
        sheet.scopes = [folders.get(folder, {}) for folder in [*sheet.path.parents, sources / "common"]]
    return sheets


def shades_of(colour):
    """The light end of a gradient, its dark end and an outline, all from one colour."""
    hue, light, saturation = colorsys.rgb_to_hls(*(byte / 255 for byte in bytes.fromhex(colour[1:])))

    def shade(light, saturation):
        return "#" + bytes(round(255 * part) for part in colorsys.hls_to_rgb(hue, light, saturation)).hex()

    return shade(light + (1 - light) * 0.42, saturation), colour, shade(light * 0.7, saturation * 0.62)


class Document:
    """Takes in, under new names, just the definitions that a drawing refers to."""

    def __init__(self):
        self.names = {}
        self.definitions = []

    def of(self, drawing, box, transform="scale(1)"):
        body = self._content(drawing)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{box[2]:g}" height="{box[3]:g}" '
                f'viewBox="{" ".join(f"{number:g}" for number in box)}" {HOUSE_STYLE}>'
                f'<defs>{"".join(self.definitions)}</defs><g transform={quoteattr(transform)}>{body}</g></svg>')

    def _content(self, element):
        return "".join(self._markup(item) if isinstance(item, Element) else escape(item.strip())
                       for item in element.content)

    def _markup(self, element, name=None):
        if element.tag == "paint":
            return gradient(name, element.need("light"), element.need("dark"))
        attributes = {key: self._value(element, key, value) for key, value in element.attributes.items()
                      if key not in ("id", "paint")}
        if "paint" in element.attributes:
            attributes = self._paint(element) | attributes
        tag = element.tag
        if tag == "picture":
            tag, attributes = "g", {}
        if name:
            attributes["id"] = name
        written = "".join(f" {key}={quoteattr(value)}" for key, value in attributes.items())
        return f"<{tag}{written}>{self._content(element)}</{tag}>"

    def _value(self, element, key, value):
        if key == "href":
            return "#" + self._take(look_up(element, value.removeprefix("#")))
        return REFERENCE.sub(lambda match: f"url(#{self._take(look_up(element, match[1]))})", value)

    def _paint(self, element):
        paint = element.attributes["paint"]
        if COLOUR.fullmatch(paint):
            light, dark, line = shades_of(paint)
            name = self._take(paint, lambda name: gradient(name, light, dark))
        else:
            definition = look_up(element, paint)
            name, line = self._take(definition), definition.need("line")
        return {"fill": f"url(#{name})", "stroke": line}

    def _take(self, definition, write=None):
        if definition not in self.names:
            name = self.names[definition] = f"d{len(self.names)}"
            self.definitions.append(write(name) if write else self._markup(definition, name))
        return self.names[definition]


def gradient(name, light, dark):
    return (f'<linearGradient id="{name}" x1=".3" x2=".6" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>')


def look_up(element, name):
    for scope in element.sheet.scopes:
        if name in scope:
            return scope[name]
    raise SourceError(element.place, f'nothing is named "{name}"')

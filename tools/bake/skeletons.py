"""A <skeleton> of a sheet becomes a JSON file, an atlas and the atlas's page."""

import io
import json

from PIL import Image

from sheets import Document
from sources import Job, SourceError

PAGE_WIDTH = 1024
MARGIN = 2


def job(skeleton, render):
    stem = skeleton.need("file").removesuffix(".json")
    box = skeleton.numbers("box", 4)
    transform = skeleton.attributes.get("transform", "scale(1)")
    bones = [read_bone(bone) for bone in skeleton.children("bone")]
    slots, drawings = [], {}
    for slot in skeleton.children("slot"):
        name = slot.attributes.get("name", slot.need("bone"))
        looks = {f"{name}/{look.need('name')}": look for look in slot.children("look")} or {name: slot}
        drawings |= {picture: Document().of(look, box, transform) for picture, look in looks.items()}
        slots.append({"name": name, "bone": known(slot, "bone", bones),
                      "picture": None if "hidden" in slot.attributes else next(iter(looks))})
    animations = {animation.need("name"): read_animation(animation, bones, slots, drawings)
                  for animation in skeleton.children("animation")}
    text = json.dumps({"bones": bones, "slots": slots, "animations": animations})

    def make():
        parts = {name: cut_out(name, render(document), box) for name, document in drawings.items()}
        return [text.encode(), *pack(parts, stem + ".png")]

    return Job(skeleton.place, [stem + ".json", stem + ".atlas", stem + ".png"], text + repr(drawings), make)


def known(element, kind, things):
    name = element.need(kind)
    if all(thing["name"] != name for thing in things):
        raise SourceError(element.place, f'there is no {kind} "{name}"')
    return name


def read_bone(bone):
    x, y = bone.numbers("joint", 2)
    return {"name": bone.need("name"), "parent": bone.attributes.get("parent"), "joint": [x, -y]}


def read_animation(animation, bones, slots, drawings):
    [duration] = animation.numbers("duration", 1)
    result = {"duration": duration}
    for line in animation.children():
        keys = [key.split() for key in line.text.split(",")]
        try:
            if line.tag == "show":
                target = known(line, "slot", slots)
                keys = [[float(time), picture_of(target, look, drawings)] for time, look in keys]
            else:
                target = known(line, "bone", bones)
                keys = [[duration * index / len(keys), *pose(line.tag, [float(word) for word in key])]
                        for index, key in enumerate(keys + keys[:1])]
        except ValueError as error:
            raise SourceError(line.place, f"bad keys: {error}") from None
        result.setdefault(line.tag, {})[target] = keys
    return result


def picture_of(slot, look, drawings):
    if look != "none" and f"{slot}/{look}" not in drawings:
        raise ValueError(f'"{slot}" has no look "{look}"')
    return None if look == "none" else f"{slot}/{look}"


def pose(kind, numbers):
    match kind, numbers:
        case "turn", [degrees]:
            return [degrees]
        case "move", [x, y]:
            return [x, -y]
        case "scale", [both]:
            return [both, both]
        case "scale", [x, y]:
            return [x, y]
    raise ValueError(f"<{kind}> cannot take {numbers}")


def cut_out(name, png, box):
    """A part without the emptiness around it, and its lower-left corner on the figure."""
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    inked = image.getchannel("A").getbbox()
    if not inked:
        raise ValueError(f'"{name}" is empty')
    left, top, right, bottom = inked[0] - 1, inked[1] - 1, inked[2] + 1, inked[3] + 1
    return image.crop((left, top, right, bottom)), (box[0] + left, -(box[1] + bottom))


def pack(parts, page_name):
    """Lays the parts in rows, tallest first. Returns the atlas and its page."""
    width = max(PAGE_WIDTH, *(image.width for image, _ in parts.values()))
    places, x, row, height = {}, 0, 0, 0
    for name, (image, _) in sorted(parts.items(), key=lambda part: -part[1][0].height):
        if x + image.width > width:
            x, row = 0, height + MARGIN
        places[name] = x, row
        x, height = x + image.width + MARGIN, max(height, row + image.height)

    page, lines = Image.new("RGBA", (width, height)), [f"page {page_name}"]
    for name, (image, (left, bottom)) in parts.items():
        x, y = places[name]
        page.paste(image, (x, height - y - image.height))
        lines.append(f"{name} {x} {y} {image.width} {image.height} {left:g} {bottom:g}")
    png = io.BytesIO()
    page.save(png, "PNG")
    return "".join(line + "\n" for line in lines).encode(), png.getvalue()

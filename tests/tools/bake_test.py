import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKE = Path(__file__).parents[2] / "tools/bake"


def sheet(*lines):
    return "\n".join(["<svg>", *lines, "</svg>"])


class Bake(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "out"

    def bake(self, sources, environment=None):
        for name, text in sources.items():
            path = self.folder / "in" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, "-B", BAKE, self.folder / "in", self.output],
                              capture_output=True, text=True, env=environment)

    def test_redoes_just_what_a_change_reaches_and_drops_what_is_gone(self):
        def dot(colour):
            return sheet(f'<defs><rect id="dot" x="99" y="1020" width="2" height="2" fill="{colour}"/></defs>')

        user = '<picture file="a.png" at="100 2" size="2 4"><use href="#dot"/></picture>'
        self.bake({"common/dot.svg": dot("red"),
                   "level/one.svg": sheet(user, '<picture file="b.png" size="2 2"/>'),
                   "level/two.svg": sheet('<picture file="c.png" size="2 2"/>')})
        result = self.bake({"common/dot.svg": dot("blue"), "level/two.svg": sheet()})

        self.assertEqual(result.stdout, "Baked 1 of 1\n")
        self.assertEqual(sorted(path.name for path in self.output.iterdir()), ["a.png", "b.png"])
        picture = Image.open(self.output / "a.png").convert("RGBA")
        self.assertEqual([picture.getpixel((0, 0)), picture.getpixel((0, 3))], [(0, 0, 255, 255), (0, 0, 0, 0)])

    def test_a_bake_that_was_killed_is_not_trusted(self):
        def picture(width):
            return {"a.svg": sheet(f'<picture file="a.png" size="{width} 2"/>')}

        killer = self.folder / "rsvg-convert"
        killer.write_text(f"#!/bin/sh\necho half > {self.output}/a.png\nkill -9 $PPID\n")
        killer.chmod(0o755)
        self.bake(picture(2))
        self.bake(picture(4), {"PATH": str(self.folder)})
        self.bake(picture(2))
        self.assertTrue((self.output / "a.png").read_bytes().startswith(b"\x89PNG"))

    def test_a_broken_source_is_named_with_its_line_at_every_run(self):
        picture = '<picture file="a.png" size="2 2"/>'
        for name, text, complaint in [
            ("a.svg", sheet("<picture>"), "a.svg:3: error: mismatched tag"),
            ("a.svg", sheet(picture, picture), 'a.svg:3: error: "a.png" is already defined'),
            ("a.svg", sheet('<picture file="a.png" size="2 2">', '<use href="#x"/></picture>'), "a.svg:3: error: nothing"),
            ("a.svg", sheet('<picture file="a.png" size="big"/>'), 'a.svg:2: error: "size"'),
            ("a.sounds", "\na.mp3 = tone(0.1,", "a.sounds:2: error: a.mp3"),
            ("a.sounds", "a.mp3 = silence(1)", "a.sounds:1: error: a.mp3: the sound is silent"),
            ("a.particles", "a.plist = rate fast", "a.particles:1: error: a.plist"),
        ]:
            with self.subTest(text):
                self.setUp()
                for result in self.bake({name: text}), self.bake({}):
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(complaint, result.stderr)


unittest.main()

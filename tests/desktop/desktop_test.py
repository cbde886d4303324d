"""Starts the real program, under Xvfb where it needs a display. Run from the build folder."""

import json
import os
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np

GAME = Path("wrenfield").resolve()


class Desktop(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        server = cls.enterClassContext(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "800x1100x24", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        cls.addClassCleanup(server.terminate)
        cls.display = ":" + server.stdout.readline().strip()

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = os.environ | {
            "DISPLAY": self.display, "WAYLAND_DISPLAY": "none", "XDG_RUNTIME_DIR": str(self.folder),
            "XDG_DATA_HOME": str(self.folder), "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(self.folder / "mix.raw"),
            # The display's libraries never free what they start with.
            "ASAN_OPTIONS": "detect_leaks=0"}

    def start(self, *options, **environment):
        game = self.enterContext(subprocess.Popen(
            [GAME, *options], cwd="/", env=self.environment | environment, stderr=subprocess.PIPE, text=True))
        self.addCleanup(game.kill)
        return game

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=60,
                              capture_output=True, text=True).stdout

    def find_window(self):
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Wrenfield$").split()[0]

    def point_at(self, x, y):
        """The window is half as large as the design space."""
        self.xdotool("mousemove", "--window", self.window, round(x / 2), round((1024 - y) / 2))

    def tap(self, x, y, then_wait=0.0):
        self.point_at(x, y)
        self.xdotool("click", 1)
        time.sleep(then_wait)

    def coins(self):
        settings = self.folder / "wrenfield/settings.json"
        return json.loads(settings.read_text())["TotalGameCoin"] if settings.exists() else 0

    def quit(self, game):
        game.send_signal(signal.SIGTERM)
        complaints = game.communicate(timeout=20)[1]
        self.assertEqual(game.returncode, 0, complaints)
        return complaints

    def test_refuses_to_start_with_a_clear_reason(self):
        for options, environment, reason in [
            (["--loud"], {}, "unknown option --loud"),
            (["--size", "600"], {}, '"600" is not a size'),
            (["--size", "0x800"], {}, '"0x800" is not a size'),
            (["--assets", self.folder], {}, "Loading_Screen_Portrait_BG.png: not found"),
            ([], {"DISPLAY": ""}, "no display"),
            ([], {"SDL_RENDER_DRIVER": "software"}, "no accelerated renderer"),
        ]:
            with self.subTest(reason):
                game = self.start(*options, **environment)
                self.assertIn(reason, game.communicate(timeout=30)[1])
                self.assertIn(game.returncode, (1, 2))

    def test_plays_on_without_a_sound_device(self):
        game = self.start(SDL_AUDIODRIVER="none")
        self.find_window()
        self.assertEqual(self.quit(game).count("no sound device"), 1)


unittest.main()

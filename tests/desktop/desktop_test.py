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

    def drag(self, start, end, then_wait):
        self.point_at(*start)
        self.xdotool("mousedown", 1)
        for point in np.linspace(start, end, 12):
            self.point_at(*point)
            time.sleep(0.03)
        self.xdotool("mouseup", 1)
        time.sleep(then_wait)

    def keep_on_until(self, what, holds, act, seconds=60):
        deadline = time.monotonic() + seconds
        while not holds():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            act()

    def is_sounding(self):
        """Whether there was sound in the last half second of the mixer's output."""
        return np.fromfile(self.folder / "mix.raw", np.int16)[-22050:].any()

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

    def open_level_1(self):
        # Each of the three taps does nothing on the other two screens.
        for place in (660, 330), (560, 660), (381, 515):
            self.tap(*place, then_wait=0.2)

    def ask_to_leave(self):
        self.xdotool("windowfocus", self.window, "key", "Escape")
        time.sleep(1)

    def play_level_1(self):
        """A step that is already done does no harm, so a machine that fell behind simply gets another try."""
        for tab in 806, 691, 572, 455, 337, 220:
            self.tap(71, tab, then_wait=2 if tab == 337 else 1.3)
            self.tap(280 if tab == 337 else 384, 80, then_wait=1.2)
        self.tap(686, 204, then_wait=1.8)
        self.drag((682, 386), (406, 589), then_wait=2.4)
        self.drag((707, 141), (170, 800), then_wait=4.2)
        self.tap(404, 652, then_wait=2.5)
        self.tap(384, 86, then_wait=1.5)
        self.tap(686, 204, then_wait=1.5)
        self.tap(499, 956, then_wait=13)

    def test_a_mouse_plays_the_first_level_with_sound_and_escape_pauses_it(self):
        game = self.start("--size", "384x512")
        self.find_window()
        self.keep_on_until("level 1", lambda: self.coins() == 10, self.open_level_1)
        self.assertTrue(self.is_sounding())

        self.keep_on_until("the pop-up's silence", lambda: not self.is_sounding(), self.ask_to_leave)
        self.keep_on_until("the music to resume", self.is_sounding, lambda: self.tap(636, 80, then_wait=3))
        self.keep_on_until("level 2", lambda: self.coins() == 20, self.play_level_1, seconds=150)
        self.quit(game)


unittest.main()

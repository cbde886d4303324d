"""Run from the build folder."""

import subprocess
import tempfile
import unittest

from PIL import Image


def replay(script, *options):
    return subprocess.run(["./replay", *options], input=script, capture_output=True, text=True)


class Replay(unittest.TestCase):
    def test_prints_events_and_sprites_the_same_for_the_same_seed(self):
        script = "level 14  # the flies wander by chance\nwait 2\ndown 167 129\nrub 410 409 245\nup\nwait 9\nsprites\n"
        first, again, other = (replay(script, "--seed", seed).stdout for seed in "778")
        self.assertEqual(first, again)
        self.assertNotEqual(first, other)
        for line in ["0.000\tstore\tTotalGameCoin\t10", "0.017\tscene\tBaby_Care_View", "6.117\tstop\tcrying_baby.mp3",
                     "sprite\tmenu.png\t705.0\t956.0\t92.0\t92.0\t255\t1", "end"]:
            self.assertIn(line, first.splitlines())

    def test_a_shot_has_the_size_of_the_window(self):
        with tempfile.NamedTemporaryFile(suffix=".png") as shot:
            replay(f"shot {shot.name}\n", "--size", "300x500")
            self.assertEqual(Image.open(shot.name).size, (300, 500))

    def test_a_level_opened_from_the_exit_pop_up_runs_without_the_loops_of_the_last(self):
        events = replay("level 14\nwait 2\nback\nlevel 14\nwait 2\n").stdout
        self.assertEqual(events.count("stop\tcrying_baby.mp3"), 1)
        self.assertEqual(events.count("play\tplate_Come.mp3"), 2)

    def test_a_script_that_cannot_be_read_is_an_error(self):
        for script in "no such file", ".":
            self.assertEqual(replay("", script).returncode, 2)

    def test_a_bad_line_is_named(self):
        for line in "jump", "tap 1", "tap 1 2 3", "wait soon", "wait -1", "level 16":
            with self.subTest(line):
                result = replay(f"wait 1\n{line}\n")
                self.assertEqual(result.returncode, 2)
                self.assertIn(f'line 2, "{line}"', result.stderr)


unittest.main()

"""Measures every baked clip. Run from the build folder."""

import subprocess
import unittest
from pathlib import Path

import numpy as np

RATE = 44100
MUSIC = "ZP_BGM.mp3"
MUSIC_VOLUME = 0.5


def decode(path):
    command = ["sox", "-t", "mp3", "-", "-t", "f32", "-c", "1", "-r", str(RATE), "-"]
    padded = path.read_bytes() + bytes(64)  # Without bytes after it, sox drops the last frame.
    return np.frombuffer(subprocess.run(command, input=padded, capture_output=True, check=True).stdout, np.float32)


def loudness(samples):
    """In decibels, over the stretches that are not pauses."""
    powers = np.mean(samples[:len(samples) // 2205 * 2205].reshape(-1, 2205) ** 2, axis=1)
    return 10 * np.log10(np.mean(powers[powers > powers.max() / 30]))


CLIPS = {path.name: decode(path) for path in Path("assets").glob("*.mp3")}


class Clips(unittest.TestCase):
    def test_each_is_audible_unclipped_and_ends_without_a_click(self):
        for name, samples in CLIPS.items():
            with self.subTest(name):
                self.assertTrue(-35 < loudness(samples) < -15, loudness(samples))
                self.assertLess(np.abs(samples).max(), 0.8)
                self.assertLess(np.abs(samples[[0, -1]]).max(), 0.02)

    def test_the_music_lasts_a_minute_and_lies_well_under_the_praise(self):
        self.assertGreater(len(CLIPS[MUSIC]), 60 * RATE)
        for praise in "great.mp3", "welldone.mp3", "you_have_got_skills.mp3":
            self.assertGreater(loudness(CLIPS[praise]), loudness(CLIPS[MUSIC] * MUSIC_VOLUME) + 8)

    def test_a_rush_of_bursts_with_praise_and_music_does_not_clip(self):
        mix = CLIPS[MUSIC][:5 * RATE] * MUSIC_VOLUME
        rush = [("particle_Small.mp3", 0.1 * burst) for burst in range(12)]
        for name, seconds in [*rush, ("particals_large.mp3", 0), ("wonderful.mp3", 0.1), ("shower.mp3", 0)]:
            mix[round(seconds * RATE):][:len(CLIPS[name])] += CLIPS[name]
        self.assertLess(np.abs(mix).max(), 1)


unittest.main()

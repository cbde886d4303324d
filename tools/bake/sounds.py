"""Sound recipes become MP3 files of even loudness."""

import re
from dataclasses import dataclass

import numpy as np

import synth
from sources import Job, SourceError, read_tables, run_tool
from wave_form import Wave, count

HIGHEST_PEAK = -4  # All levels are in decibels below full scale.
# Praise often comes while praise still plays, and over a burst's chime: the voices leave room for it.
SPOKEN_PEAK = -8.5
SEAM = 0.004


@dataclass
class Clip:
    wave: Wave
    loudness: float
    highest_peak: float = HIGHEST_PEAK


def effect(wave, louder=0):
    return Clip(wave.trimmed().fade(0.002, 0.02), -23 + louder)


def loop(wave, louder=0):
    """Keeps its exact length, pauses included."""
    return Clip(wave.fade(SEAM, SEAM), -26 + louder)


def say(text):
    return Clip(synth.speech(text).room(0.25, 0.08).trimmed().fade(0.005, 0.03), -17, SPOKEN_PEAK)


def music(wave):
    """Lies well under the praise, which comes over it."""
    return Clip(wave.fade(0.01, 0.5), -26)


VOCABULARY = {function.__name__: function for function in [
    effect, loop, say, music, synth.silence, synth.tone, synth.buzz, synth.noise, synth.strike, synth.bubbles,
    synth.crackle, synth.voice, synth.tune, synth.recording]}


def loudness_of(wave):
    """The level of the stretches that are not pauses."""
    window = count(0.05)
    powers = np.mean(np.pad(wave.samples, (0, -len(wave) % window)).reshape(-1, window) ** 2, axis=1)
    if not powers.max() > 0:
        raise ValueError("the sound is silent")
    return 10 * np.log10(np.mean(powers[powers > powers.max() / 30]))


def encode(clip):
    wave = clip.wave.full()
    gain = min(clip.loudness - loudness_of(wave), clip.highest_peak)
    samples = (wave * 10 ** (gain / 20)).samples.astype(np.float32)
    return run_tool("sox", *synth.RAW, "-", "-t", "mp3", "-C", "96", "-", given=samples.tobytes())


class Recipes:
    """An entry whose name is no file is an ingredient, which any recipe of any table may use."""

    def __init__(self, entries):
        self.ingredients = {}
        for entry in entries:
            for name in (name for name in entry.names if not name.endswith(".mp3")):
                if name in self.ingredients or name in VOCABULARY:
                    raise SourceError(entry.place, f'"{name}" is already defined')
                self.ingredients[name] = entry.text

    def used_by(self, text):
        words = re.findall(r"(?<![.\w])\w+", re.sub(r'"[^"]*"', "", text))
        return {word: self.ingredients[word] for word in words if word in self.ingredients}

    def whole(self, text):
        return text + "".join(map(self.whole, self.used_by(text).values()))

    def cook(self, text):
        ingredients = {name: self.cook(recipe) for name, recipe in self.used_by(text).items()}
        return eval(f"({text})", {"__builtins__": {}} | VOCABULARY | ingredients)

    def bake(self, entry):
        result = self.cook(entry.text)
        return [encode(result if isinstance(result, Clip) else effect(result))] * len(entry.names)


def jobs(sources):
    entries = read_tables(sources, ".sounds")
    recipes = Recipes(entries)
    for entry in entries:
        if entry.names[0].endswith(".mp3"):
            try:
                whole = recipes.whole(entry.text)
            except RecursionError:
                raise SourceError(entry.place, "an ingredient is made of itself") from None
            yield Job(entry.place, entry.names, whole, lambda entry=entry: recipes.bake(entry))

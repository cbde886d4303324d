"""A sound as samples, and what a recipe can do to it. Times are in seconds, frequencies in hertz."""

import numpy as np

RATE = 44100


def count(seconds):
    return round(seconds * RATE)


def contour(values, length):
    """A number, or a list of numbers spread evenly over `length` samples."""
    values = np.atleast_1d(values).astype(float)
    return np.interp(np.linspace(0, 1, length), np.linspace(0, 1, len(values)), values)


class Wave:
    """`a + b` mixes, `a >> b` plays one after the other, and `a * 0.5` halves the level."""

    def __init__(self, samples):
        self.samples = np.asarray(samples, dtype=float)

    def __len__(self):
        return len(self.samples)

    @property
    def clock(self):
        return np.arange(len(self)) / RATE

    def __add__(self, other):
        length = max(len(self), len(other))
        return Wave(self._padded(length) + other._padded(length))

    def __rshift__(self, other):
        return Wave(np.concatenate([self.samples, other.samples]))

    def __mul__(self, gain):
        return Wave(self.samples * gain)

    def _padded(self, length):
        return np.pad(self.samples, (0, max(0, length - len(self))))[:length]

    def full(self):
        """With its peak at 1."""
        return self * (1 / max(np.abs(self.samples).max(), 1e-9))

    def at(self, seconds):
        """Starting later."""
        return Wave(np.zeros(count(seconds))) >> self

    def lasting(self, seconds):
        """Cut short, or filled up with silence."""
        return Wave(self._padded(count(seconds))).fade(0, 0.02)

    def skip(self, seconds):
        return Wave(self.samples[count(seconds):])

    def times(self, number, every):
        return sum((self.at(index * every) for index in range(1, number)), self)

    def faster(self, factor):
        """Shorter and higher, as a tape would be."""
        return Wave(np.interp(np.arange(0, len(self), factor), np.arange(len(self)), self.samples))

    def shape(self, *levels):
        """With the level following the numbers, spread evenly."""
        return self * contour(levels, len(self))

    def decay(self, seconds):
        """Struck, and falling to a third in that time."""
        return (self * np.exp(-self.clock / seconds)).fade(0.002, 0.01)

    def fade(self, rise, fall):
        time = self.clock + 1 / RATE
        return self * (np.minimum(1, time / max(rise, 1e-9)) * np.minimum(1, time[::-1] / max(fall, 1e-9)))

    def throb(self, per_second, depth=1.0, sharpness=1.0):
        """Swelling and ebbing."""
        return self * (1 - depth + depth * np.abs(np.sin(np.pi * per_second * self.clock)) ** (2 * sharpness))

    def band(self, low, high):
        """With only what lies between the two frequencies, at full level."""
        frequency = np.fft.rfftfreq(len(self), 1 / RATE) + 1e-3
        gain = 1 / np.sqrt((1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6))
        return Wave(np.fft.irfft(np.fft.rfft(self.samples) * gain, len(self))).full()

    def sweep(self, centres, sharpness=2.0):
        """Through a resonance that glides along the frequencies, at full level."""
        steps = 2 * np.sin(np.pi * np.minimum(contour(centres, len(self)), 7000) / RATE)
        low, middle, result = 0.0, 0.0, []
        for sample, step in zip(self.samples.tolist(), steps.tolist()):
            low += step * middle
            middle += step * (sample - low - middle / sharpness)
            result.append(middle)
        return Wave(result).full()

    def room(self, seconds=0.4, level=0.25):
        """With a soft echo."""
        tail = Wave(np.random.default_rng(1).normal(size=count(seconds))).band(200, 5000).decay(seconds / 5)
        length = len(self) + len(tail)
        echo = np.fft.irfft(np.fft.rfft(self.samples, length) * np.fft.rfft(tail.samples, length), length)
        return self.full() + Wave(echo).full() * level

    def trimmed(self):
        """Without the silence at either end."""
        audible = np.flatnonzero(np.abs(self.full().samples) > 0.004)
        if not len(audible):
            raise ValueError("the sound is silent")
        return Wave(self.samples[audible[0]:audible[-1] + 1])

"""Where sounds start. Each source gives a Wave at full level; a pitch may be a list to glide along."""

import tempfile
from pathlib import Path

import numpy as np

from sources import run_tool
from wave_form import RATE, Wave, contour, count

RAW = ["-t", "f32", "-c", "1", "-r", RATE]
GENERAL_BANK = "/usr/share/sounds/sf2/TimGM6mb.sf2"
EFFECTS_BANK = "/usr/share/sounds/sf2/FluidR3_GS.sf2"

# The first three resonances of a grown-up's mouth; "m" is closed lips.
VOWELS = {"a": (800, 1250, 2700), "e": (560, 1850, 2600), "i": (330, 2300, 3000), "o": (500, 880, 2600),
          "u": (340, 760, 2400), "m": (250, 600, 2200)}


def silence(seconds):
    return Wave(np.zeros(count(seconds)))


def _phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def tone(seconds, pitch, overtones=(), vibrato=(0, 0)):
    """`overtones` are the levels of the second and higher harmonics; `vibrato` is (per second, depth)."""
    waver = 1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * silence(seconds).clock)
    phase = _phase(contour(pitch, count(seconds)) * waver)
    harmonics = (level * np.sin(number * phase) for number, level in enumerate((1, *overtones), 1))
    return Wave(sum(harmonics)).full().fade(0.003, 0.003)


def buzz(seconds, pitch, vibrato=(0, 0)):
    """A reedy tone, for motors and wings."""
    return tone(seconds, pitch, [1 / number for number in range(2, 24)], vibrato)


def noise(seconds, seed=0):
    return Wave(np.random.default_rng(seed).normal(size=count(seconds))).full()


def strike(seconds, *pitches):
    """Something hard that rings at these pitches, the later ones softer and shorter."""
    rings = [tone(seconds, pitch).decay(seconds / (5 + 2 * rank)) * 0.65 ** rank
             for rank, pitch in enumerate(pitches)]
    return sum(rings, noise(0.01).band(1000, 6000).decay(0.002) * 0.4).full()


def _scatter(seconds, per_second, seed, grain):
    chance = np.random.default_rng(seed)
    samples = np.zeros(count(seconds))
    for start in chance.integers(0, len(samples), round(seconds * per_second)):
        piece = grain(chance).samples[:len(samples) - start]
        samples[start:start + len(piece)] += piece * chance.uniform(0.25, 1)
    return Wave(samples).full()


def bubbles(seconds, per_second, low, high, seed=0):
    """Water: many small drops, pitched between `low` and `high`."""
    def drop(chance):
        pitch = low * (high / low) ** chance.random()
        return tone(40 / pitch, [pitch, pitch * 1.6]).decay(10 / pitch)

    return _scatter(seconds, per_second, seed, drop)


def crackle(seconds, per_second, low, high, seed=0):
    """Grains, paper and crumbs: many small clicks."""
    def click(chance):
        return Wave(chance.normal(size=count(0.02))).decay(chance.uniform(0.001, 0.004))

    return _scatter(seconds, per_second, seed, click).band(low, high)


def voice(seconds, pitch, vowels, smallness=1.45, rasp=0.02, breath=0.04):
    """A wordless voice that glides through the vowels, such as "uaae". The default is a baby's throat."""
    length = count(seconds)
    tremor = contour(np.random.default_rng(len(vowels)).normal(size=max(2, round(seconds * 70))), length)
    pitches = contour(pitch, length) * (1 + rasp * tremor)
    phase = _phase(pitches)
    formants = [contour([VOWELS[vowel][rank] * smallness for vowel in vowels], length) for rank in range(3)]

    def loudness(frequency):
        return sum(level / (1 + ((frequency - centre) / width) ** 2)
                   for centre, level, width in zip(formants, (1, 0.7, 0.35), (170, 220, 320)))

    sung = Wave(sum(loudness(number * pitches) * np.sin(number * phase) / number ** 0.5
                    for number in range(1, int(7000 / pitches.min()))))
    return (sung.full() + noise(seconds).band(1200, 5000) * breath).fade(0.02, 0.04)


def _read(path, *effects):
    return Wave(np.frombuffer(run_tool("sox", "-G", path, *RAW, "-", *effects), np.float32)).trimmed().full()


def speech(text):
    with tempfile.TemporaryDirectory() as folder:
        spoken = Path(folder, "spoken.wav")
        run_tool("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", spoken, given=text.encode())
        return _read(spoken, "pitch", "260", "highpass", "120", "treble", "3")


def _perform(score, bank):
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, played = (Path(folder, "tune" + extension) for extension in (".abc", ".mid", ".wav"))
        abc.write_text(score)
        complaints = run_tool("abc2midi", abc, "-o", midi).decode()
        if "Error" in complaints:
            raise ValueError(complaints)
        run_tool("fluidsynth", "-ni", "-q", "-g", "0.5", "-r", RATE, "-o", "synth.default-soundfont=",
                 "-F", played, bank, midi)
        return _read(played)


def tune(tempo, *voices):
    """Each voice is (General MIDI program from 0, notes in ABC) and, if wanted, a volume up to 127.

    The key is C, a plain letter is an eighth note, and the tempo counts quarter notes a minute.
    """
    score = f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n"
    for number, (program, notes, *volume) in enumerate(voices, 1):
        score += (f"V:{number}\n%%MIDI program {program}\n%%MIDI control 7 {volume[0] if volume else 100}\n"
                  f"{notes} z8|\n")
    return _perform(score, GENERAL_BANK)


def recording(program, variation, seconds, note="C"):
    """A sound effect of the GS bank, such as (126, 1) for laughter or (122, 5) for bubbles."""
    score = (f"X:1\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%MIDI control 0 {variation}\n%%MIDI program {program}\n"
             f"{note}{round(seconds * 10)} z8|\n")
    return _perform(score, EFFECTS_BANK if variation else GENERAL_BANK)

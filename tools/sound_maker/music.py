"""The three music loops.

A tune is written bar by bar. "G4:3" lasts three eighths (one when no length is given), "-" is a rest and "~" asks for
the santur's tremolo. A drum pattern has one letter for each eighth.
"""

import random

from synth import high_pass, in_room, mix_into, ney, oud, samples, santur, setar, tombak


class Score:
    """A loop that is filled voice by voice, played by slightly imperfect hands."""

    def __init__(self, bars, eighths_per_bar, eighth):
        self.eighths_per_bar, self.eighth = eighths_per_bar, eighth
        self.length = samples(bars * eighths_per_bar * eighth)
        self.track, self.hands = [], random.Random(bars)

    def play(self, instrument, first_bar, tune, gain):
        for position, note, length in self._notes(first_bar, tune):
            if instrument is ney:
                self._strike(ney(note, length * self.eighth + 0.08), position, gain)
            elif note.endswith("~"):
                self._tremolo(instrument(note[:-1]), position, length, gain)
            else:
                self._strike(instrument(note), position, gain)

    def accompany(self, first_bar, chords, figure, gain):
        """Plucks a bass note and a broken chord in each bar; `figure` picks the chord's notes by their index."""
        for bar, chord in enumerate(chords, first_bar):
            for position, index, _ in self._notes(bar, figure):
                instrument, share = (oud, 1) if index == "0" else (setar, 0.5)
                self._strike(instrument(chord.split()[int(index)]), position, gain * share)

    def drum(self, first_bar, bars, pattern, fill, gain):
        for bar in range(bars):
            for eighth, stroke in enumerate(fill if bar % 4 == 3 else pattern):
                if stroke != ".":
                    self._strike(tombak(stroke), (first_bar + bar) * self.eighths_per_bar + eighth, gain)

    def loop(self):
        """Whatever rings past the last bar is laid over the first, so the seam cannot be heard."""
        sound = high_pass(in_room(self.track, 0.55, 1.9), 35)
        loop = sound[: self.length]
        mix_into(loop, sound[self.length :])
        return loop

    def _notes(self, first_bar, tune):
        for bar, text in enumerate(tune.split("|"), first_bar):
            position = bar * self.eighths_per_bar
            for word in text.split():
                note, _, length = word.partition(":")
                if note != "-":
                    yield position, note, float(length or 1)
                position += float(length or 1)
            if position != (bar + 1) * self.eighths_per_bar:
                raise ValueError(f"this bar has the wrong length: {text}")

    def _strike(self, sound, position, gain):
        accent = 1 if position % (self.eighths_per_bar / 2) == 0 else 0.8
        late = self.hands.uniform(0.004, 0.016)
        mix_into(self.track, sound, position * self.eighth + late, gain * accent * self.hands.uniform(0.88, 1))

    def _tremolo(self, sound, position, length, gain):
        self._strike(sound, position, gain * 0.85)
        strokes = int(length * self.eighth * 0.7 / 0.085)
        for stroke in range(1, strokes):
            self._strike(sound, position + stroke * 0.085 / self.eighth, gain * 0.36 * (1 - 0.6 * stroke / strokes))


def home():
    """A slow, swaying song in Bayat-e Esfahan on G."""
    score = Score(32, 6, 0.3)
    g, c, d, b = "G2 D3 G3 Bb3", "C3 G3 C4 G4", "D3 A3 D4 A3", "Bb2 F3 Bb3 D4"
    opening = "D4 G4 A4 Bb4:2 A4 | G4:2 A4 G4~:3 | G4 A4 Bb4 C5:2 Bb4 | A4:2 Bb4:.5 A4:.5 A4~:3"
    answer = "C5:2 Bb4 A4 Bb4 C5 | Bb4:2 A4 G4 A4 Bb4 | A4:2 G4 F#4 Ep4 F#4 | G4~:4 -:2"
    climb = ("D5:3 D5 C5 D5 | Eb5:2 D5 C5:3 | C5 D5 Eb5 D5:2 C5 | Bb4:2 C5 D5:3 |"
             "C5:3 Eb5 D5 C5 | Bb4:3 D5 C5 Bb4 | A4:2 Bb4 C5 Bb4 G4 | A4:5 -")
    verse = [g, g, c, d, c, g, d, g]
    score.play(santur, 0, f"{opening} | {answer}", 0.8)
    score.play(ney, 8, climb, 0.55)
    score.play(santur, 16, "G5:2 D5 Bb4 C5 D5 | Eb5 D5 C5 D5~:3 | C5 Eb5 D5 C5 Bb4 A4 | Bb4 A4 G4 A4~:3 |"
               f"{answer}", 0.7)
    score.play(setar, 24, opening, 0.7)
    score.play(ney, 28, "C5:6 | Bb4:6 | A4:6 | G4:4 -:2", 0.35)
    score.play(santur, 28, "Eb5:2 D5 C5:3 | D5:2 C5 Bb4:3 | C5 Bb4 A4 F#4:2 A4 | G4:6", 0.6)
    score.accompany(0, verse + [g, c, c, b, c, g, d, d] + verse * 2, "0 1 2 3:2 2", 0.42)
    score.drum(8, 20, "T..b.r", "T.rbrr", 0.3)
    return score.loop()


def level():
    """An unhurried walk in Mahur on C, with room between its phrases to think."""
    score = Score(20, 8, 0.36)
    c, f, g, a, d = "C3 G3 C4 E4", "F2 A3 C4 F4", "G2 G3 D4 G4", "A2 A3 C4 E4", "D3 A3 D4 F4"
    call = "G4 C5 C5 D5 E5:2 D5 C5 | D5:.5 C5:.5 B4 A4 B4 C5~:4"
    close = "A4 C5 B4 A4 G4:2 F4 E4 | D4 E4 F4 D4 C4:4"
    score.play(santur, 0, f"{call} | A4 B4 C5 A4 G4:2 F4 A4 | G4~:4 -:4 | {call} | {close}", 0.65)
    score.play(ney, 8, "E5:3 D5 C5:2 D5 E5 | F5:3 E5 D5:4 | C5:2 D5 C5 A4:2 C5:2 | B4 A4 G4:5 -", 0.42)
    score.play(santur, 12, "E5 G5 E5 D5 C5:2 -:2 | D5 F5 D5 C5 A4:2 -:2 | C5 E5 D5 C5 B4 D5 C5 B4 | C5~:4 -:4", 0.55)
    score.play(setar, 16, "-:4 E4 G4 A4:2 | -:4 C5 A4 F4:2 | -:4 F4 A4 D4:2 | G4:4 -:4", 0.55)
    score.accompany(0, [c, a, f, g, c, a, f, c, a, d, f, g, c, d, g, c, a, f, d, g], "0:2 1 2:2 1 3 2", 0.4)
    score.drum(4, 12, "T..r.rb.", "T..rbrbr", 0.26)
    return score.loop()


def lucky_bonus():
    """A reng, the quick dance in six-eight, in Shur on D."""
    score = Score(48, 6, 0.175)
    d, c, g, f = "D3 A3 D4", "C3 G3 C4", "G2 G3 D4", "F2 A3 C4"
    descent = "G4 A4 G4 F4 G4 F4 | Ep4 F4 Ep4 D4 Ep4 C4 | D4 Ep4 F4 Ep4:2 F4 | D4:3 -:3"
    dance = f"D4:2 G4 G4:2 F4 | G4:2 A4 G4:3 | F4 G4 A4 Bb4:2 A4 | G4:2 F4 G4:3 | {descent}"
    leap = ("D5:2 D5 C5 D5 Ep5 | D5:2 C5 D5:3 | F5 Ep5 D5 Ep5 D5 C5 | D5 C5 Bb4 A4:3 |"
            "C5 D5 C5 Bb4 C5 Bb4 | A4 Bb4 A4 G4 A4 F4 | G4 A4 Bb4 C5:2 Bb4 | A4~:6")
    song = "A4:3 C5:3 | D5:6 | C5:3 Bb4:3 | A4:6 | Bb4:3 A4:3 | G4:3 F4:3 | G4:3 Ep4:3 | D4:5 -"
    low, high = [g, g, f, g, g, c, c, d], [d, d, c, d, g, f, g, d]
    score.play(santur, 0, f"{dance} | {leap}", 0.7)
    score.play(setar, 16, dance, 0.7)
    score.play(ney, 24, song, 0.6)
    score.play(santur, 32, f"{leap} | {dance}", 0.7)
    score.accompany(0, low + high + low + [f, d, g, d, g, g, c, d] + high + low, "0:2 1 2:2 1", 0.42)
    score.drum(0, 48, "T.rbT.", "Trrbbr", 0.38)
    return score.loop()


MUSIC = {"TAVO_DESIGN_MUSIC": home, "TAVO_GAMEPLAY": level, "TAVO_GAMEPLAY_MINIGAME": lucky_bonus}

"""The three music loops.

A tune is written bar by bar. "G4:3" lasts three eighths (one when no length is given), "-" is a rest and "~" asks for
the santur's tremolo. A drum pattern has one letter for each eighth.

Each loop is a small suite: its song, a part that strays to another key and rests some of the players, a short bridge
and a return in other clothes, so that an hour of it does not wear the ear.
"""

import random

from synth import daf, high_pass, in_room, mix_into, ney, oud, samples, santur, setar, tombak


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

    def drum(self, first_bar, bars, pattern, fill, gain, instrument=tombak):
        """Plays `pattern` in each bar and `fill` in every fourth one."""
        for bar in range(bars):
            for eighth, stroke in enumerate(fill if bar % 4 == 3 else pattern):
                if stroke != ".":
                    self._strike(instrument(stroke), (first_bar + bar) * self.eighths_per_bar + eighth, gain)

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
    """A slow, swaying song in Bayat-e Esfahan on G, which strays to B-flat and C before it comes home."""
    score = Score(88, 6, 0.3)
    g, c, d, b = "G2 D3 G3 Bb3", "C3 G3 C4 G4", "D3 A3 D4 A3", "Bb2 F3 Bb3 D4"
    eb, f = "Eb3 Bb3 Eb4 G4", "F2 C3 F3 A3"
    opening = "D4 G4 A4 Bb4:2 A4 | G4:2 A4 G4~:3 | G4 A4 Bb4 C5:2 Bb4 | A4:2 Bb4:.5 A4:.5 A4~:3"
    answer = "C5:2 Bb4 A4 Bb4 C5 | Bb4:2 A4 G4 A4 Bb4 | A4:2 G4 F#4 Ep4 F#4 | G4~:4 -:2"
    climb = ("D5:3 D5 C5 D5 | Eb5:2 D5 C5:3 | C5 D5 Eb5 D5:2 C5 | Bb4:2 C5 D5:3 |"
             "C5:3 Eb5 D5 C5 | Bb4:3 D5 C5 Bb4 | A4:2 Bb4 C5 Bb4 G4 | A4:5 -")
    verse = [g, g, c, d, c, g, d, g]

    # The song
    score.play(santur, 0, f"{opening} | {answer}", 0.8)
    score.play(ney, 8, climb, 0.55)
    score.play(santur, 16, "G5:2 D5 Bb4 C5 D5 | Eb5 D5 C5 D5~:3 | C5 Eb5 D5 C5 Bb4 A4 | Bb4 A4 G4 A4~:3 |"
               f"{answer}", 0.7)
    score.play(setar, 24, opening, 0.7)
    score.play(ney, 28, "C5:6 | Bb4:6 | A4:6 | G4:4 -:2", 0.35)
    score.play(santur, 28, "Eb5:2 D5 C5:3 | D5:2 C5 Bb4:3 | C5 Bb4 A4 F#4:2 A4 | G4:6", 0.6)
    score.accompany(0, verse + [g, c, c, b, c, g, d, d] + verse * 2, "0 1 2 3:2 2", 0.42)
    score.drum(8, 20, "T..b.r", "T.rbrr", 0.3)

    # In B-flat: the setar alone, then the ney over a trembling santur and the daf
    score.play(setar, 32, "F4:2 Bb4 A4 G4 F4 | G4:2 A4 Bb4:3 | C5 Bb4 A4 G4:2 F4 | G4:4 -:2 |"
               "F4:2 Bb4 C5 D5:2 | Eb5:2 D5 C5:3 | D5 C5 Bb4 A4:2 G4 | F4:4 -:2", 0.8)
    score.play(ney, 40, "D5:4 C5 Bb4 | C5:6 | Eb5:3 D5 C5 Bb4 | A4:4 Bb4:2 |"
               "C5:3 Bb4 A4 G4 | F4:3 G4 A4:2 | Bb4:2 A4 G4 A4:2 | Bb4:4 -:2", 0.55)
    score.play(santur, 40, "Bb4~:6 | A4~:6 | G4~:6 | F4~:6 | Eb4~:6 | D4~:6 | Eb4~:3 C4~:3 | D4~:6", 0.45)
    score.accompany(32, [b, eb, f, eb, b, eb, b, f], "0:3 2:3", 0.45)
    score.accompany(40, [b, f, eb, f, c, b, eb, b], "0:2 1 2 3 2", 0.42)
    score.drum(40, 8, "D..k..", "D..kkk", 0.28, daf)

    # Through C minor back to the drone of D
    score.play(santur, 48, "C5 D5 Eb5 D5 C5 Bb4 | C5:2 G4 Eb5:3 | D5 Eb5 D5 C5 Bb4 A4 | Bb4:2 C5 D5~:3 |"
               "Eb5:2 D5 C5 Bb4 A4 | G4 A4 Bb4 C5~:3 | Bb4 A4 G4 F#4 Ep4 F#4 | D4~:4 -:2", 0.75)
    score.accompany(48, [c, c, g, g, c, c, d, d], "0 1 2 3:2 2", 0.42)
    score.drum(48, 8, "T.b..r", "T.bTbr", 0.28)
    score.play(ney, 56, "A4:3 Bb4 A4 G4 | F#4:3 G4 A4:2 | Bb4:2 A4 G4 F#4 Ep4 | D4:6", 0.6)
    score.play(santur, 56, "D4~:6 | D4~:6 | C4~:3 Bb3~:3 | A3~:3 D4~:3", 0.5)
    score.accompany(56, [d, d, c, d], "0:3 2:3", 0.4)

    # The song again: the ney leads, the setar climbs, and the santur sings it to rest
    score.play(ney, 60, "D4 G4 A4 Bb4:2 A4 | G4:2 A4 G4:3 | G4 A4 Bb4 C5:2 Bb4 | A4:2 Bb4:.5 A4:.5 A4:3", 0.6)
    score.play(santur, 64, "Eb5:2 D5 C5 D5 Eb5 | D5:.5 Eb5:.5 D5 C5 Bb4 C5 D5 | C5 Bb4 A4 G4 F#4 A4 | G4~:5 -", 0.75)
    score.play(setar, 68, "D5:2 D5 C5 D5 Eb5 | D5:2 C5 Bb4 C5:2 | C5 D5 Eb5 F5 Eb5 D5 | C5:2 Bb4 C5 D5:2 |"
               "Eb5:2 D5 C5 Bb4 C5 | D5:2 C5 Bb4 A4 G4 | A4 Bb4 C5 Bb4 A4 G4 | F#4:4 -:2", 0.75)
    score.play(santur, 68, "-:3 G5 F#5 G5 | D5~:6 | -:3 Eb5 D5 C5 | Bb4~:6 | -:3 G5 F5 Eb5 | D5~:6 |"
               "-:3 C5 Bb4 A4 | D5~:6", 0.45)
    score.play(santur, 76, "Bb4 A4 G4 A4 Bb4 C5 | D5:3 C5 Bb4 A4 | Bb4 C5 D5 Eb5:2 D5 | C5~:6 |"
               "D5 Eb5 F5 Eb5 D5 C5 | D5:2 C5 Bb4~:3 | C5 Bb4 A4 Bb4 A4 F#4 | G4~:6", 0.75)
    score.play(ney, 84, "D5:3 C5 Bb4 A4 | Bb4:2 A4 G4:3 | A4 G4 F#4 Ep4:2 F#4 | D4:4 -:2", 0.5)
    score.play(santur, 84, "G4~:6 | Eb4~:6 | C4~:3 A3~:3 | D4~:6", 0.35)
    score.accompany(60, verse + [g, g, c, g, c, g, d, d], "0 2 1 3 2 1", 0.42)
    score.accompany(76, [g, d, c, b, b, g, d, g], "0:2 1 2:2 1", 0.42)
    score.accompany(84, [g, c, d, d], "0:3 2:3", 0.4)
    score.drum(60, 8, "D..k.k", "D.kk.k", 0.26, daf)
    score.drum(68, 8, "T.rb.r", "T.rbrr", 0.3)
    score.drum(68, 8, "D.....", "D..k..", 0.2, daf)
    score.drum(76, 8, "T....r", "T..b.r", 0.26)
    return score.loop()


def level():
    """An unhurried walk in Mahur on C, with room between its phrases to think; it turns to A minor, to F, and
    through a shadow of Delkash on G back home."""
    score = Score(56, 8, 0.36)
    c, f, g, a, d = "C3 G3 C4 E4", "F2 A3 C4 F4", "G2 G3 D4 G4", "A2 A3 C4 E4", "D3 A3 D4 F4"
    e, open_g, open_c = "E3 B3 E4 G4", "G2 D3 G3 D4", "C3 G3 C4 G4"
    call = "G4 C5 C5 D5 E5:2 D5 C5 | D5:.5 C5:.5 B4 A4 B4 C5~:4"
    close = "A4 C5 B4 A4 G4:2 F4 E4 | D4 E4 F4 D4 C4:4"

    # The walk
    score.play(santur, 0, f"{call} | A4 B4 C5 A4 G4:2 F4 A4 | G4~:4 -:4 | {call} | {close}", 0.65)
    score.play(ney, 8, "E5:3 D5 C5:2 D5 E5 | F5:3 E5 D5:4 | C5:2 D5 C5 A4:2 C5:2 | B4 A4 G4:5 -", 0.42)
    score.play(santur, 12, "E5 G5 E5 D5 C5:2 -:2 | D5 F5 D5 C5 A4:2 -:2 | C5 E5 D5 C5 B4 D5 C5 B4 | C5~:4 -:4", 0.55)
    score.play(setar, 16, "-:4 E4 G4 A4:2 | -:4 C5 A4 F4:2 | -:4 F4 A4 D4:2 | G4:4 -:4", 0.55)
    score.accompany(0, [c, a, f, g, c, a, f, c, a, d, f, g, c, d, g, c, a, f, d, g], "0:2 1 2:2 1 3 2", 0.4)
    score.drum(4, 12, "T..r.rb.", "T..rbrbr", 0.26)

    # In A minor the setar sings and the ney holds; then the santur comes back over F
    score.play(setar, 20, "E4:2 A4 B4 C5:2 B4 A4 | G4 A4 B4 G4 E4:4 | F4:2 A4 C5 B4:2 A4 G4 | A4:6 -:2 |"
               "C5:2 D5 E5 D5:2 C5 B4 | C5 B4 A4 G4 A4:4 | B4:2 C5 D5 E5:2 D5 B4 | A4:6 -:2", 0.62)
    score.play(ney, 24, "E5:8 | E5:4 C5:4 | D5:8 | C5:4 -:4", 0.3)
    score.accompany(20, [a, e, f, a, c, a, e, a], "0:4 2:4", 0.42)
    score.drum(20, 8, "D...k...", "D...k.kk", 0.24, daf)
    score.play(santur, 28, "A4 C5 F5 E5 D5:2 C5 D5 | C5 A4 F4 A4 C5~:4 | D5 F5 E5 D5 C5:2 B4 A4 |"
               "G4 A4 B4 D5 C5~:2 B4:2 |"
               "A4 C5 F5 A5 G5:2 F5 E5 | F5 E5 D5 C5 D5~:4 | E5 D5 C5 B4 A4:2 G4 F4 | E4 F4 G4 A4 G4~:4", 0.55)
    score.play(setar, 28, "-:5 C4 D4 E4 | -:5 F4 E4 F4 | -:5 A4 G4 F4 | -:4 G4:4", 0.45)
    score.play(ney, 32, "C5:8 | A4:8 | C5:4 B4:4 | C5:8", 0.3)
    score.accompany(28, [f, f, d, g, f, d, a, g], "0:2 1 2 3:2 2 1", 0.4)
    score.drum(28, 8, "T.r.b.r.", "T.rbr.br", 0.24)

    # Delkash: A and E fall, and the ney wanders on G
    score.play(ney, 36, "G4:2 Ap4 Bb4 C5:4 | Bb4 Ap4 G4 F4 G4:4 | D5:2 C5 Bb4 Ap4:2 G4 F4 | G4:6 -:2", 0.5)
    score.play(santur, 36, "G4~:8 | G4~:4 D4~:4 | Bb4~:4 Ap4~:4 | G4~:8", 0.4)
    score.accompany(36, [open_g, open_g, open_c, open_g], "0:4 2:4", 0.4)

    # The walk again: the ney calls, the santur answers with ornaments and climbs once more
    score.play(ney, 40, "G4 C5 C5 D5 E5:2 D5 C5 | D5:.5 C5:.5 B4 A4 B4 C5:4 | A4 B4 C5 A4 G4:2 F4 A4 | G4:6 -:2", 0.5)
    score.play(santur, 44, "G4 C5 E5 D5 E5:.5 F5:.5 E5 D5 C5 | D5:.5 E5:.5 D5 C5 B4 C5~:4 |"
               "A4 C5 B4 A4 G4:.5 A4:.5 G4 F4 E4 | D4 E4 F4 D4 C4~:4", 0.6)
    score.play(santur, 48, "E5 G5 A5 G5 E5:2 D5 C5 | D5 E5 F5 E5 D5:4 | C5 D5 E5 G5 A5:2 G5 E5 | D5~:6 -:2 |"
               "C5 E5 D5 C5 A4:2 C5 A4 | G4 A4 C5 A4 G4:4 | F4 A4 G4 F4 E4:2 D4 E4 | D4~:6 -:2", 0.55)
    score.play(setar, 48, "-:4 C5 B4 A4:2 | -:4 A4 G4 F4:2 | -:4 E5 D5 C5:2 | -:4 B4 A4 G4:2", 0.5)
    score.play(ney, 52, "E5:8 | C5:8 | A4:8 | B4:8", 0.3)
    score.accompany(40, [c, a, f, g, c, g, f, c, c, d, a, g, a, c, d, g], "0 2 1 3 0:2 2 1", 0.4)
    score.drum(40, 8, "T..rb.r.", "T.rrbrbr", 0.26)
    score.drum(48, 6, "T..r.rb.", "T..rbrbr", 0.24)
    score.drum(48, 6, "D.......", "D...k...", 0.18, daf)
    return score.loop()


def lucky_bonus():
    """A reng, the quick dance in six-eight, in Shur on D; its middle turns to Bayat-e Tork on F."""
    score = Score(144, 6, 0.175)
    d, c, g, f, bb = "D3 A3 D4", "C3 G3 C4", "G2 G3 D4", "F2 A3 C4", "Bb2 F3 Bb3"
    descent = "G4 A4 G4 F4 G4 F4 | Ep4 F4 Ep4 D4 Ep4 C4 | D4 Ep4 F4 Ep4:2 F4 | D4:3 -:3"
    dance = f"D4:2 G4 G4:2 F4 | G4:2 A4 G4:3 | F4 G4 A4 Bb4:2 A4 | G4:2 F4 G4:3 | {descent}"
    leap = ("D5:2 D5 C5 D5 Ep5 | D5:2 C5 D5:3 | F5 Ep5 D5 Ep5 D5 C5 | D5 C5 Bb4 A4:3 |"
            "C5 D5 C5 Bb4 C5 Bb4 | A4 Bb4 A4 G4 A4 F4 | G4 A4 Bb4 C5:2 Bb4 | A4~:6")
    song = "A4:3 C5:3 | D5:6 | C5:3 Bb4:3 | A4:6 | Bb4:3 A4:3 | G4:3 F4:3 | G4:3 Ep4:3 | D4:5 -"
    low, high = [g, g, f, g, g, c, c, d], [d, d, c, d, g, f, g, d]

    # The dance
    score.play(santur, 0, f"{dance} | {leap}", 0.7)
    score.play(setar, 16, dance, 0.7)
    score.play(ney, 24, song, 0.6)
    score.play(santur, 32, f"{leap} | {dance}", 0.7)
    score.accompany(0, low + high + low + [f, d, g, d, g, g, c, d] + high + low, "0:2 1 2:2 1", 0.42)
    score.drum(0, 48, "T.rbT.", "Trrbbr", 0.38)

    # Bayat-e Tork: the setar with the daf alone, then the ney over the santur and both drums
    score.play(setar, 48, "F4:2 A4 C5:2 A4 | Bb4:2 A4 G4:3 | A4 Bb4 C5 D5:2 C5 | A4:2 G4 F4:3 |"
               "G4 A4 Bb4 A4 G4 F4 | Ep4 F4 G4 F4:3 | G4 F4 Ep4 F4:2 G4 | F4:3 -:3 |"
               "C5:2 D5 C5:2 Bb4 | A4 Bb4 C5 A4:3 | D5 C5 Bb4 C5:2 A4 | Bb4:2 A4 G4:3 |"
               "A4 G4 F4 G4 A4 Bb4 | C5:2 Bb4 A4:3 | G4 A4 G4 F4 Ep4 F4 | G4:3 -:3", 0.85)
    score.accompany(48, [f, bb, f, c, bb, c, c, f, f, f, bb, c, f, f, c, c], "0:3 2 1 2", 0.45)
    score.drum(48, 16, "D..k.k", "D.kkkk", 0.34, daf)
    score.play(ney, 64, "C5:3 A4:3 | Bb4:6 | A4:3 G4:3 | F4:6 | G4:3 A4:3 | Bb4:3 C5:3 | A4:3 G4:3 | F4:5 - |"
               "D5:3 C5:3 | Bb4:3 A4:3 | G4:3 A4:3 | Bb4:6 | A4:3 G4:3 | F4:3 Ep4:3 | F4:6 | G4:5 -", 0.6)
    score.play(santur, 64, "F5:2 C5 A4:2 C5 | D5:2 Bb4 F4:3 | C5:2 A4 F4:2 A4 | C5:3 A4:3 |"
               "Bb4:2 G4 Bb4:2 D5 | C5:2 A4 C5:2 Ep5 | D5:2 Bb4 G4:3 | A4:3 C5:3 |"
               "F5~:6 | D5~:6 | D5~:3 C5~:3 | D5~:6 | C5~:6 | C5~:6 | C5~:3 A4~:3 | Bb4~:6", 0.5)
    score.accompany(64, [f, bb, f, f, g, f, g, f, bb, f, c, bb, f, c, f, g], "0:2 1 2:2 1", 0.42)
    score.drum(64, 16, "T.bT.r", "T.rrbr", 0.32)
    score.drum(64, 16, "D.....", "D..k..", 0.24, daf)

    # A breath in Shur, the drums silent until the daf calls the dance back
    score.play(santur, 80, "A4 Bb4 C5 Bb4 A4 G4 | A4~:6 | G4 A4 Bb4 A4 G4 F4 | G4~:6 |"
               "F4 G4 A4 G4 F4 Ep4 | F4 Ep4 D4 Ep4 F4 G4 | A4~:6 | A4~:5 -", 0.7)
    score.play(ney, 84, "D5:6 | C5:3 Bb4:3 | C5:6 | A4:5 -", 0.4)
    score.accompany(80, [d, d, g, g, f, d, d, d], "0:3 2:3", 0.42)
    score.drum(84, 4, "......", "D.kkkk", 0.34, daf)

    # The dance again, in other hands and with other ornaments
    score.play(santur, 88, "D4:2 G4 G4:.5 A4:.5 G4 F4 | G4:2 A4 Bb4 A4 G4 | F4 G4 A4 Bb4:.5 C5:.5 Bb4 A4 |"
               "G4:2 F4 G4:3 |"
               "G4 A4 G4 F4 G4:.5 A4:.5 F4 | Ep4 F4 Ep4 D4 Ep4:.5 F4:.5 C4 | D4 Ep4 F4 G4:2 F4 | D4:3 -:3", 0.7)
    score.play(ney, 96, "D5:3 C5 D5 Ep5 | D5:2 C5 D5:3 | F5:3 Ep5 D5 C5 | D5 C5 Bb4 A4:3 |"
               "C5:3 Bb4 C5 Bb4 | A4:3 G4 A4 F4 | G4 A4 Bb4 C5:2 Bb4 | A4:6", 0.6)
    score.accompany(88, low + high, "0 2 1 0:2 2", 0.42)
    score.drum(88, 16, "T.rbTr", "TrrbTb", 0.36)
    score.play(santur, 104, "A4 D5 D5 Ep5 D5 C5 | D5:3 A4:3 | -:6 | -:6 | Bb4 C5 D5 F5 Ep5 D5 | C5:3 A4:3 | -:6 | -:6 |"
               "G4 A4 Bb4 C5 Bb4 A4 | Bb4:3 G4:3 | -:6 | -:6 | A4 Bb4 C5 D5 C5 Bb4 | A4:3 G4 F4 Ep4 | -:6 | -:6", 0.7)
    score.play(setar, 104, "-:6 | -:6 | F4 G4 A4 Bb4 A4 G4 | A4:3 D4:3 | -:6 | -:6 | F4 G4 A4 C5 Bb4 A4 | G4:3 F4:3 |"
               "-:6 | -:6 | G4 F4 Ep4 F4 G4 A4 | G4:3 D4:3 | -:6 | -:6 | F4 G4 F4 Ep4 F4 Ep4 | D4:6", 0.75)
    score.accompany(104, [d, d, d, d, g, f, f, c, g, g, c, g, f, f, c, d], "0:3 1:3", 0.42)
    score.drum(104, 16, "D.kD.k", "D.kkkk", 0.34, daf)
    score.play(santur, 120, "D5:2 D5 C5 D5:.5 Ep5:.5 F5 | D5:2 C5 D5~:3 | F5 Ep5 D5 Ep5:.5 F5:.5 D5 C5 |"
               "D5 C5 Bb4 A4~:3 |"
               "C5 D5 C5 Bb4 C5:.5 D5:.5 Bb4 | A4 Bb4 A4 G4 A4:.5 Bb4:.5 F4 | G4 A4 Bb4 C5:2 Bb4 | A4~:6", 0.7)
    score.play(ney, 128, "D5:3 Ep5:3 | F5:6 | Ep5:3 D5:3 | C5:6 | D5:3 C5:3 | Bb4:3 A4:3 | G4:3 A4:3 | A4:5 -", 0.6)
    score.play(santur, 128, "A4 D5 A4 F4 A4 D5 | Bb4 D5 F5 D5 Bb4 D5 | C5 G4 Ep4 G4 C5 G4 | A4 C5 F5 C5 A4 C5 |"
               "Bb4 D5 Bb4 F4 Bb4 D5 | Bb4 G4 D4 G4 Bb4 G4 | C5 G4 Ep4 G4 C5 Ep5 | D5 A4 F4 A4 D5:2", 0.45)
    finale = ("D4 F4 G4 G4:2 F4 | G4 A4 Bb4 A4 G4:2 | F4 G4 A4 C5 Bb4 A4 | G4 F4 Ep4 F4 G4:2 |"
              "Bb4 A4 G4 F4 G4 F4 | Ep4 F4 G4 F4 Ep4 C4 | D4 Ep4 F4 Ep4 D4 C4 | D4:3 -:3")
    score.play(santur, 136, finale, 0.5)
    score.play(setar, 136, finale, 0.5)
    score.accompany(120, high + [d, bb, c, f, bb, g, c, d] + low, "0:2 1 2:2 1", 0.42)
    score.drum(120, 24, "T.rbT.", "TrbrTr", 0.36)
    score.drum(120, 16, "D..k..", "D..kkk", 0.22, daf)
    return score.loop()


MUSIC = {"TAVO_DESIGN_MUSIC": home, "TAVO_GAMEPLAY": level, "TAVO_GAMEPLAY_MINIGAME": lucky_bonus}

"""The sound effects. Their pitches keep to C major, so they agree with the music of a level."""

from synth import air, bell, glide, mix, oud, santur, setar, tombak, wood


def run(instrument, notes, gap):
    """The notes one after another; a gap of 0 makes a chord."""
    return mix(*((instrument(note), index * gap, 1) for index, note in enumerate(notes.split())))


def drop(pitch):
    """A drop of water, or a bubble bursting."""
    return glide(pitch, pitch * 2.4, 0.08, 0.03)


def drops(pitches, gap):
    return mix(*((drop(pitch), index * gap, 1) for index, pitch in enumerate(pitches)))


def boing(pitch, seconds):
    return glide(pitch, pitch * 2.2, seconds, seconds / 2, 0.16, 17)


def fanfare():
    return mix((run(santur, "G4 C5 E5 G5", 0.1), 0, 1), (run(santur, "F5 A5", 0.13), 0.48, 1),
               (run(santur, "C5 E5 G5 C6", 0.015), 0.78, 0.9), (run(bell, "C6 E6 G6 C7", 0.08), 0.9, 0.4),
               (oud("C3"), 0.78, 1), (run(tombak, "T r b r b b", 0.12), 0, 0.6), (tombak("T"), 0.78, 0.8))


def chest():
    return mix((run(wood, "G3 C4", 0.07), 0, 1.2), (air(400, 2600, 0.45, 0.7), 0.05, 0.5),
               (run(santur, "C5 D5 E5 G5 A5 C6", 0.05), 0.16, 0.7), (run(bell, "E6 G6 C7", 0.08), 0.46, 0.5))


def burst():
    return mix((glide(220, 60, 0.3, 0.09), 0, 1), (air(2400, 300, 0.35, 0.03), 0, 1.2),
               (run(bell, "G6 E6 C7", 0.05), 0.06, 0.25))


# name: (loudness in dB, recipe). What is heard hundreds of times in a level is the quietest.
EFFECTS = {
    "TAP": (-24, lambda: mix((wood("G5"), 0, 1), (glide(330, 520, 0.05, 0.02), 0, 0.5))),
    "POP": (-18, lambda: mix((drop(420), 0, 1.2), (run(bell, "E5 G5 C6", 0.045), 0.02, 0.55))),
    "GENERATE": (-21, lambda: mix((run(wood, "C4 E4 D4 G4 E4 A4 G4 C5 A4 D5 C5 E5 G5 C6", 0.05), 0, 1),
                                  (air(400, 1800, 0.8), 0, 0.3))),
    "SHUFFLE": (-20, lambda: mix((run(wood, "E5 G4 C5 A4 D5 E4 G5 C5 A4 E5 G4 D5 A5 C5", 0.045), 0.05, 0.8),
                                 (air(500, 2200, 0.4), 0, 0.8), (air(2200, 600, 0.4), 0.35, 0.8))),
    "WIN_PANEL": (-14, fanfare),
    "LOSE_PANEL": (-18, lambda: mix((run(setar, "G4 F4 Ep4 D4", 0.22), 0, 1), (oud("D3"), 0.66, 1))),
    "EXTRA-SLOT-INTRO": (-19, lambda: mix((air(500, 2000, 0.3), 0, 0.6), (run(bell, "G5 C6 E6", 0.09), 0.15, 1))),
    "EXTRA-SLOT-USE": (-19, lambda: mix((run(wood, "C5 G4", 0.08), 0, 1), (run(bell, "E6 C6", 0.09), 0.05, 0.6))),
    "MAGNET-START": (-20, lambda: mix((glide(180, 620, 0.65, 2, 0.05, 22), 0, 1), (air(300, 2400, 0.65, 0.8), 0, 1))),
    "MAGNET-END": (-18, lambda: mix((run(wood, "C4 G4", 0.03), 0, 1), (run(bell, "C6 E6 G6", 0.03), 0.04, 0.6))),
    "PLANE-PLACEMENT": (-21, lambda: mix((air(2200, 700, 0.22), 0, 1), (wood("E5"), 0.16, 1), (bell("E6"), 0.17, 0.3))),
    "PLANE-ACTIVATION": (-20, lambda: mix((air(350, 2600, 0.8, 0.4), 0, 1),
                                          (glide(520, 1250, 0.6, 1, 0.02, 9), 0.1, 0.14))),
    "PLANE-EXPLODE": (-18, burst),
    "SPRING-PLACEMENT": (-21, lambda: mix((wood("C4"), 0, 1), (boing(260, 0.25), 0.02, 0.7))),
    "SPRING-ACTIVATION": (-19, lambda: mix((boing(170, 0.6), 0, 1), (run(wood, "C5 E5 G5", 0.08), 0.12, 0.6))),
    "BUBBLE-APPEAR-IN-GAME": (-21, lambda: mix((drops((260, 340, 300, 430, 390, 560), 0.075), 0, 1),
                                               (bell("G6"), 0.45, 0.25))),
    "BUBBLE-EXPLODE-IN-GAME": (-18, lambda: mix((drop(330), 0, 1.4), (air(3000, 1200, 0.15, 0.05), 0.01, 0.6),
                                                (run(bell, "C6 G6 E6 C7", 0.055), 0.05, 0.35))),
    "LEVEL-STREAK-BUBBLE-BURST": (-23, lambda: drops((480, 700), 0.04)),
    "LEVEL-STREAK-RESET-PROGRESS": (-21, lambda: mix((glide(700, 200, 0.55, 0.5, 0.03, 11), 0, 0.6),
                                                     (oud("A2"), 0.4, 0.6))),
    "LOSE-WARNING-POPUP": (-19, lambda: mix((run(santur, "A4 F4", 0.17), 0, 1), (run(tombak, "T T", 0.17), 0, 0.5))),
    "LOSE-REWARD-POPUP": (-19, lambda: mix((run(santur, "E5 C5 D5", 0.13), 0, 1), (oud("G3"), 0.26, 0.6))),
    "LOSE-STREAP-APPEAR": (-22, lambda: mix((air(400, 1900, 0.35, 0.7), 0, 1), (tombak("T"), 0.28, 0.5))),
    "LOSE-STREAP-DISAPPEAR": (-24, lambda: air(1900, 350, 0.4, 0.3)),
    "COIN_REWARD": (-22, lambda: mix((wood("C7"), 0, 0.4), (run(bell, "G6 C7", 0.06), 0, 1))),
    "GEM_REWARD": (-22, lambda: run(bell, "E6 A6 D7 E7", 0.04)),
    "OPEN_CHEST": (-16, chest),
}

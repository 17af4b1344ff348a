# The calm stage tune (orders 31-51): F major at 88 beats a minute, a singing lead over electric
# piano, bells, strings and brushed drums with airy hats. A descending-bass theme, a B part in the
# relative minor, a break for piano and bass alone, a higher answering part, the theme with a
# flute below it, and a turnaround.
from arrangement import Drums, Figure, Groove, Melody, Pad, Section, Tune
from music_theory import MAJOR, Key

THEME = ["1:4 3:4 5:6 6:2 | 5:8 2:4 7,:4",
         "6,:4 1:4 3:8 | 2:4 3:12",
         "4:4 6:4 1':6 7:2 | 1':8 6:4 5:4"]
THEME_OPEN = "6:4 4:4 2:8 | 3:4 2:12"
THEME_CLOSE = "6:4 4:4 2:4 7,:4 | 1:12 -:4"
MINOR_PART = ["6:4 5:4 6:4 1':4 | 7:8 5:8",
              "4:4 6:4 1':4 6:4 | 5:12 -:4",
              "2:4 4:4 6:4 4:4 | 3:4 5:4 7:8",
              "6:4 5:4 4:4 6:4 | 5:16"]
ANSWER = ["2':8 1':4 6:4 | 7:12 -:4",
          "7:8 5:4 3:4 | 6:12 -:4",
          "4:4 6:4 1':4 2':4 | 1':4 7:4 5:8",
          "6:4 5:4 3:4 5:4 | 1:16"]

BRUSHES = Groove(kick="k.........k.....", snare="....r.......r..g", hats="H.H.H.H.H.H.H.H.")
BRUSHES_FILL = Groove(kick="k.........k.....", snare="....r...g.r.r.rr", hats="H.H.H.H.o.......")
BRUSHES_OPEN = Groove(kick="k.........k.....k.........k.k...", snare="....r.......r..g....r.......r...",
                      hats="H.H.H.H.H.H.H.H.H.H.H.H.H.H.o...")
TICKS = Groove(hats="H...H...H...H...")

PIANO_SLOW = Figure("0...2...1...3...", 'epiano', 53, 30)
PIANO = Figure("0.2.4.2.3.2.1.2.", 'epiano', 53, 26, accents=(0,), accent_level=32)
PIANO_HIGH = Figure("2.4.3.5.4.3.2.1.", 'bell', 60, 24)
STRINGS = Pad("x...............", 'strings', 18)
BASS = Figure("R.........5.R...", 'bass', 36, 38)
BASS_WALK = Figure("R...5...8...5...", 'bass', 36, 38)
BASS_LONG = Figure("R.......-.......", 'bass', 36, 38)

TUNE = Tune('calm stage', 31, Key('F', MAJOR), speed=6, bpm=88, sections=[
    Section('intro', "Fmaj7 Bbmaj7 Dm7 C", 4, arp=PIANO_SLOW, pad=STRINGS, bass=BASS_LONG),
    Section('theme', "F C/E Dm Am Bb F/A Gm C", 4, arp=PIANO, pad=STRINGS, bass=BASS,
            lead=Melody(THEME + [THEME_OPEN], 'lead', 4, 44), drums=Drums(BRUSHES)),
    Section('theme again', "F C/E Dm Am Bb F/A Gm,C F", 4, arp=PIANO, pad=STRINGS, bass=BASS,
            lead=Melody(THEME + [THEME_CLOSE], 'lead', 4, 44), drums=Drums(BRUSHES, fill=BRUSHES_FILL)),
    Section('minor part', "Dm Am Bb F Gm Am Bb C", 2, arp=PIANO_HIGH, pad=STRINGS, bass=BASS_WALK,
            lead=Melody(MINOR_PART, 'lead', 4, 44), drums=Drums(BRUSHES, fill=BRUSHES_FILL)),
    Section('break', "Bbmaj7 Am7 Gm7 C", 2, arp=PIANO_SLOW, bass=BASS_LONG, drums=Drums(TICKS)),
    Section('answer', "Gm7 C Am7 Dm7 Gm7 C F F", 2, arp=PIANO, pad=STRINGS, bass=BASS_WALK,
            lead=Melody(ANSWER, 'lead', 4, 44), drums=Drums(BRUSHES_OPEN)),
    Section('theme in two voices', "F C/E Dm Am Bb F/A Gm,C F", 2, arp=PIANO, pad=STRINGS, bass=BASS,
            lead=Melody(THEME + [THEME_CLOSE], 'lead', 4, 44, harmony='flute', harmony_level=28),
            drums=Drums(BRUSHES, fill=BRUSHES_FILL)),
    Section('turnaround', "Bb C Am7,Dm7 Gm7,C", 2, arp=PIANO_HIGH, pad=STRINGS, bass=BASS_WALK,
            lead=Melody(["4:4 5:4 6:8 | 7:4 6:4 5:8", "3:8 6:8 | 4:8 2:4 -:4"], 'epiano', 4, 36),
            drums=Drums(BRUSHES, fill=BRUSHES_FILL)),
])

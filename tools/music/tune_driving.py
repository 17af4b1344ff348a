# The driving stage tune (orders 52-79): E minor at 150 beats a minute: a buzzing saw lead and
# brassy stabs over a pumping pick bass and a four-on-the-floor beat with claps. Drums and bass
# open it, a syncopated riff, a high B part, a drum break, a half-time break with a bell, a big
# chorus, the riff in two voices, and a turnaround.
from arrangement import Drums, Echo, Figure, Groove, Melody, Pad, Section, Tune
from music_theory import MINOR, Key

RIFF = ["1':2 1':2 7:2 1':4 5:2 7:2 1':2 | 3':6 2':2 1':4 7:4",
        "7:4 5:2 7:2 3':4 2':4 | 2':6 1':2 7:4 4:4",
        "1':2 1':2 7:2 1':4 5:2 7:2 1':2 | 3':4 4':4 3':4 1':4"]
RIFF_ON = "2':6 1':2 7:8 | 4:4 5:4 6:4 7:4"
RIFF_TO_DOMINANT = "2':6 1':2 #7:8 | 5:4 #7:4 2':8"
HIGH_PART = ["4':8 3':4 1':4 | 3':12 -:4",
             "2':8 4':4 2':4 | 1':12 -:4",
             "4':4 5':4 6':4 5':4 | 3':8 1':8"]
CHORUS = ["5:4 7:4 3':8 | 2':12 1':4",
          "1':4 7:4 5:8 | 4:8 2':8",
          "3':8 1':8 | 7:4 3':4 5:8",
          "1':4 3':4 4':8 | #7:8 2':8"]

FLOOR = Groove(kick="k...k...k...k...", snare="....C.......C...", hats="h.o.h.o.h.o.h.oH")
FLOOR_FILL = Groove(kick="k...k...k...k...", snare="....C...S.S.CSCS", hats="h.o.h.o.")
HALF_TIME = Groove(kick="k.........k.....", snare="........S.......", hats="h.h.h.h.h.h.h.h.")
BREAK = Groove(kick="k.....k...k.....", snare="....S.....g.S...", hats="H.h.H.h.H.h.H.h.", toms="..............t.")
BREAK_FILL = Groove(kick="k.....k.........", snare="....S...........", toms="........t.m.u.tt")

PUMP = Figure("R.8.R.8.R.8.R.8.", 'pick bass', 31, 38, accents=(0, 8), accent_level=46)
GALLOP = Figure("R.RRR.RRR.RR5.8.", 'pick bass', 31, 38, accents=(0,), accent_level=46)
LONG = Figure("R.......R.....a.", 'pick bass', 31, 42)
STRINGS = Pad("x...............", 'strings', 20)
STABS = Figure("..0...1...2...1.", 'stab', 62, 28)

TUNE = Tune('driving stage', 52, Key('E', MINOR), speed=6, bpm=150, sections=[
    Section('intro', "Em Em C D Em Em C D", 4, bass=PUMP, drums=Drums(FLOOR, fill=FLOOR_FILL)),
    Section('riff', "Em C G D Em C D D", 4, bass=PUMP, arp=STABS,
            lead=Melody(RIFF + [RIFF_ON], 'saw lead', 4, 40), drums=Drums(FLOOR, crash=True)),
    Section('riff again', "Em C G D Em C B B", 4, bass=PUMP, arp=STABS, pad=STRINGS,
            lead=Melody(RIFF + [RIFF_TO_DOMINANT], 'saw lead', 4, 40), drums=Drums(FLOOR, fill=FLOOR_FILL)),
    Section('high part', "Am C D Em Am C D D", 4, bass=GALLOP, pad=STRINGS,
            lead=Melody(HIGH_PART + ["2':4 1':4 7:4 2':4 | 4':16"], 'saw lead', 4, 40),
            drums=Drums(FLOOR, crash=True)),
    Section('high part in two voices', "Am C D Em Am C D D", 4, bass=GALLOP, pad=STRINGS,
            lead=Melody(HIGH_PART + ["2':4 1':4 7:4 2':4 | 4':8 -:8"], 'saw lead', 4, 40,
                        harmony='stab', harmony_level=28),
            drums=Drums(FLOOR, fill=FLOOR_FILL)),
    Section('drum break', "Em Em C D", 2, bass=LONG, drums=Drums(BREAK, fill=BREAK_FILL)),
    Section('half-time break', "Em Em C C Am Am B B", 2, pad=STRINGS, bass=LONG,
            lead=Melody(["1':8 7:8 | 5:16", "3':8 1':8 | 3:16", "4':8 3':8 | 1':16", "#7:8 2':8 | #7:16"],
                        'bell', 4, 42),
            echo=Echo('stab', 3, 20, octave_shift=1), drums=Drums(HALF_TIME, fill=FLOOR_FILL)),
    Section('chorus', "G D/F# Em D C G/B Am B", 2, pad=STRINGS, bass=PUMP, arp=STABS,
            lead=Melody(CHORUS, 'saw lead', 4, 42), drums=Drums(FLOOR, fill=FLOOR_FILL, crash=True)),
    Section('riff with echo', "Em C G D Em C D D", 4, bass=PUMP, arp=STABS,
            lead=Melody(RIFF + [RIFF_ON], 'saw lead', 4, 40), echo=Echo('bell', 3, 20),
            drums=Drums(FLOOR, crash=True)),
    Section('riff in two voices', "Em C G D Em C B B", 4, bass=PUMP, pad=STRINGS,
            lead=Melody(RIFF + [RIFF_TO_DOMINANT], 'saw lead', 4, 40, harmony='stab', harmony_level=26),
            drums=Drums(FLOOR, fill=FLOOR_FILL)),
    Section('turnaround', "C D Em Em C D B B", 2, bass=GALLOP, pad=STRINGS, arp=STABS,
            lead=Melody(["3':4 4':4 3':4 1':4 | 2':8 1':8", "7:4 5:4 3:8 | 5:16",
                         "3':4 4':4 3':4 1':4 | 2':16", "#7:8 2':8 | 4':8 -:8"], 'saw lead', 4, 40),
            drums=Drums(FLOOR, fill=BREAK_FILL, crash=True)),
])

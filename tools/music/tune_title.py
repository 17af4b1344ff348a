# The title tune (orders 0-30): bright and open, D major at 112 beats a minute: a square lead over
# a drawbar organ, ringing chimes and a saw bass. A theme that climbs to its high note, a singing
# B part over a rising bass, a chime break, a mixolydian development, the theme again in two
# voices, and a turnaround that lifts back into the intro.
from arrangement import Drums, Echo, Figure, Groove, Melody, Pad, Section, Tune
from music_theory import MAJOR, Key

THEME = ["5:2 5:2 1':6 7:2 1':2 2':2 | 2':6 1':2 7:4 5:4",
         "6:4 1':4 2':4 3':4 | 3':10 2':2 1':2 7:2",
         "2':4 1':2 7:2 6:4 5:4 | 6:4 5:4 3:4 5:4"]
THEME_HALF_CLOSE = "4:4 3:4 2:4 4:4 | 2:12 -:4"
THEME_CLOSE = "4:4 3:4 2:4 7,:4 | 1:12 -:4"
SONG = ["6:4 1':4 2':8 | 1':4 7:4 5:8",
        "7:4 6:4 5:8 | 3:4 2:4 1:4 3:4",
        "2:4 4:4 6:8 | 7:4 6:4 5:4 3:4",
        "4:4 6:4 1':4 2':4 | 1':4 2':12"]

BEAT = Groove(kick="k.......k.k.....", snare="....s.......s...", hats="h.h.h.h.h.h.h.hH")
LIFT = Groove(kick="k.......k.k.....", snare="....s.......s..g", hats="h.o.h.o.h.o.h.o.")
BUILD = Groove(kick="k.......k.......", snare="....s.......s.s.", hats="h.h.h.h.h.h.h.h.", toms="........t.t.m.u.")
FILL = Groove(kick="k.......k.......", snare="....s...S.s.SsSS", hats="h.h.h.h.")
HATS_ONLY = Groove(hats="h...h...h...h.h.")

ARP = Figure("0.1.2.1.3.2.1.2.", 'chime', 62, 24, accents=(0, 8), accent_level=28)
ARP_WIDE = Figure("0.2.3.2.4.3.2.1.", 'chime', 60, 24, accents=(0,), accent_level=28)
ORGAN = Pad("x...............", 'organ', 20)
BASS = Figure("R.....R.R...5...", 'synth bass', 38, 42)
BASS_MOVING = Figure("R...R...5...8.a.", 'synth bass', 38, 42)
BASS_LONG = Figure("R...............", 'synth bass', 38, 40)

TUNE = Tune('title', 0, Key('D', MAJOR), speed=6, bpm=112, sections=[
    Section('intro', "D Bm G A", 2, pad=ORGAN, arp=ARP_WIDE, bass=BASS_LONG,
            lead=Melody(["-:16 | -:8 5:4 6:4", "1':8 6:4 4:4 | 5:12 -:4"], 'chime', 5, 40),
            drums=Drums(HATS_ONLY, fill=BUILD)),
    Section('theme', "D A/C# Bm F#m G D/F# Em A", 2, pad=ORGAN, arp=ARP, bass=BASS,
            lead=Melody(THEME + [THEME_HALF_CLOSE], 'square', 4, 50), drums=Drums(BEAT, crash=True)),
    Section('theme again', "D A/C# Bm F#m G D/F# Em,A D", 2, pad=ORGAN, arp=ARP, bass=BASS,
            lead=Melody(THEME + [THEME_CLOSE], 'square', 4, 50), echo=Echo('chime', 3, 22, octave_shift=1),
            drums=Drums(BEAT, fill=FILL)),
    Section('song', "G A F#m Bm Em F#m G A", 2, pad=ORGAN, arp=ARP_WIDE, bass=BASS_MOVING,
            lead=Melody(SONG, 'square', 4, 50, harmony='chime', harmony_level=26),
            drums=Drums(LIFT, fill=BUILD, crash=True)),
    Section('break', "Bm G D A", 2, pad=ORGAN, bass=BASS_LONG, arp=ARP_WIDE,
            lead=Melody(["3':8 2':4 1':4 | 6:16", "1':8 7:4 6:4 | 5:12 -:4"], 'chime', 5, 44),
            drums=Drums(HATS_ONLY, fill=BUILD)),
    Section('development', "C G D D C G A A", 2, pad=ORGAN, arp=ARP, bass=BASS_MOVING,
            lead=Melody(["1':2 1':2 b7:6 6:2 5:2 4:2 | 6:8 4:4 2:4",
                         "5:2 5:2 1':6 7:2 1':2 2':2 | 3':16",
                         "2':2 2':2 1':6 b7:2 1':2 2':2 | 1':8 6:8",
                         "5:4 6:4 7:4 1':4 | 2':12 -:4"], 'square', 4, 50),
            drums=Drums(BEAT, fill=FILL, crash=True)),
    Section('theme in two voices', "D A/C# Bm F#m G D/F# Em,A D", 2, pad=ORGAN, arp=ARP, bass=BASS,
            lead=Melody(THEME + [THEME_CLOSE], 'square', 4, 50, harmony='chime', harmony_level=24),
            drums=Drums(BEAT, crash=True)),
    Section('song again', "G A F#m Bm Em F#m G A", 2, pad=ORGAN, arp=ARP_WIDE, bass=BASS_MOVING,
            lead=Melody(SONG, 'square', 4, 50), echo=Echo('chime', 3, 22),
            drums=Drums(LIFT, fill=FILL)),
    Section('turnaround', "G A F#m Bm Em,A A", 2, pad=ORGAN, arp=ARP, bass=BASS_MOVING,
            lead=Melody(["4:4 5:4 6:4 7:4 | 1':8 2':8", "3':4 2':4 1':4 7:4 | 1':4 7:4 6:8",
                         "2:4 4:4 6:4 7:4 | 2':12 -:4"], 'square', 4, 50),
            drums=Drums(BEAT, fill=BUILD, crash=True)),
])

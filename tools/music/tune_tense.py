# The tense stage tune (from order 80): C minor at 132 beats a minute: a hollow reed lead and
# glassy mallets over a restless nasal pulse bass, a ticking shaker and a dark pad, with the flat
# second and the leading tone pulling at the melody. Intro, a theme and its darker repeat, a rising
# B part, a mallet break over a bare pulse, a climax, the theme with echo, the B part in two voices,
# and a turnaround on the dominant.
from arrangement import Drums, Echo, Figure, Groove, Melody, Pad, Section, Tune
from music_theory import MINOR, Key

THEME = ["5:4 1':4 b2':4 1':4 | 6:12 5:4",
         "4:4 6:4 1':4 6:4 | #7:12 -:4",
         "5:4 1':4 3':4 2':4 | 1':8 6:8"]
THEME_ON = "b2':8 1':4 6:4 | #7:8 2':8"
THEME_DARK = "b2':4 4':4 3':4 b2':4 | #7:4 2':4 4':4 #7:4"
RISING = ["3':8 1':8 | 4':8 2':8",
          "3':4 4':4 5':8 | 3':16",
          "6':8 5':4 3':4 | 4':8 2':8",
          "#7:4 2':4 4':4 5':4 | 4':12 -:4"]
BELLS = ["5':4 -:12 | 4':4 -:12", "3':4 -:4 5':4 -:4 | 4':16",
         "5':4 -:12 | 6':4 -:12", "4':8 2':8 | #7:16"]
CLIMAX = ["1':4 6:4 4:4 6:4 | #7:4 2':4 4':8",
          "3':4 6':8 5':4 | 4':8 2':4 7:4",
          "5':8 3':8 | 4':4 3':4 b2':8",
          "2':4 #7:4 5:4 #7:4 | 2':16"]
TURN = ["1':4 6:4 3:8 | 4:8 6:8", "#7:16 | 2':16", "1':4 6:4 3:8 | 4:8 b2':8", "#7:8 2':8 | 4':8 -:8"]

TICKING = Groove(hats="X.x.X.x.X.x.X.x.")
PULSE = Groove(kick="k.....k...k.....", snare="........S.......", hats="X.xxX.xxX.xxX.xx")
PULSE_FILL = Groove(kick="k.....k...k.....", snare="........S...S.SS", hats="X.xxX.xx", toms="........t..t.m.u")
PRESSURE = Groove(kick="k...k...k...k.k.", snare="....S.......S..g", hats="X.xxX.xxX.xxX.xx", toms="..............t.")
TOMS_FILL = Groove(kick="k.......k.......", snare="....S...........", toms="......t.t.m.m.uu")

OSTINATO = Figure("R.R.RR.RR.R.RR.a", 'pulse bass', 36, 40, accents=(0, 8), accent_level=50)
OSTINATO_LOW = Figure("R.RRR.RRR.RRR.R.", 'pulse bass', 31, 42, accents=(0,), accent_level=50)
HEARTBEAT = Figure("R..R............", 'pulse bass', 36, 48)
DARK = Pad("x...............", 'dark pad', 22, low=48, high=67)
GLINT = Figure("4.......3.......", 'glass', 60, 20)

TUNE = Tune('tense stage', 80, Key('C', MINOR), speed=5, bpm=110, sections=[
    Section('intro', "Cm Cm Db Cm Cm Cm Ab G", 4, bass=OSTINATO, pad=DARK, drums=Drums(TICKING, fill=PULSE_FILL)),
    Section('theme', "Cm Ab Fm G Cm Ab Db G", 4, bass=OSTINATO, pad=DARK, arp=GLINT,
            lead=Melody(THEME + [THEME_ON], 'reed', 4, 40), drums=Drums(PULSE, crash=True)),
    Section('darker theme', "Cm Ab Fm G Cm Ab Db G", 4, bass=OSTINATO_LOW, pad=DARK, arp=GLINT,
            lead=Melody(THEME + [THEME_DARK], 'reed', 4, 40, harmony='glass', harmony_level=22),
            drums=Drums(PULSE, fill=PULSE_FILL)),
    Section('rising', "Ab Bb Cm Cm Ab Bb G G", 4, bass=OSTINATO, pad=DARK,
            lead=Melody(RISING, 'reed', 4, 40), drums=Drums(PRESSURE, fill=TOMS_FILL, crash=True)),
    Section('break', "Cm Db Cm Db Cm Db Bdim G", 4, bass=HEARTBEAT, pad=DARK,
            lead=Melody(BELLS, 'glass', 4, 40), echo=Echo('glass', 4, 18), drums=Drums(TICKING, fill=PULSE_FILL)),
    Section('climax', "Fm G Ab Bb Cm Db G G", 4, bass=OSTINATO_LOW, pad=DARK, arp=GLINT,
            lead=Melody(CLIMAX, 'reed', 4, 42), drums=Drums(PRESSURE, fill=TOMS_FILL, crash=True)),
    Section('theme with echo', "Cm Ab Fm G Cm Ab Db G", 4, bass=OSTINATO, pad=DARK,
            lead=Melody(THEME + [THEME_DARK], 'reed', 4, 40), echo=Echo('glass', 3, 20),
            drums=Drums(PULSE, fill=PULSE_FILL, crash=True)),
    Section('rising in two voices', "Ab Bb Cm Cm Ab Bb G G", 4, bass=OSTINATO_LOW, pad=DARK,
            lead=Melody(RISING, 'reed', 4, 40, harmony='glass', harmony_level=26),
            drums=Drums(PRESSURE, fill=TOMS_FILL)),
    Section('turnaround', "Ab Db G G Ab Db G G", 4, bass=OSTINATO, pad=DARK, arp=GLINT,
            lead=Melody(TURN, 'reed', 4, 40), drums=Drums(PULSE, fill=TOMS_FILL, crash=True)),
])

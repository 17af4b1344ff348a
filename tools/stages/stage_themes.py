# The five episodes' themes: the floor they are built of, the size of their rooms, the motifs
# they lean on, and how often their floors turn to steel and their pits are deadly.
from stage_format import FLOOR, CAPPED_FLOOR

# Motifs that ask more of the player; their weight grows with the difficulty level, the others'
# shrinks.
HARD_MOTIFS = frozenset(['vault', 'shaft', 'pen', 'deadly bridge', 'trap room', 'zigzag', 'pyramid'])


class Theme:
    def __init__(self, name, floor, motifs, deadly_pits, steel_floors, room_size, spare_links,
                 needs_holes=True):
        self.name = name
        self.floor = floor
        self.motifs = motifs                # motif name -> weight
        self.deadly_pits = deadly_pits      # share of bridges that span a deadly pit
        self.steel_floors = steel_floors    # stretches of bomb-proof floor per stage
        self.room_size = room_size          # largest room (columns, rows) before it is cut
        self.spare_links = spare_links  # share of the links beyond those joining every room
        self.needs_holes = needs_holes      # past the first stages, a stage must make the player dig

    def motif_weights(self, level):
        """The weights at a difficulty level from 0 (first composed stage) to 1 (the hardest)."""
        weights = {}
        for name, weight in self.motifs.items():
            factor = 0.4 + 1.2 * level if name in HARD_MOTIFS else 1.4 - 0.8 * level
            weights[name] = weight * factor
        return weights


THEMES = {
    1: Theme('Brick Yards', FLOOR,
             {'pyramid': 4, 'shaft': 2, 'trap room': 2, 'tower': 2, 'bridge': 1, 'maze': 1,
              'zigzag': 1, 'vault': 1, 'spring': 1, 'hall': 1},
             deadly_pits=0.2, steel_floors=0, room_size=(30, 16), spare_links=0.35),
    2: Theme('Rope Works', FLOOR,
             {'traverse': 4, 'maze': 4, 'bridge': 3, 'deadly bridge': 1, 'spring': 2, 'zigzag': 1,
              'tower': 1, 'pen': 1, 'trap room': 1, 'hall': 1},
             deadly_pits=0.3, steel_floors=1, room_size=(32, 18), spare_links=0.3, needs_holes=False),
    3: Theme('Steel Mills', CAPPED_FLOOR,
             {'vault': 4, 'shaft': 3, 'pen': 2, 'tower': 2, 'maze': 1, 'trap room': 1, 'hall': 1},
             deadly_pits=0.4, steel_floors=5, room_size=(27, 14), spare_links=0.3),
    4: Theme('Ember Caves', CAPPED_FLOOR,
             {'deadly bridge': 4, 'trap room': 3, 'zigzag': 2, 'traverse': 1, 'pen': 1, 'tower': 1,
              'maze': 1, 'shaft': 1, 'spring': 1, 'hall': 1},
             deadly_pits=0.9, steel_floors=2, room_size=(30, 17), spare_links=0.25, needs_holes=False),
    5: Theme('Deep Vaults', FLOOR,
             {'vault': 3, 'shaft': 2, 'pen': 2, 'pyramid': 2, 'deadly bridge': 1, 'zigzag': 1,
              'maze': 1, 'trap room': 1, 'spring': 1},
             deadly_pits=0.7, steel_floors=3, room_size=(28, 15), spare_links=0.2),
}

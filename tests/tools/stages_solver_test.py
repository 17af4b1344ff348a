# Solver, rules, difficulty, variety and design-format tests on small hand-drawn stages; the
# composer and the montage tool; and checks that compiling the shipped designs again gives the
# very bytes the build laid out, and fails when the curve or the variety is broken.
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'stages')
sys.path.insert(0, TOOLS)

from stage_composer import compose  # noqa: E402
from stage_difficulty import curve_problems, measure, rank_correlation  # noqa: E402
from stage_format import (DesignError, format_design, parse_design, stage_bytes, FILE_BYTES,  # noqa: E402
                          LEGEND)
from stage_enemy_reach import MIN_SECOND_PLAYER_CELLS, reach_problems, second_player_enemy  # noqa: E402
from stage_rules import rule_problems, tutorial_problems  # noqa: E402
from stage_shape import (MAX_SKY_ROWS, dead_end_ladders, longest_empty_band, longest_sky_band,  # noqa: E402
                         trim_ladder_tops)
from stage_solver import Solver, solve  # noqa: E402
from stage_partition import MIN_HEIGHT, MIN_WIDTH, partition  # noqa: E402
from stage_themes import THEMES  # noqa: E402
from stage_variety import is_banded, likeness, mirrored, skeleton, variety_problems  # noqa: E402

DESIGNS = os.path.join(TOOLS, '..', '..', 'data', 'stages')


def grid_of(picture):
    """A 50 x 36 grid from a small picture drawn at the bottom left, walled in steel on its right;
    open air above it and a steel bottom row."""
    lines = picture.strip('\n').splitlines()
    rows = ['.' * 50] * (35 - len(lines)) + [line.ljust(50, 'X') for line in lines] + ['X' * 50]
    return [[LEGEND[ch] for ch in row] for row in rows]


def furnished(grid):
    """The grid with a steel block every few rows in its top corner, so that its open air above
    the picture is not one band of empty sky."""
    for r in range(0, 34, 5):
        grid[r][0] = LEGEND['X']
    return grid


class SolverTest(unittest.TestCase):
    def assertSolvable(self, picture, digs=None):
        solution = solve(grid_of(picture))
        self.assertTrue(solution.ok, solution.reason)
        if digs is not None:
            self.assertEqual(solution.digs_needed, digs)
        return solution

    def assertUnsolvable(self, picture, reason_part):
        solution = solve(grid_of(picture))
        self.assertFalse(solution.ok)
        self.assertIn(reason_part, solution.reason)

    def test_walk_climb_rope_and_drop(self):
        self.assertSolvable('''
.....$....
..H####...
..H.......
P.H..-----$..
#####.....#.D
''', digs=False)

    def test_gold_under_brick_needs_a_hole(self):
        self.assertSolvable('''
P....e
######
......
.$..D.
''', digs=True)

    def test_bomb_proof_floor_cannot_be_dug(self):
        self.assertUnsolvable('''
P....e
XXXXXX
......
.$..D.
''', 'cannot be reached')

    def test_hole_with_floor_under_it_is_no_way_down(self):
        # Falling into a one-deep hole only gets the player pushed back up when it closes.
        solver = Solver(grid_of('''
P.D$.e
######
######
'''))
        edges = solver.explore(solver.start())
        self.assertFalse([kind for moves in edges.values() for _, _, kind in moves if kind == 'dig'])

    def test_falls_into_deadly_cells_and_onto_springs_are_not_used(self):
        for hazard in '^S':
            with self.subTest(hazard=hazard):
                self.assertUnsolvable(f'''
P..X
##.X
..{hazard}X
...X$D
######
''', 'cannot be reached')

    def test_one_way_drops_must_allow_an_order(self):
        # Each pit is a dead end: whichever gold comes first, the other and the door are lost.
        self.assertUnsolvable('''
..D..P.....
#.#####.###
X.XXXXX.X
X$XXXXX$X
''', 'no order')
        # Gold up top first, then the drop to the door: fine.
        solution = self.assertSolvable('''
$...P.....
######.###
.$.....D..
''')
        self.assertEqual(solution.order, [(0, 32), (1, 34)])

    def test_gold_and_door_settle_before_the_route_is_planned(self):
        # Both are drawn in the air; they fall to the floor where the player can reach them.
        self.assertSolvable('''
...$...D..
..........
P.........
''')

    def test_route_counts_holes_and_falls_that_cannot_be_climbed_back(self):
        cases = [
            ('a drop through a gap', 1, 0, '''
P......
###.###
$.....D
'''),
            ('the same gap with a ladder', 0, 0, '''
P......
###H###
$..H..D
'''),
            ('a hole through brick', 1, 1, '''
P....e
######
......
.$..D.
'''),
        ]
        for what, one_way, digs, picture in cases:
            with self.subTest(what):
                solution = self.assertSolvable(picture)
                self.assertEqual(solution.one_way_falls, one_way)
                self.assertEqual(solution.digs(), digs)
                self.assertIn(solution.moves[0][0], solution.route_cells())

    def test_route_time_grows_with_distance(self):
        near = solve(grid_of('P$.D')).seconds
        far = solve(grid_of('P' + '.' * 30 + '$' + '.' * 10 + 'D')).seconds
        self.assertGreater(far, near * 5)


class DifficultyTest(unittest.TestCase):
    def test_rank_correlation(self):
        cases = [([1, 2, 3, 4], 1.0), ([4, 3, 2, 1], -1.0), ([1, 3, 2, 4], 0.8), ([2, 2, 2, 2], 0.0)]
        for values, rho in cases:
            with self.subTest(values=values):
                self.assertAlmostEqual(rank_correlation(values), rho)

    def test_curve_must_rise_and_each_episode_start_higher(self):
        rising = [10.0 + i for i in range(18)]
        self.assertEqual(curve_problems([rising, [x + 1 for x in rising]]), [])
        falling = list(reversed(rising))
        self.assertTrue(any('does not rise' in p for p in curve_problems([rising, [x + 30 for x in falling]])))
        self.assertTrue(any('starts at' in p for p in curve_problems([rising, rising])))

    def test_enemies_by_the_route_and_a_tight_clock_make_a_stage_harder(self):
        corridor = 'P.....$.........D.'
        walled_off = '\n'.join(['..............e...', 'X' * 18] + ['.' * 18] * 8 + [corridor])
        far = grid_of(walled_off)
        near = grid_of(corridor.replace('P.....', 'P..e..'))
        near_score = measure(near, solve(near), 60).score
        self.assertGreater(near_score, measure(far, solve(far), 60).score)
        self.assertGreater(measure(near, solve(near), 20).score, near_score)


class VarietyTest(unittest.TestCase):
    def floors(self, rows, width=50):
        grid = [[0] * 50 for _ in range(36)]
        for r in rows:
            grid[r][:width] = [LEGEND['#']] * width
        return grid

    def test_mirror_images_are_alike(self):
        lopsided = self.floors([10], width=20)
        self.assertEqual(likeness(skeleton(lopsided), mirrored(skeleton(lopsided))), 1.0)
        self.assertEqual(likeness(skeleton(lopsided), skeleton(self.floors([20], width=20))), 0.0)

    def test_banded_means_five_rows_seven_tenths_floor(self):
        self.assertTrue(is_banded(self.floors([5, 12, 19, 26, 35], width=35)))
        self.assertFalse(is_banded(self.floors([5, 12, 19, 26, 35], width=34)))
        self.assertFalse(is_banded(self.floors([5, 12, 19, 35])))

    def test_variety_problems(self):
        one, other = self.floors([10], width=20), self.floors([20], width=20)
        flipped = [list(reversed(row)) for row in one]
        problems, worst, banded = variety_problems([[('a', one), ('b', flipped), ('c', other)]], [one, other])
        self.assertEqual(problems, ['a and b share a skeleton (100 % alike)'])
        self.assertEqual((worst[0][0], banded), (1.0, 0))
        pile = self.floors([5, 12, 19, 26, 35])
        problems, _, banded = variety_problems([[('a', one)]], [pile, one, other])
        self.assertEqual(banded, 1)
        self.assertTrue(any('full-width floors' in p for p in problems))


class ComposerTest(unittest.TestCase):
    def test_rooms_tile_the_whole_grid(self):
        for seed, size in [(1, (30, 16)), (2, (22, 12)), (3, (50, 36))]:
            with self.subTest(seed=seed, size=size):
                rooms = partition(random.Random(seed), *size)
                cells = [(c, r) for room in rooms for c in range(room.x0, room.x1 + 1)
                         for r in range(room.y0, room.y1 + 1)]
                self.assertEqual(len(cells), 50 * 36)
                self.assertEqual(len(set(cells)), 50 * 36)
                self.assertTrue(all(room.width >= MIN_WIDTH and room.y1 - room.y0 + 1 >= MIN_HEIGHT
                                    for room in rooms))

    def test_same_seed_same_stage_for_every_theme(self):
        for episode, theme in THEMES.items():
            with self.subTest(theme=theme.name):
                first, names = compose(theme, 0.6, random.Random(f"test {episode}"))
                again, _ = compose(theme, 0.6, random.Random(f"test {episode}"))
                self.assertEqual(first, again)
                self.assertTrue(set(names) <= set(theme.motifs) | {'bridge', 'hall'}, names)
                self.assertTrue(first is None or not is_banded(first))


class RulesTest(unittest.TestCase):
    def test_hard_rules(self):
        good = furnished(grid_of('P$.De'))
        self.assertEqual(rule_problems(good), [])
        cases = [
            ('P$.D', 'enemy'),
            ('P$.DDe', 'one door'),
            ('PP$.De', 'one player start'),
            ('P..De', 'gold'),
            ('P$.De' + '1' * 33, 'spawners'),
        ]
        for picture, problem in cases:
            with self.subTest(picture=picture):
                self.assertTrue(any(problem in p for p in rule_problems(furnished(grid_of(picture)))))
        deadly_bottom = furnished(grid_of('P$.De'))
        deadly_bottom[35][40] = LEGEND['^']
        self.assertTrue(any('bottom row' in p for p in rule_problems(deadly_bottom)))

    def test_a_band_of_more_than_six_empty_rows_is_refused(self):
        sky = grid_of('P$.De')
        self.assertEqual(longest_empty_band(sky), 34)
        for rope_rows, band in [(range(0, 34, 7), 6), (range(0, 34, 8), 7)]:
            grid = grid_of('P$.De')
            for r in rope_rows:
                grid[r][0] = LEGEND['-']
            with self.subTest(band=band):
                self.assertEqual(longest_empty_band(grid), band)
                self.assertEqual(any('empty rows' in p for p in rule_problems(grid)), band > 6)
        grid = furnished(grid_of('P$.De'))
        grid[10] = [LEGEND['l']] * 10 + [LEGEND['.']] * 40  # scenery alone is no structure
        self.assertEqual(longest_empty_band(grid), 9)

    def test_a_band_of_sky_crossed_only_by_ladders_and_ropes_is_refused(self):
        # Steel blocks every four rows keep the empty bands short; a ladder and a rope run through.
        def sky(ladder_rows, rope_row, block_rows):
            grid = grid_of('P$.De')
            for r in range(0, 34, 4):
                grid[r][49] = LEGEND['X']
            for r in block_rows:
                grid[r][49] = LEGEND['.']
            for r in ladder_rows:
                grid[r][20] = LEGEND['H']
            grid[rope_row][21:30] = [LEGEND['-']] * 9
            return grid

        cases = [('a ladder and a rope between blocks', sky(range(9, 18), 13, []), 3),
                 ('eight rows between two blocks', sky(range(9, 18), 13, [12]), 7),
                 ('nine rows between two blocks', sky(range(9, 18), 13, [12, 16]), 11)]
        for what, grid, band in cases:
            with self.subTest(what):
                self.assertEqual(longest_sky_band(grid), band)
                self.assertEqual(any('rows of sky' in p for p in rule_problems(grid)), band > MAX_SKY_ROWS)

    def test_ladders_must_end_where_the_player_can_step_off(self):
        cases = [
            ('at a floor', '''
........
.##H....
...H....
P$DHe...
''', []),
            ('under a rope', '''
..H-....
..H.....
..H.....
P$DHe...
''', []),
            ('beside a ledge one cell below its top', '''
...H....
...H#...
...H....
P$DHe...
''', []),
            ('into the sky', '''
...H....
...H....
...H....
P$DHe...
''', [(3, 31)]),
            ('past its ledge', '''
...H....
...H....
...H#...
...H....
P$DHe...
''', [(3, 30)]),
        ]
        for what, picture, dead in cases:
            with self.subTest(what):
                self.assertEqual(dead_end_ladders(grid_of(picture)), dead)

    def test_trimming_cuts_a_ladder_back_to_its_last_way_off(self):
        grid = grid_of('''
...H....
...H....
...H#...
...H....
P$DHe...
''')
        trim_ladder_tops(grid)
        self.assertEqual(dead_end_ladders(grid), [])
        self.assertEqual([grid[r][3] == LEGEND['H'] for r in range(30, 35)], [False, True, True, True, True])
        # Hanging in the air, with no way off anywhere: left for the check to refuse.
        hanging = grid_of('''
...H....
...H....
........
P$D.e...
''')
        self.assertEqual(dead_end_ladders(trim_ladder_tops(hanging)), [(3, 31)])

    def test_an_enemy_must_reach_the_player_s_part(self):
        penned = grid_of('''
P$D.X..e
########
''')
        open_pen = grid_of('''
....X
P$D....e
########
''')
        falling_in = grid_of('''
.....e..
.....##.
........
P$D.....
''')
        # Only a hole would let it down, and enemies never dig.
        on_brick = grid_of('''
.....e..
########
........
P$D.....
''')
        for name, grid, reaches in [('penned', penned, False), ('open at its foot', open_pen, True),
                                    ('dropping off its ledge', falling_in, True), ('on brick', on_brick, False)]:
            with self.subTest(name):
                self.assertEqual(not any('no enemy' in p for p in reach_problems(grid, solve(grid))), reaches)

    def test_player_two_steers_the_newest_fast_enemy_the_thinned_scan_creates(self):
        # Per difficulty (easy, normal, hard), the column of the enemy player two gets: below hard
        # every second, or every third, enemy cell in column order is left out.
        cases = [('E.e.E.e', [4, 0, 4]),
                 ('e.E.e', [4, 2, 2]),  # on easy no fast enemy is left: the newest slow one
                 ('e.e.e', [4, 2, 4])]
        for row, columns in cases:
            with self.subTest(row):
                grid = grid_of(row + '.P$D')
                self.assertEqual([second_player_enemy(grid, d) for d in range(3)], [(c, 34) for c in columns])
        # Column by column, top to bottom: the lower enemy of a column, the right column's.
        grid = grid_of('''
E...E
E....
''')
        self.assertEqual(second_player_enemy(grid, 2), (4, 33))
        self.assertEqual(second_player_enemy(grid, 1), (0, 34))

    def test_player_two_s_enemy_must_not_be_shut_in(self):
        # The player can drop into a pit that player two's enemy, the fast one, cannot climb out of.
        def pit(cells):
            return grid_of('...P$D....e\n.' + '#' * 20 + '\n' + '.' * (cells - 1) + 'E')

        for cells, shut_in in [(2, True), (MIN_SECOND_PLAYER_CELLS - 1, True), (MIN_SECOND_PLAYER_CELLS, False)]:
            with self.subTest(cells=cells):
                grid = pit(cells)
                problems = reach_problems(grid, solve(grid))
                self.assertEqual(any("player two's enemy" in p for p in problems), shut_in, problems)
        # Free to roam, but in a part of the stage the player never reaches.
        apart = grid_of('''
..............E
.XXXXXXXXXXXXXX
.X
PX$D....e
''')
        problems = reach_problems(apart, solve(apart))
        self.assertTrue(any("none of them the player's" in p for p in problems), problems)

    def test_tutorials(self):
        no_hole = grid_of('P$.De')
        self.assertTrue(tutorial_problems(1, 1, no_hole, solve(no_hole)))
        self.assertEqual(tutorial_problems(2, 1, no_hole, solve(no_hole)), [])
        trap = grid_of('''
P$.D..e
#######
....^^.
....XX.
''')
        self.assertEqual(tutorial_problems(1, 2, trap, solve(trap)), [])
        self.assertTrue(tutorial_problems(1, 2, no_hole, solve(no_hole)))


class FormatTest(unittest.TestCase):
    def test_bytes(self):
        data = stage_bytes(grid_of('P$.De'))
        self.assertEqual(len(data), FILE_BYTES)
        self.assertEqual(data[:3], bytes(3))
        self.assertGreaterEqual(min(data[3:]), 0x30)
        self.assertEqual(data[3 + 34 * 50:3 + 34 * 50 + 6], b'1409\\T')

    def test_bad_designs(self):
        row = '.' * 50 + '\n'
        cases = [(row * 35, 'grid rows'), (row * 35 + '.' * 49 + '\n', 'characters'),
                 (row * 35 + '?' * 50 + '\n', 'unknown character')]
        for text, problem in cases:
            with self.subTest(problem=problem):
                with self.assertRaisesRegex(DesignError, problem):
                    parse_design(text, 'test')
        self.assertEqual(len(parse_design('; comment\n' + row * 36, 'test')), 36)


def compile_designs(designs, out):
    return subprocess.run([sys.executable, '-B', os.path.join(TOOLS, 'compile_stages.py'),
                           '--designs', designs, '--out', out], capture_output=True, text=True)


class ShippedStagesTest(unittest.TestCase):
    def test_a_falling_curve_or_a_mirrored_copy_fails_the_build(self):
        with tempfile.TemporaryDirectory() as folder:
            designs = os.path.join(folder, 'designs')
            shutil.copytree(DESIGNS, designs)
            # The easiest and the hardest stage of episode 1 change places.
            easiest, hardest = (os.path.join(designs, f"e1s{s}.txt") for s in (3, 20))
            os.rename(easiest, easiest + '.old')
            os.rename(hardest, easiest)
            os.rename(easiest + '.old', hardest)
            with open(os.path.join(designs, 'e4s5.txt'), encoding='ascii') as design:
                grid = parse_design(design.read(), 'e4s5')
            with open(os.path.join(designs, 'e4s9.txt'), 'w', encoding='ascii') as design:
                design.write(format_design([list(reversed(row)) for row in grid], ['mirrored e4s5']))
            result = compile_designs(designs, os.path.join(folder, 'out'))
            self.assertEqual(result.returncode, 1)
            self.assertIn('episode 1: difficulty does not rise', result.stderr)
            self.assertIn('e4s5 and e4s9 share a skeleton (100 % alike)', result.stderr)
            self.assertFalse(os.path.exists(os.path.join(folder, 'out', 'mosk')))

    def test_compiling_again_gives_the_same_bytes(self):
        game = os.environ.get('QUARVEL_DATA_DIR')
        if not game:
            self.skipTest('QUARVEL_DATA_DIR not set')
        designs = DESIGNS
        with tempfile.TemporaryDirectory() as out:
            result = compile_designs(designs, out)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn('episode 5 difficulty, stages 3-20', result.stdout)
            names = sorted(os.listdir(os.path.join(out, 'mosk')))
            self.assertEqual(len(names), 101)
            for name in names:
                with open(os.path.join(out, 'mosk', name), 'rb') as again, \
                        open(os.path.join(game, 'mosk', name), 'rb') as built:
                    self.assertEqual(again.read(), built.read(), name)
            with open(os.path.join(out, 'stage_routes.txt'), 'rb') as again, \
                    open(os.path.join(game, 'stage_routes.txt'), 'rb') as built:
                self.assertEqual(again.read(), built.read())


class MontageTest(unittest.TestCase):
    def run_montage(self, pictures, out):
        return subprocess.run([sys.executable, '-B', os.path.join(TOOLS, 'stage_montage.py'), '--designs',
                               DESIGNS, '--pictures', pictures, '--episode', '3', '--out', out],
                              capture_output=True, text=True)

    def test_twenty_stages_on_one_sheet(self):
        game = os.environ.get('QUARVEL_DATA_DIR')
        if not game:
            self.skipTest('QUARVEL_DATA_DIR not set')
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, 'e3.png')
            result = self.run_montage(game, out)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(out, 'rb') as picture:
                head = picture.read(24)
            self.assertEqual(head[:8], b'\x89PNG\r\n\x1a\n')
            # Five stages of 400 x 288 across, four down, 6 pixels apart.
            self.assertEqual(struct.unpack('>II', head[16:24]), (5 * 400 + 6 * 6, 4 * 288 + 5 * 6))

    def test_missing_pictures_give_a_clear_error(self):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, 'e3.png')
            result = self.run_montage(folder, out)
            self.assertEqual(result.returncode, 1)
            self.assertIn('stage_montage:', result.stderr)
            self.assertIn('bg3.bmp', result.stderr)
            self.assertFalse(os.path.exists(out))


if __name__ == '__main__':
    unittest.main()

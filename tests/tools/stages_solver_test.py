# Solver, rules and design-format tests on small hand-drawn stages; and a check that compiling
# the shipped designs again gives the very bytes the build laid out.
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'stages')
sys.path.insert(0, TOOLS)

from stage_format import DesignError, parse_design, stage_bytes, FILE_BYTES, LEGEND  # noqa: E402
from stage_rules import rule_problems, tutorial_problems  # noqa: E402
from stage_solver import Solver, solve  # noqa: E402


def grid_of(picture):
    """A 50 x 36 grid from a small picture drawn at the bottom left, walled in steel on its right;
    open air above it and a steel bottom row."""
    lines = picture.strip('\n').splitlines()
    rows = ['.' * 50] * (35 - len(lines)) + [line.ljust(50, 'X') for line in lines] + ['X' * 50]
    return [[LEGEND[ch] for ch in row] for row in rows]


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

    def test_route_time_grows_with_distance(self):
        near = solve(grid_of('P$.D')).seconds
        far = solve(grid_of('P' + '.' * 30 + '$' + '.' * 10 + 'D')).seconds
        self.assertGreater(far, near * 5)


class RulesTest(unittest.TestCase):
    def test_hard_rules(self):
        good = grid_of('P$.De')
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
                self.assertTrue(any(problem in p for p in rule_problems(grid_of(picture))))
        deadly_bottom = grid_of('P$.De')
        deadly_bottom[35][40] = LEGEND['^']
        self.assertTrue(any('bottom row' in p for p in rule_problems(deadly_bottom)))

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


class ShippedStagesTest(unittest.TestCase):
    def test_compiling_again_gives_the_same_bytes(self):
        game = os.environ.get('QUARVEL_DATA_DIR')
        if not game:
            self.skipTest('QUARVEL_DATA_DIR not set')
        designs = os.path.join(TOOLS, '..', '..', 'data', 'stages')
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, '-B', os.path.join(TOOLS, 'compile_stages.py'),
                            '--designs', designs, '--out', out], check=True)
            names = sorted(os.listdir(os.path.join(out, 'mosk')))
            self.assertEqual(len(names), 101)
            for name in names:
                with open(os.path.join(out, 'mosk', name), 'rb') as again, \
                        open(os.path.join(game, 'mosk', name), 'rb') as built:
                    self.assertEqual(again.read(), built.read(), name)


if __name__ == '__main__':
    unittest.main()

# Compiles the stage designs of data/stages into mosk/e%ds%d.pak and mosk/timing.ini, after
# proving each stage playable; any stage that breaks a rule or cannot be solved fails the build.
# The solver's routes go to stage_routes.txt beside mosk/, for the game's replay test only.
import argparse
import os
import sys

from stage_difficulty import curve_problems, measure, rank_correlation
from stage_enemy_reach import reach_problems
from stage_format import DesignError, parse_design, stage_bytes
from stage_routes import route_line
from stage_rules import rule_problems, tutorial_problems
from stage_solver import solve
from stage_timing import EPISODES, STAGES_PER_EPISODE, stage_seconds
from stage_variety import variety_problems

# Stages 1 and 2 of each episode are its lessons; the curve and the variety checks start after.
FIRST_COMPOSED = 3
ROUTES_FILE = 'stage_routes.txt'


def design_name(episode, stage):
    return f"e{episode}s{stage}"


def check_stage(episode, stage, grid):
    """Returns (problems, solution) for one stage."""
    problems = rule_problems(grid)
    solution = solve(grid)
    if not solution.ok:
        problems.append(f"not solvable: {solution.reason}")
    else:
        problems += reach_problems(grid, solution) + tutorial_problems(episode, stage, grid, solution)
    return problems, solution


def report_curve_and_variety(curves, episode_stages):
    """Prints each episode's difficulty curve and the variety figures; returns the problems."""
    for episode, scores in enumerate(curves, start=1):
        print(f"episode {episode} difficulty, stages {FIRST_COMPOSED}-{STAGES_PER_EPISODE}: "
              + ' '.join(f"{score:.1f}" for score in scores)
              + f"  (rank correlation {rank_correlation(scores):.2f})")
    problems = curve_problems(curves)
    composed = [grid for stages in episode_stages for _, grid in stages[FIRST_COMPOSED - 1:]]
    variety, worst, banded = variety_problems(episode_stages, composed)
    for episode, (alike, first, second) in enumerate(worst, start=1):
        print(f"episode {episode}: most alike {first} and {second}, {100 * alike:.0f} % of their solid cells")
    print(f"{banded} of {len(composed)} composed stages are piles of full-width floors")
    return problems + variety


def write_file(path, data):
    with open(path, 'wb') as out:
        out.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--designs', required=True, help='folder of the e<E>s<S>.txt designs')
    parser.add_argument('--out', required=True, help='program folder; files go to its mosk/')
    args = parser.parse_args()

    failures = []
    stages = []
    curves = [[] for _ in range(EPISODES)]
    episode_stages = [[] for _ in range(EPISODES)]
    for episode in range(1, EPISODES + 1):
        if os.path.exists(os.path.join(args.designs, design_name(episode, STAGES_PER_EPISODE + 1) + '.txt')):
            failures.append(f"{design_name(episode, 21)}: stage 21 must not exist")
        for stage in range(1, STAGES_PER_EPISODE + 1):
            name = design_name(episode, stage)
            try:
                with open(os.path.join(args.designs, name + '.txt'), encoding='ascii') as design:
                    grid = parse_design(design.read(), name)
            except (OSError, UnicodeDecodeError, DesignError) as error:
                failures.append(f"{name}: {error}")
                continue
            problems, solution = check_stage(episode, stage, grid)
            failures += [f"{name}: {problem}" for problem in problems]
            seconds = stage_seconds(episode, stage, solution.seconds)
            stages.append((name, grid, seconds, solution))
            episode_stages[episode - 1].append((name, grid))
            if solution.ok and stage >= FIRST_COMPOSED:
                curves[episode - 1].append(measure(grid, solution, seconds).score)
    if not failures:
        failures += report_curve_and_variety(curves, episode_stages)
    if failures:
        print('\n'.join(failures), file=sys.stderr)
        return 1

    mosk = os.path.join(args.out, 'mosk')
    os.makedirs(mosk, exist_ok=True)
    for name, grid, _, _ in stages:
        write_file(os.path.join(mosk, name + '.pak'), stage_bytes(grid))
    timing = ''.join(f"{seconds}\n" for _, _, seconds, _ in stages)
    write_file(os.path.join(mosk, 'timing.ini'), timing.encode('ascii'))
    routes = ''.join(route_line(name, solution) for name, _, _, solution in stages)
    write_file(os.path.join(args.out, ROUTES_FILE), routes.encode('ascii'))
    return 0


if __name__ == '__main__':
    sys.exit(main())

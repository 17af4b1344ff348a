# Compiles the stage designs of data/stages into mosk/e%ds%d.pak and mosk/timing.ini, after
# proving each stage playable; any stage that breaks a rule or cannot be solved fails the build.
import argparse
import os
import sys

from stage_format import DesignError, parse_design, stage_bytes
from stage_rules import rule_problems, tutorial_problems
from stage_solver import solve
from stage_timing import EPISODES, STAGES_PER_EPISODE, stage_seconds


def design_name(episode, stage):
    return f"e{episode}s{stage}"


def check_stage(episode, stage, grid):
    """Returns (problems, solution) for one stage."""
    problems = rule_problems(grid)
    solution = solve(grid)
    if not solution.ok:
        problems.append(f"not solvable: {solution.reason}")
    else:
        problems += tutorial_problems(episode, stage, grid, solution)
    return problems, solution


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
            stages.append((name, grid, stage_seconds(episode, stage, solution.seconds)))
    if failures:
        print('\n'.join(failures), file=sys.stderr)
        return 1

    mosk = os.path.join(args.out, 'mosk')
    os.makedirs(mosk, exist_ok=True)
    for name, grid, _ in stages:
        write_file(os.path.join(mosk, name + '.pak'), stage_bytes(grid))
    timing = ''.join(f"{seconds}\n" for _, _, seconds in stages)
    write_file(os.path.join(mosk, 'timing.ini'), timing.encode('ascii'))
    return 0


if __name__ == '__main__':
    sys.exit(main())

# Composes stages 3 to 20 of every episode into data/stages from motifs of the episode's theme,
# keeping only stages the solver proves playable and unlike the episode's others, and orders each
# episode by the solver's difficulty measure. Run it by hand; its output is committed. Stages 1
# and 2 (the lessons) and designs marked "hand-made" are left alone.
import argparse
import os
import random
import sys

from stage_composer import compose
from stage_difficulty import measure
from stage_enemy_reach import reach_problems
from stage_format import format_design, parse_design
from stage_rules import rule_problems
from stage_solver import solve
from stage_themes import THEMES
from stage_timing import EPISODES, STAGES_PER_EPISODE, stage_seconds
from stage_variety import MAX_LIKENESS, is_banded, likeness, skeleton

HAND_MADE_MARK = 'hand-made'
LESSONS = 2
FIRST_COMPOSED = LESSONS + 1
ATTEMPTS = 300
# Kept a little under the check's limit, so that the check has a margin.
LIKENESS_LIMIT = MAX_LIKENESS - 0.08
# How much harder each episode's first composed stage starts than the last one's did.
START_STEP = 0.5
# Each slot takes the nearest of a few stages to a score that rises this much over the episode.
CHOICES_PER_SLOT = 3
FIRST_TARGET = 12.0
TARGET_RISE = 16.0


def level_of(episode, slot, slots):
    """The composer's difficulty level, 0 to 1: each episode ramps up from a little above where
    the one before began."""
    return min(1.0, 0.05 + 0.12 * (episode - 1) + 0.75 * slot / (slots - 1))


class Candidate:
    def __init__(self, grid, names, solution, attempt, seed_name):
        self.grid, self.names, self.solution = grid, names, solution
        self.attempt, self.seed_name = attempt, seed_name
        self.mask = skeleton(grid)
        self.score = 0.0


def _score_at(episode, stage, grid, solution):
    """The difficulty a solved stage has as stage number stage, whose clock it then gets."""
    return measure(grid, solution, stage_seconds(episode, stage, solution.seconds)).score


def _compose_candidate(episode, seed_name, level, others, lowest):
    """The first seeded stage that keeps the rules, is solvable, unlike the others and, placed
    first in its episode, scores at least lowest."""
    theme = THEMES[episode]
    for attempt in range(ATTEMPTS):
        rng = random.Random(f"quarvel {seed_name} attempt {attempt}")
        grid, names = compose(theme, level, rng)
        if grid is None or rule_problems(grid) or is_banded(grid):
            continue
        mask = skeleton(grid)
        if any(likeness(mask, other) > LIKENESS_LIMIT for other in others):
            continue
        solution = solve(grid)
        if not solution.ok or not (solution.digs_needed or not theme.needs_holes or level < 0.2):
            continue
        if reach_problems(grid, solution):
            continue
        # The clock is most generous on the first composed stage, so this is the lowest score
        # the stage can have wherever it ends up.
        if _score_at(episode, FIRST_COMPOSED, grid, solution) >= lowest:
            return Candidate(grid, names, solution, attempt, seed_name)
    return None


def _score_in_place(episode, candidates):
    """Scores each candidate at its place in the episode, where the clock it gets depends on."""
    for index, candidate in enumerate(candidates):
        candidate.score = _score_at(episode, FIRST_COMPOSED + index, candidate.grid, candidate.solution)


def _ordered(episode, candidates):
    """Candidates from easiest to hardest; the order is settled again once each has its clock."""
    for _ in range(3):
        _score_in_place(episode, candidates)
        candidates = sorted(candidates, key=lambda candidate: candidate.score)
    _score_in_place(episode, candidates)
    return candidates


def _compose_slot(episode, slot, slots, others, lowest, target):
    """Of a few stages composed for a slot, the one scoring nearest the slot's target."""
    level = level_of(episode, slot, slots)
    choices = []
    while not choices:
        for variant in range(CHOICES_PER_SLOT):
            candidate = _compose_candidate(episode, f"e{episode} slot {slot} variant {variant} level {level:.2f}",
                                           level, others, lowest)
            if candidate:
                choices.append(candidate)
        # A slot too easy to follow the last episode's start is composed again a little harder.
        if not choices and level >= 1.0:
            raise RuntimeError(f"no playable, unlike stage for e{episode} slot {slot} "
                               f"scoring at least {lowest:.1f} in {ATTEMPTS} attempts")
        level = min(1.0, level + 0.1)
    return min(choices, key=lambda candidate: abs(
        _score_at(episode, FIRST_COMPOSED, candidate.grid, candidate.solution) - target))


def compose_episode(episode, lesson_masks, previous_start):
    """Stages 3 to 20 of an episode, easiest first, each harder than the last episode began."""
    slots = STAGES_PER_EPISODE - LESSONS
    lowest = previous_start + START_STEP if previous_start is not None else 0.0
    candidates = []
    for slot in range(slots):
        others = lesson_masks + [candidate.mask for candidate in candidates]
        target = max(lowest, FIRST_TARGET) + TARGET_RISE * slot / (slots - 1)
        candidates.append(_compose_slot(episode, slot, slots, others, lowest, target))
    return _ordered(episode, candidates)


def _design_path(designs, episode, stage):
    return os.path.join(designs, f"e{episode}s{stage}.txt")


def is_hand_made(path):
    try:
        with open(path, encoding='ascii') as design:
            return HAND_MADE_MARK in design.readline()
    except OSError:
        return False


def _lesson_masks(designs, episode):
    masks = []
    for stage in range(1, LESSONS + 1):
        path = _design_path(designs, episode, stage)
        with open(path, encoding='ascii') as design:
            masks.append(skeleton(parse_design(design.read(), path)))
    return masks


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--designs', required=True, help='folder of the e<E>s<S>.txt designs')
    args = parser.parse_args()
    previous_start = None
    for episode in range(1, EPISODES + 1):
        theme = THEMES[episode]
        candidates = compose_episode(episode, _lesson_masks(args.designs, episode), previous_start)
        previous_start = candidates[0].score
        for index, candidate in enumerate(candidates):
            stage = FIRST_COMPOSED + index
            path = _design_path(args.designs, episode, stage)
            if is_hand_made(path):
                continue
            title = f"{theme.name} {stage}"
            ideas = ', '.join(dict.fromkeys(name for name in candidate.names if name != 'hall'))
            solution = candidate.solution
            comments = [f"e{episode}s{stage} \"{title}\": composed by tools/stages/compose_stages.py "
                        f"({candidate.seed_name}, attempt {candidate.attempt})",
                        f"built of: {ideas}",
                        f"solver route {solution.seconds:.0f} s through {len(solution.order)} gold, "
                        f"{solution.digs()} holes; difficulty {candidate.score:.1f}"]
            with open(path, 'w', encoding='ascii') as design:
                design.write(format_design(candidate.grid, comments))
            print(f"{path}: {title}, {ideas}; difficulty {candidate.score:.1f}")
    return 0


if __name__ == '__main__':
    sys.exit(main())

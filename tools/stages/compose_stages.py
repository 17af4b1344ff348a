# Composes the stage designs of data/stages from seeded variations of tiers, ladders, ropes,
# pits, traps and vaults, keeping only variations the solver proves playable. Run it by hand;
# its output is committed, and hand-made designs (marked "hand-made") are left alone.
import argparse
import os
import random
import sys

from stage_format import FLOOR, CAPPED_FLOOR, format_design
from stage_layout import Layout
from stage_placement import Placement
from stage_rules import rule_problems
from stage_solver import solve
from stage_timing import EPISODES, STAGES_PER_EPISODE

HAND_MADE_MARK = 'hand-made'
ATTEMPTS = 400

# Per episode: name, floor tile, and weights for what its stages lean on.
THEMES = {
    1: dict(name='Brick Yards', floor=FLOOR, ropes=0.5, pits=0.2, steel=0.5, vaults=0.6, traps=0.6),
    2: dict(name='Rope Works', floor=FLOOR, ropes=1.6, pits=0.6, steel=0.6, vaults=0.6, traps=0.6),
    3: dict(name='Steel Mills', floor=CAPPED_FLOOR, ropes=0.8, pits=0.6, steel=1.8, vaults=1.0, traps=0.8),
    4: dict(name='Ember Caves', floor=CAPPED_FLOOR, ropes=1.2, pits=1.8, steel=0.8, vaults=0.8, traps=1.0),
    5: dict(name='Deep Vaults', floor=FLOOR, ropes=1.2, pits=1.2, steel=1.2, vaults=1.6, traps=1.2),
}


def difficulty(episode, stage):
    """0 for the first stage, 1 for the last; each episode ramps up from where the last began."""
    return min(1.0, (episode - 1) * 0.15 + (stage - 1) / (STAGES_PER_EPISODE - 1) * 0.4)


def scaled(rng, weight, low, high):
    """A count between low and high scaled by a theme weight, rounded at random."""
    value = weight * rng.uniform(low, high)
    return int(value) + (1 if rng.random() < value - int(value) else 0)


def tier_heights(rng, tiers):
    """Rows from each floor up to the next, bottom first, filling the screen to about row 6."""
    span = 35 - rng.randint(5, 8)
    heights = [span // (tiers - 1)] * (tiers - 1)
    for _ in range(span - sum(heights)):
        heights[rng.randrange(tiers - 1)] += 1
    return heights


def compose(episode, stage, rng):
    theme, level = THEMES[episode], difficulty(episode, stage)
    tiers = rng.choice([5, 6, 6, 7])
    layout = Layout(rng, theme['floor'], tier_heights(rng, tiers))
    for tier in range(tiers - 1):
        layout.ladders(tier, rng.choice([1, 2, 2, 3]) if level < 0.5 else rng.choice([1, 1, 2, 2]))
    for tier in range(tiers - 1):
        if rng.random() < theme['vaults'] * (0.15 + 0.35 * level):
            layout.vault(tier, rng.randint(3, 6), exit_gap=tier + 2 < tiers)
        for _ in range(scaled(rng, theme['ropes'], 0.3, 1.2)):
            layout.rope_bridge(tier, rng.randint(3, 7), deadly=rng.random() < theme['pits'] * (0.2 + 0.6 * level))
        if rng.random() < theme['traps'] * (0.3 + 0.5 * level):
            layout.enemy_trap(tier, rng.randint(2, 5))
        if rng.random() < 0.5:
            layout.gap(tier, rng.randint(1, 3))
    for tier in range(tiers):
        if rng.random() < theme['ropes'] * 0.3:
            layout.hanging_rope(tier, rng.randint(4, 9))
    layout.steel_patches(scaled(rng, theme['steel'], 1, 2 + 4 * level))
    layout.scenery(rng.randint(6, 14))

    place = Placement(layout)
    start, door = place.start_and_door()
    if start is None or door is None:
        return None
    place.gold(rng.randint(6, 9) + round(8 * level), start)
    place.enemies(1 + round(6 * level + rng.uniform(0, 1.5)), fast_share=0.1 + 0.6 * level, start=start)
    place.springs(rng.choice([0, 1, 1, 2]) if stage >= 4 or episode > 1 else 0)
    place.extras(bonuses=rng.randint(2, 5) + round(4 * level), clock=level > 0.3 and rng.random() < 0.6,
                 extra_life=rng.random() < 0.1 + 0.2 * level)
    return layout.grid


def compose_playable(episode, stage):
    """The first seeded variation that keeps the rules and that the solver can play through;
    vaults are what make digging count, so from the fourth stage on a hole must be needed."""
    for attempt in range(ATTEMPTS):
        rng = random.Random(f"quarvel stage e{episode}s{stage} attempt {attempt}")
        grid = compose(episode, stage, rng)
        if grid is None or rule_problems(grid):
            continue
        solution = solve(grid)
        if solution.ok and (solution.digs_needed or stage < 4):
            return grid, attempt, solution
    raise RuntimeError(f"no playable variation of e{episode}s{stage} in {ATTEMPTS} attempts")


def is_hand_made(path):
    try:
        with open(path, encoding='ascii') as design:
            return HAND_MADE_MARK in design.readline()
    except OSError:
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--designs', required=True, help='folder to write the e<E>s<S>.txt designs to')
    args = parser.parse_args()
    os.makedirs(args.designs, exist_ok=True)
    for episode in range(1, EPISODES + 1):
        for stage in range(1, STAGES_PER_EPISODE + 1):
            path = os.path.join(args.designs, f"e{episode}s{stage}.txt")
            if is_hand_made(path):
                continue
            grid, attempt, solution = compose_playable(episode, stage)
            title = f"{THEMES[episode]['name']} {stage}"
            comments = [f"e{episode}s{stage} \"{title}\": composed by tools/stages/compose_stages.py, attempt {attempt}",
                        f"solver route {solution.seconds:.0f} s through {len(solution.order)} gold"
                        + (", holes needed" if solution.digs_needed else "")]
            with open(path, 'w', encoding='ascii') as design:
                design.write(format_design(grid, comments))
            print(f"{path}: {title}, attempt {attempt}, route {solution.seconds:.0f} s")
    return 0


if __name__ == '__main__':
    sys.exit(main())

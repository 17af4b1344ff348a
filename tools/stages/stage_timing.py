# The stage-time rule: the solver's route time, with a margin that shrinks as the stages grow harder.
import math

EPISODES = 5
STAGES_PER_EPISODE = 20


def stage_seconds(episode, stage, route_seconds):
    """Hard-mode seconds for a stage (the game gives 1.5x on normal and 2x on easy), a multiple of 5."""
    progress = ((episode - 1) * STAGES_PER_EPISODE + stage - 1) / (EPISODES * STAGES_PER_EPISODE - 1)
    margin = 3.0 - 1.2 * progress
    allowance = 45 - 15 * progress
    return max(60, 5 * math.ceil((allowance + route_seconds * margin) / 5))

# Writes music/quarvel.xm: four tunes at orders 0, 31, 52 and 80 of one XM module, each filling
# its own order range up to the next tune's first order and looping back to its own start.
# Usage: make_module.py <program folder>
import os
import sys

import tune_calm
import tune_driving
import tune_tense
import tune_title
from arranger import CHANNELS, tune_patterns
from module_instruments import make_instruments
from xm_writer import Module

TUNES = [tune_title.TUNE, tune_calm.TUNE, tune_driving.TUNE, tune_tense.TUNE]
SHORTEST_ROUND_SECONDS = 120


def check_tune(tune, following_order):
    if tune.seconds() < SHORTEST_ROUND_SECONDS:
        raise ValueError(f"the {tune.title} tune lasts {tune.seconds():.1f} s, under {SHORTEST_ROUND_SECONDS} s")
    if following_order is not None and tune.order + tune.order_count() != following_order:
        raise ValueError(f"the {tune.title} tune has {tune.order_count()} orders; "
                         f"its range {tune.order}-{following_order - 1} holds {following_order - tune.order}")


def pitched_instruments(tune):
    """Every instrument a tune's melodies, echoes, figures and pads play (its drums aside)."""
    names = set()
    for section in tune.sections:
        for role, part in section.parts.items():
            if role != 'drums':
                names.add(part.instrument)
                names.add(getattr(part, 'harmony', None))
    return names - {None}


def check_tunes_differ(one, other):
    shared = pitched_instruments(one) & pitched_instruments(other)
    if shared:
        raise ValueError(f"the {one.title} and {other.title} tunes share {sorted(shared)}: each needs its own sound")


def build_module():
    first = TUNES[0]
    module = Module('Quarvel', CHANNELS, first.speed, first.bpm)
    numbers = {name: module.add_instrument(instrument) for name, instrument in make_instruments()}
    orders = []
    for index, tune in enumerate(TUNES):
        following = TUNES[index + 1].order if index + 1 < len(TUNES) else None
        check_tune(tune, following)
        orders += [module.add_pattern(pattern) for pattern in tune_patterns(tune, numbers)]
    # The pairs that sounded alike when they shared their instruments.
    check_tunes_differ(tune_driving.TUNE, tune_tense.TUNE)
    check_tunes_differ(tune_title.TUNE, tune_calm.TUNE)
    module.orders = orders
    return module


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} <program folder>", file=sys.stderr)
        return 2
    folder = os.path.join(sys.argv[1], 'music')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'quarvel.xm'), 'wb') as out:
        out.write(build_module().packed())
    for tune in TUNES:
        print(f"{tune.title}: orders {tune.order}-{tune.order + tune.order_count() - 1}, {tune.seconds():.1f} s a round")
    return 0


if __name__ == '__main__':
    sys.exit(main())

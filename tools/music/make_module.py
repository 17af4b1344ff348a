# Writes music/quarvel.xm: four tunes at orders 0, 31, 52 and 80 of one XM module. Order slots
# between tunes are never played; they repeat the tune's first pattern. Usage:
#   make_module.py <program folder>
import os
import sys

from module_instruments import make_instruments
from module_tunes import CHANNELS, SECTIONS, TUNES, TuneWriter
from xm_writer import Module


def build_module():
    first = TUNES[0]
    module = Module('Quarvel', CHANNELS, first['speed'], first['bpm'])
    numbers = {name: module.add_instrument(instrument) for name, instrument in make_instruments()}
    orders = []
    for index, tune in enumerate(TUNES):
        if len(orders) != tune['order']:
            raise ValueError(f"tune {index} would start at order {len(orders)}, not {tune['order']}")
        patterns = {section: module.add_pattern(p) for section, p in TuneWriter(tune, numbers).patterns().items()}
        orders += [patterns[section] for section in SECTIONS]
        following = TUNES[index + 1]['order'] if index + 1 < len(TUNES) else len(orders)
        orders += [patterns[SECTIONS[0]]] * (following - len(orders))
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
    return 0


if __name__ == '__main__':
    sys.exit(main())

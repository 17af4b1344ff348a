# The solver's routes as text for the game's replay test: one line per stage, its name, the start
# cell and each move as a letter for its kind and the cell it ends on ("e1s1 3,17 w4,17 b4,25 ...").
# One letter per move kind of the solver; the replay test reads the same letters.
KIND_LETTERS = {
    'walk': 'w',
    'walk and fall': 'f',
    'climb': 'u',
    'climb down': 'd',
    'climb down and fall': 'c',
    'drop': 'r',
    'dig': 'b',
}


def route_line(name, solution):
    start = solution.moves[0][0]
    moves = ' '.join(f"{KIND_LETTERS[kind]}{c},{r}" for _, (c, r), kind in solution.moves)
    return f"{name} {start[0]},{start[1]} {moves}\n"

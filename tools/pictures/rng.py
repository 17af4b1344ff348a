"""A small seeded generator so that every run draws the same texture noise."""


class Rng:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state >> 8

    def below(self, n):
        return self.next() % n

    def jitter(self, color, amount):
        return tuple(max(8, min(247 if i == 2 else 255, v + self.below(2 * amount + 1) - amount))
                     for i, v in enumerate(color))

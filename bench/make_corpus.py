#!/usr/bin/env python3
"""Writes corpus.txt: typical calculator lines (5 to 80 characters) in this calculator's
syntax, each of which the calculator evaluates. Run from the build tree:
    python3 bench/make_corpus.py build/program/qelc > bench/corpus.txt
The lines use only what muparser can also read after a plain renaming of functions and
constants, so both evaluators work through the same lines."""

import random
import re
import subprocess
import sys

FUNCTIONS = ["sin", "cos", "tg", "arctg", "lg", "ln", "exp", "abs", "sh", "ch"]
rng = random.Random(20261212)


def number():
    kind = rng.random()
    if kind < 0.45:
        return str(rng.randint(1, 999))
    if kind < 0.8:
        return f"{rng.uniform(0.01, 500):.{rng.randint(1, 3)}f}"
    if kind < 0.9:
        return rng.choice(["pi", "e", "g"])
    return f"{rng.randint(1, 9)}.{rng.randint(0, 99)}E{rng.choice(['-', '+'])}{rng.randint(1, 3)}"


def expression(depth):
    choice = rng.random()
    if depth <= 0 or choice < 0.3:
        return number()
    if choice < 0.65:
        return f"{expression(depth - 1)}{rng.choice('+-*/')}{expression(depth - 1)}"
    if choice < 0.78:
        return f"({expression(depth - 1)}{rng.choice('+-*/')}{expression(depth - 1)})"
    if choice < 0.92:
        name = rng.choice(FUNCTIONS)
        argument = expression(depth - 1)
        if name in ("lg", "ln"):
            argument = f"abs({argument})+1"
        if name in ("exp", "sh", "ch"):
            argument = f"{rng.randint(1, 20)}/{rng.randint(2, 9)}"
        return f"{name}({argument})"
    return f"{number()}^{rng.choice(['2', '3', '0.5', '1.5', '-1'])}"


def main():
    qelc = sys.argv[1]
    candidates = []
    while len(candidates) < 3000:
        line = expression(rng.randint(1, 4))
        if 5 <= len(line) <= 80 and not re.fullmatch(r"[0-9.E+-]+", line):
            candidates.append(line)
    result = subprocess.run([qelc], input="\n".join(candidates) + "\n", capture_output=True,
                            text=True)
    shown = result.stdout.split("\n")
    kept = [line for line, value in zip(candidates, shown) if value]
    print("\n".join(kept[:2400]))


main()

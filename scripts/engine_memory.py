#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
"""Peak memory of pbrain-tavrin over a whole game under a manager's settings.

Plays pbrain-tavrin at LEVEL (black, told INFO max_memory) against another
pbrain-tavrin at OPPONENT through the brain protocol until one side has five,
then prints the game's length and the first engine's peak resident set
(VmHWM) and anonymous memory (RssAnon) from /proc.

Usage: scripts/engine_memory.py PBRAIN [LEVEL] [OPPONENT] [MAX_MEMORY_BYTES]
e.g.   scripts/engine_memory.py build/engine/pbrain-tavrin 4 3 67108864
"""
import subprocess
import sys


def start(program, level):
    return subprocess.Popen([program, "--level", str(level)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True, bufsize=1)


def send(engine, line):
    engine.stdin.write(line + "\n")
    engine.stdin.flush()


def answer(engine):
    while True:
        line = engine.stdout.readline()
        if not line:
            sys.exit("the engine ended")
        line = line.strip()
        if not line.startswith(("MESSAGE", "DEBUG", "ERROR", "UNKNOWN")):
            return line


def makes_five(board, x, y, side):
    for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
        run = 1
        for sign in (1, -1):
            k = 1
            while board.get((x + sign * dx * k, y + sign * dy * k)) == side:
                run += 1
                k += 1
        if run >= 5:
            return True
    return False


def main():
    program = sys.argv[1]
    level = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    opponent = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    max_memory = int(sys.argv[4]) if len(sys.argv) > 4 else 64 << 20
    black, white = start(program, level), start(program, opponent)
    for engine in (black, white):
        send(engine, "START 20")
        if answer(engine) != "OK":
            sys.exit("START refused")
    send(black, f"INFO max_memory {max_memory}")
    board, stones = {}, 0
    send(black, "BEGIN")
    move, side, engines = answer(black), 0, (black, white)
    while stones < 400:
        x, y = map(int, move.split(","))
        board[(x, y)] = side
        stones += 1
        if makes_five(board, x, y, side):
            break
        side = 1 - side
        send(engines[side], f"TURN {move}")
        move = answer(engines[side])
    status = open(f"/proc/{black.pid}/status").read().splitlines()
    peak = {line.split(":")[0]: line.split()[1] for line in status if line.startswith(("VmHWM", "RssAnon"))}
    print(f"level {level} against level {opponent}, max_memory {max_memory}: {stones} stones, "
          f"{'black' if side == 0 else 'white'} made five; peak RSS {int(peak['VmHWM']) / 1024:.1f} MiB, "
          f"anonymous at the end {int(peak['RssAnon']) / 1024:.1f} MiB")
    for engine in engines:
        send(engine, "END")
        engine.wait(timeout=10)


if __name__ == "__main__":
    main()

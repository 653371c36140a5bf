#!/usr/bin/env python3
"""Builds the default program directory (data/) from the readable tables beside this file.

    python3 data/tools/build_data.py

Writes moves/moves.qms, gimmicks/*.q3g, commentary/*.qcm, com.dat and samples/sample.qfd
with CR LF line ends, in the layouts the program reads. Every width is checked here, so a
text that would be clipped by the reader stops the build instead.
"""

import os
import re
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

MOVE_TYPES = {"P": 0, "W": 1, "A": 2, "C": 3, "K": 4, "S": 5}
PLACEHOLDER = re.compile(r"#([^#]{0,9})#")


class DataError(Exception):
    pass


def check_width(text, width, what):
    if len(text.encode("utf-8")) > width:
        raise DataError(f"{what}: {len(text.encode('utf-8'))} bytes, more than {width}: {text!r}")
    if "|" in text or "\r" in text or "\n" in text:
        raise DataError(f"{what}: a field may not hold '|' or a line end: {text!r}")


def check_placeholders(text, known, what):
    # Every "#" must open or close a known placeholder: a stray one is dropped by the writer.
    pos = 0
    while True:
        i = text.find("#", pos)
        if i < 0:
            return
        m = PLACEHOLDER.match(text, i)
        if not m or m.group(1) not in known:
            raise DataError(f"{what}: unknown or unclosed placeholder at {i}: {text!r}")
        pos = m.end()


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("utf-8") + b"\r\n")


# ---------------------------------------------------------------- moves

MOVE_PLACEHOLDERS = {"ATT", "REC", "REF", "ANN", "LOC", "GND", "EVENT", "FED", "OWNER"}


class Move:
    def __init__(self, name, mtype, standing, flags, damage, texts):
        self.name = name
        self.type = mtype
        self.standing = standing  # (attacker before, attacker after, receiver before, after)
        self.lift = int("L" in flags)
        self.illegal = int("I" in flags)
        self.high_risk = int("H" in flags)
        self.damage = damage
        self.texts = texts

    def block(self):
        ab, aa, rb, ra = self.standing
        return [self.name, *self.texts,
                " ".join(str(v) for v in (ab, aa, rb, ra, self.lift, self.damage, self.type,
                                           self.illegal, self.high_risk))]


def parse_moves(paths):
    moves = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = [l.rstrip("\n") for l in f]
        i = 0
        while i < len(lines):
            line = lines[i].strip()
            i += 1
            if not line or line.startswith("#") and not line.startswith("#ATT#"):
                continue
            if not line.startswith("@"):
                raise DataError(f"{path}:{i}: expected a move header, got {line!r}")
            parts = [p.strip() for p in line[1:].split("|")]
            if len(parts) != 5:
                raise DataError(f"{path}:{i}: header needs five parts")
            name, tcode, pos, flags, damage = parts
            m = re.fullmatch(r"([01])([01])>([01])([01])", pos)
            if not m or tcode not in MOVE_TYPES:
                raise DataError(f"{path}:{i}: bad type or standing in {line!r}")
            ab, rb, aa, ra = (int(g) for g in m.groups())
            texts = lines[i:i + 3]
            i += 3
            move = Move(name, MOVE_TYPES[tcode], (ab, aa, rb, ra), flags, int(damage),
                        [t.strip() for t in texts])
            moves.append(move)
    return moves


def check_moves(moves):
    seen = set()
    for m in moves:
        check_width(m.name, 48, f"move name {m.name}")
        if m.name in seen:
            raise DataError(f"move {m.name!r} appears twice")
        seen.add(m.name)
        if not 1 <= m.damage <= 11:
            raise DataError(f"move {m.name!r}: damage {m.damage}")
        if len(m.texts) != 3 or not all(m.texts):
            raise DataError(f"move {m.name!r}: needs three texts")
        for t in m.texts:
            check_width(t, 99, f"move {m.name}")
            check_placeholders(t, MOVE_PLACEHOLDERS, f"move {m.name}")


def build_moves():
    paths = [os.path.join(TOOLS, n) for n in ("moves_a.txt", "moves_b.txt", "moves_c.txt")]
    moves = parse_moves(paths)
    check_moves(moves)
    if len(moves) > 300:
        raise DataError("a move set holds at most 300 moves")
    lines = [str(len(moves))]
    for m in moves:
        lines += m.block()
    write_lines(os.path.join(DATA, "moves", "moves.qms"), lines)
    return moves


# ---------------------------------------------------------------- gimmicks

WEAPON_BITS = {"slammedOn": 2, "shoots": 4, "thrownInto": 8, "willBreak": 16, "bleeding": 32,
               "choke": 64, "whip": 128, "throwAt": 256, "cut": 512, "swing": 1024}
LOCATION_FLAGS = ("pin", "sub", "wins", "fight", "countout", "weapons", "tag", "dq")


def gimmick_lines(g):
    names = [loc["name"] for loc in g["locations"]]
    check_width(g["name"], 48, "gimmick name")
    lines = [g["name"], " ".join(str(p) for p in g["params"])]
    if len(g["params"]) != 12:
        raise DataError(f"{g['name']}: twelve parameters")
    for i in range(10):
        if i >= len(g["locations"]):
            lines.append("|" * 42 + "0 0 0 1 0 0 0 0")
            continue
        loc = g["locations"][i]
        check_width(loc["name"], 48, "location name")
        check_width(loc["floor"], 48, "floor")
        fields = [loc["name"]]
        for j in range(10):
            texts = loc.get("to", {}).get(names[j], []) if j < len(names) else []
            if texts and j == i:
                raise DataError(f"{g['name']}: transition from {loc['name']} to itself")
            texts = list(texts) + [""] * (3 - len(texts))
            for t in texts:
                check_width(t, 98, f"{g['name']} transition")
                check_placeholders(t, {"ATT", "REC"}, f"{g['name']} transition")
                # The writer puts a blank after each name: punctuation right after one reads
                # "Name ." so every placeholder must be followed by a word.
                if re.search(r"#(ATT|REC)#[^a-z]", t) or t.endswith("#"):
                    raise DataError(f"{g['name']}: a placeholder must run into a word: {t!r}")
            fields += [names[j] if any(texts) else ""] + texts
        for target in loc.get("to", {}):
            if target not in names:
                raise DataError(f"{g['name']}: no location {target!r}")
        fields.append(loc["floor"])
        flags = [int(f in loc["flags"]) for f in LOCATION_FLAGS]
        if "nofight" in loc["flags"]:
            flags[3] = 0
        lines.append("|".join(fields) + "|" + " ".join(str(v) for v in flags))
    weapons = g.get("weapons", [])
    for i in range(10):
        if i >= len(weapons):
            lines.append("|0 2 0 0 0 0")
            continue
        w = weapons[i]
        check_width(w["name"], 48, "weapon name")
        bits = sum(WEAPON_BITS[u] for u in w["uses"])
        where = 0 if w.get("at") is None else names.index(w["at"]) + 1
        lines.append(f"{w['name']}|{bits} {where + 2} 0 0 0 0")
    return lines


def check_gimmick(g):
    names = [loc["name"] for loc in g["locations"]]
    # every location reachable from the first, and at least one way to finish
    reached, todo = {names[0]}, [names[0]]
    while todo:
        here = todo.pop()
        loc = g["locations"][names.index(here)]
        for target in loc.get("to", {}):
            if target not in reached:
                reached.add(target)
                todo.append(target)
    if reached != set(names):
        raise DataError(f"{g['name']}: unreachable {set(names) - reached}")
    if not any(set(loc["flags"]) & {"pin", "sub", "wins", "countout", "dq"}
               for loc in g["locations"]):
        raise DataError(f"{g['name']}: no way to finish")
    for loc in g["locations"]:
        if "wins" not in loc["flags"] and not loc.get("to"):
            raise DataError(f"{g['name']}: {loc['name']} has no way out")


def build_gimmicks():
    from gimmicks import GIMMICKS
    for file_name, g in GIMMICKS.items():
        check_gimmick(g)
        write_lines(os.path.join(DATA, "gimmicks", file_name), gimmick_lines(g))
    return GIMMICKS


# ---------------------------------------------------------------- commentary

SAY_PLACEHOLDERS = {"ATT", "REC", "REF", "LOC", "GND", "MOV"}


def parse_bank(path):
    bank = [[] for _ in range(26)]
    category = None
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("//"):
                continue
            m = re.fullmatch(r"== (\d+) .*", line)
            if m:
                category = int(m.group(1))
                continue
            if category is None:
                raise DataError(f"{path}:{n}: a line before the first category")
            text = line.strip()
            check_width(text, 98, f"{os.path.basename(path)} category {category}")
            known = SAY_PLACEHOLDERS if category in (11, 12, 13, 14) else SAY_PLACEHOLDERS - {"MOV"}
            check_placeholders(text, known, f"{os.path.basename(path)} category {category}")
            bank[category].append(text)
    for c in range(25):
        if not bank[c]:
            raise DataError(f"{path}: category {c} has no lines")
        if len(bank[c]) > 20:
            raise DataError(f"{path}: category {c} has {len(bank[c])} lines, room for 20")
    return bank


def build_banks():
    out = {}
    for name in sorted(os.listdir(os.path.join(TOOLS, "banks"))):
        if not name.endswith(".txt"):
            continue
        bank = parse_bank(os.path.join(TOOLS, "banks", name))
        lines = []
        for c in range(26):
            lines += bank[c] + [""] * (20 - len(bank[c]))
        qcm = name[:-4] + ".qcm"
        write_lines(os.path.join(DATA, "commentary", qcm), lines)
        out[qcm] = bank
    return out


# ---------------------------------------------------------------- commercials

def build_commercials():
    with open(os.path.join(TOOLS, "commercials.txt"), encoding="utf-8") as f:
        lines = [l.strip() for l in f if l.strip() and not l.startswith("//")]
    if len(lines) != 20:
        raise DataError(f"com.dat needs 20 commercials, has {len(lines)}")
    for t in lines:
        check_width(t, 198, "commercial")
        check_placeholders(t, {"EVENT", "FED", "OWNER"}, "commercial")
    write_lines(os.path.join(DATA, "com.dat"), lines)


# ---------------------------------------------------------------- the sample federation

def build_federation(moves, banks):
    from federation import build
    lines = build({m.name: m for m in moves}, banks)
    write_lines(os.path.join(DATA, "samples", "sample.qfd"), lines)


def main():
    try:
        moves = build_moves()
        gimmicks = build_gimmicks()
        banks = build_banks() if os.path.isdir(os.path.join(TOOLS, "banks")) else {}
        if os.path.exists(os.path.join(TOOLS, "commercials.txt")):
            build_commercials()
        if os.path.exists(os.path.join(TOOLS, "federation.py")):
            build_federation(moves, banks)
    except (DataError, ValueError) as e:
        print(f"build_data: {e}", file=sys.stderr)
        return 1
    counts = {t: sum(1 for m in moves if m.type == t) for t in range(6)}
    print(f"{len(moves)} moves {counts}, {len(gimmicks)} gimmicks, {len(banks)} banks")
    return 0


if __name__ == "__main__":
    sys.exit(main())

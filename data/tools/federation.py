"""The sample federation, samples/sample.qfd: a made-up promotion with its roster.

Each wrestler draws a full move list from the moves library: a fixed number of moves for
every situation the engine asks about (type and who is standing), chosen by his style with
a generator seeded by his name, so the file is the same on every build. His own finishers
are named by hand.
"""

import random

FED_NAME = "Tidewater Championship Wrestling"
OWNER = "Mordecai Vance"
WEBSITE = "www.tidewater-wrestling.example"

# (type, attacker standing, receiver standing): how many moves of that kind each wrestler has
QUOTAS = {
    (0, 1, 1): 3,
    (1, 1, 1): 5, (1, 1, 0): 3, (1, 0, 1): 1, (1, 0, 0): 1,
    (2, 1, 1): 12, (2, 1, 0): 7, (2, 0, 1): 1, (2, 0, 0): 1,
    (3, 1, 0): 2, (3, 1, 1): 2, (3, 0, 0): 1,
}

# name; hometown; stable; ring intro; escort; interferes; str spd vit cha; wins losses;
# alignment (0 face, 1 neutral, 2 heel); push; weight; height; style; finishers; titles
WRESTLERS = [
    dict(name="Cole Ransom;The Harbor Hawk", home="Port Alder, Maine", stable="Harbor Patrol",
         intro="The foghorn blares and Cole Ransom sprints down the aisle, leaping onto the "
               "apron to a thunderous ovation.",
         stats=(6, 8, 7, 9), record=(31, 6), align=0, push=95, weight="228", height="6'1\"",
         style="flyer", finishers=["Skyline Star Press", "Riverlock"],
         titles=["Tidewater Heavyweight"]),
    dict(name="Jax Marlowe", home="Cedar Flats, Montana", stable="",
         intro="", stats=(6, 6, 7, 7), record=(18, 11), align=0, push=70, weight="232",
         height="6'0\"", style="tech", finishers=["Saltwater Suplex", "Orchard Twist"]),
    dict(name="Hollis Granger;The Granite Farmer", home="Beulah Springs, Nebraska",
         stable="", intro="Hollis Granger strolls out in denim overalls, tossing ears of "
                          "corn to the kids in the front row.",
         stats=(9, 3, 8, 7), record=(14, 12), align=0, push=60, weight="305", height="6'5\"",
         style="power", finishers=["Northbound", "Cinderblock Crab"]),
    dict(name="Mateo Sol;El Sol Naciente;The Rising Sun", home="Santa Brisa, California",
         stable="", intro="A golden sunrise fills the big screen and Mateo Sol backflips off "
                          "the stage.",
         stats=(4, 9, 6, 8), record=(20, 9), align=0, push=80, weight="185", height="5'9\"",
         style="flyer", finishers=["Paper Crane", "Red Ember Splash", "Triangle Choke"]),
    dict(name="Danny Quill", home="South Harbor", stable="Harbor Patrol",
         intro="", escort="Archie Pembroke", interferes=0,
         stats=(5, 7, 6, 8), record=(9, 14), align=0, push=55, weight="198", height="5'10\"",
         style="flyer", finishers=["Copperhead Cutter", "Cross Armbreaker"]),
    dict(name="Rook Callahan", home="Ironworks Row, Pittsburgh", stable="Harbor Patrol",
         intro="Rook Callahan kicks open the entrance doors, a roll of tape hanging from "
               "his teeth.",
         stats=(7, 5, 8, 7), record=(22, 13), align=0, push=75, weight="245", height="6'2\"",
         style="brawler", finishers=["Black Harbor", "Iron Verdict", "Rear Naked Choke"]),
    dict(name="Archie Pembroke;The Silver Fox", home="Hollow Creek, Kentucky", stable="",
         intro="", stats=(6, 4, 6, 9), record=(112, 61), align=0, push=45, weight="238",
         height="6'1\"", style="tech", finishers=["Figure-Four Leglock", "Lariat"]),
    dict(name="Ezra Flint", home="Redstone Quarry, Vermont", stable="",
         intro="", stats=(7, 6, 7, 5), record=(11, 10), align=0, push=50, weight="240",
         height="6'2\"", style="power", finishers=["Quarry Breaker", "Ankle Lock"]),
    dict(name="Nolan Pike", home="Pike's Landing, Louisiana", stable="The Pike Family",
         intro="", stats=(7, 5, 7, 6), record=(8, 7), align=0, push=52, weight="250",
         height="6'3\"", style="brawler", finishers=["Last Call", "Octopus Stretch"]),
    dict(name="Wade Pike", home="Pike's Landing, Louisiana", stable="The Pike Family",
         intro="", escort="Nolan Pike", interferes=0,
         stats=(6, 6, 7, 6), record=(7, 8), align=0, push=50, weight="238", height="6'2\"",
         style="brawler", finishers=["Lariat", "Half Crab"]),
    dict(name="Tomasz Wren", home="Milltown, Wisconsin", stable="",
         intro="Tomasz Wren bows to all four sides of the ring before stepping through "
               "the ropes.",
         stats=(6, 6, 6, 6), record=(5, 9), align=0, push=40, weight="220", height="6'0\"",
         style="tech", finishers=["Double Underhook Facebuster", "Crossface", "Dragon Sleeper"]),
    dict(name="Kodiak;Kodiak Jones;The Mountain", home="the Yukon Territory", stable="",
         intro="The arena goes dark and the ring shudders as Kodiak stomps down the aisle.",
         stats=(10, 2, 9, 6), record=(26, 4), align=1, push=85, weight="365", height="6'10\"",
         style="power", finishers=["Lighthouse Drop", "Chokebomb", "Cobra Clutch"]),
    dict(name="Ansel Crane", home="Grey Harbor, Oregon", stable="",
         intro="", stats=(6, 6, 7, 5), record=(16, 10), align=1, push=62, weight="226",
         height="6'1\"", style="tech", finishers=["Quarry Breaker", "Lantern Lock"]),
    dict(name="Lark Delaney", home="Skyview, Colorado", stable="",
         intro="Lark Delaney climbs the light rig above the entrance and waves to the "
               "upper deck.",
         stats=(4, 9, 5, 7), record=(12, 12), align=1, push=58, weight="180", height="5'8\"",
         style="flyer", finishers=["Top Rope Moonsault", "Guillotine Choke"]),
    dict(name="Boone Hatcher", home="Coal Hollow, West Virginia", stable="",
         intro="", stats=(8, 4, 8, 5), record=(10, 15), align=1, push=42, weight="280",
         height="6'3\"", style="brawler", finishers=["Pit Boss Lariat", "Half Crab"]),
    dict(name="Victor Sable;The Baron", home="Monte Verro", stable="",
         intro="Trumpets sound and Victor Sable strides out in a velvet cape, a title belt "
               "over each shoulder of his valet.",
         stats=(7, 6, 7, 8), record=(29, 11), align=2, push=90, weight="242",
         height="6'2\"", style="cheat", finishers=["Sundown Driver", "Stepover Toehold Facelock"],
         titles=["Tidewater Television"]),
    dict(name="Lucian Drake;The Deacon", home="the Black Marsh", stable="The Undertow",
         intro="Church bells toll in the dark and Lucian Drake walks to the ring behind "
               "a single lantern.",
         escort="Gideon Crowe", interferes=1,
         stats=(8, 5, 8, 8), record=(33, 9), align=2, push=92, weight="270", height="6'5\"",
         style="cheat", finishers=["Cathedral Driver", "Widow's Veil"]),
    dict(name="Silas Vane", home="the Black Marsh", stable="The Undertow",
         intro="", stats=(7, 5, 7, 5), record=(15, 12), align=2, push=60, weight="248",
         height="6'3\"", style="cheat", finishers=["Tombfall Driver", "Gravedigger Clutch"]),
    dict(name="Gideon Crowe", home="the Black Marsh", stable="The Undertow",
         intro="", stats=(8, 4, 7, 5), record=(14, 13), align=2, push=58, weight="262",
         height="6'4\"", style="power", finishers=["Gallows Pole", "Night Terror"]),
    dict(name="Rex Dalton;The Wrecker", home="Scrapyard Lane, Detroit", stable="",
         intro="", stats=(8, 4, 8, 6), record=(17, 14), align=2, push=55, weight="290",
         height="6'4\"", style="brawler", finishers=["Wrecking Ball", "Copper Cross"]),
    dict(name="Chaz Worthington III;Chaz", home="Gilded Point, Connecticut",
         stable="Worthington Holdings",
         intro="Chaz Worthington III arrives in a golf cart, tossing play money at the "
               "booing crowd.",
         escort="Miles Ashby", interferes=1,
         stats=(5, 6, 6, 8), record=(13, 16), align=2, push=64, weight="215",
         height="6'0\"", style="cheat", finishers=["Hollow Point", "Sleeper Hold"]),
    dict(name="Miles Ashby;The Valet", home="Gilded Point, Connecticut",
         stable="Worthington Holdings", intro="", stats=(5, 6, 6, 4), record=(3, 20),
         align=2, push=25, weight="205", height="5'11\"", style="cheat",
         finishers=["Spinning Piledriver", "Sleeper Hold"]),
    dict(name="Tank Voss", home="Fort Granite", stable="",
         intro="", stats=(9, 3, 9, 4), record=(19, 12), align=2, push=66, weight="320",
         height="6'6\"", style="power", finishers=["Foundry Bomb", "Rear Naked Choke"]),
    dict(name="Ricky Fontaine;Slick Ricky", home="Vegas Strip", stable="",
         intro="Ricky Fontaine struts out in a gold lame jacket, checking his hair in a "
               "hand mirror.",
         escort="Tank Voss", interferes=1,
         stats=(5, 7, 6, 7), record=(16, 15), align=2, push=60, weight="212",
         height="5'11\"", style="cheat", finishers=["Anvil Drop", "Temple Vise"]),
    dict(name="Magnus Thorne", home="Nordvik Fjord", stable="",
         intro="", escort="Dr. Emil Kranz", interferes=1,
         stats=(9, 4, 8, 6), record=(24, 8), align=2, push=82, weight="310", height="6'7\"",
         style="power", finishers=["Sitout Powerbomb", "Midnight Meridian", "Stretch Muffler"]),
    dict(name="Nico Valance", home="Riverside Heights", stable="",
         intro="", stats=(4, 8, 6, 6), record=(10, 13), align=2, push=48, weight="190",
         height="5'10\"", style="flyer", finishers=["Thunder Ledger", "Heel Hook"]),
    dict(name="Dr. Emil Kranz;The Doctor", home="Vienna Falls", stable="",
         intro="Dr. Emil Kranz walks out snapping on a pair of surgical gloves.",
         stats=(6, 5, 6, 7), record=(21, 17), align=2, push=63, weight="225",
         height="6'0\"", style="tech", finishers=["Penitentiary Lock", "Heel Hook", "Superplex"]),
]

# name; finisher text; escort; interferes; introduction; members; titles; wins; losses
TEAMS = [
    dict(name="The Pike Brothers", finisher="Pike Family Reunion",
         intro="The Pike Brothers charge down the aisle slapping hands with every fan in reach.",
         members=["Nolan Pike", "Wade Pike"], record=(12, 5)),
    dict(name="The Undertow", finisher="Low Tide", escort="Lucian Drake", interferes=1,
         intro="The lights turn a deep sea green as The Undertow rise through the fog, "
               "Lucian Drake leading the way.",
         members=["Silas Vane", "Gideon Crowe"], titles=["Tidewater Tag Team"],
         record=(18, 4)),
    dict(name="Worthington Holdings", finisher="Hostile Takeover",
         intro="", members=["Chaz Worthington III", "Miles Ashby"], record=(6, 9)),
    dict(name="Harbor Patrol", finisher="Dockside Delivery",
         intro="Sirens wail as Harbor Patrol storm the ring together.",
         members=["Rook Callahan", "Danny Quill", "Cole Ransom"], record=(9, 3)),
    dict(name="Skyline Express", finisher="Sky High Double Splash",
         intro="", members=["Mateo Sol", "Lark Delaney"], record=(7, 6)),
    dict(name="Iron Freight", finisher="Freight Train Powerbomb",
         intro="", members=["Magnus Thorne", "Tank Voss"], record=(10, 7)),
    dict(name="The Backroads", finisher="Hayride Slam",
         intro="The Backroads rumble out on a tractor to a chorus of banjos.",
         members=["Boone Hatcher", "Hollis Granger"], record=(5, 8)),
    dict(name="The Malpractice Suit", finisher="Second Opinion",
         intro="", members=["Dr. Emil Kranz", "Ricky Fontaine"], record=(4, 6)),
]

TITLES = [("Tidewater Heavyweight", 0), ("Tidewater Television", 0),
          ("Lighthouse Cruiserweight", 0), ("Tidewater Tag Team", 1),
          ("Riverfront Tag Team", 1)]

COMMENTATORS = [("Ambrose Finch", 1, "default.qcm"), ("Rusty Calhoun", 0, "face.qcm"),
                ("Vic Lazenby", 2, "heel.qcm"), ("Walt Duggan", 1, "veteran.qcm")]

REFEREES = [("Gus Tremblay", 5, 6), ("Hank Mulroney", 7, 4), ("Pete Sandoval", 4, 8)]

# What a style favours and shuns among the moves of a bucket.
STYLE_WEIGHTS = {
    "flyer": {"H": 6, "L": 0.3, "I": 0.0},
    "power": {"H": 0.2, "L": 5, "I": 0.0},
    "tech": {"H": 0.5, "L": 2, "I": 0.0},
    "brawler": {"H": 0.5, "L": 1, "I": 0.3},
    "cheat": {"H": 0.5, "L": 1, "I": 5},
}


def key(name):
    return name.lower()


def first_name(w):
    return w["name"].split(";")[0]


def choose_moves(w, library):
    rng = random.Random(first_name(w))
    weights = STYLE_WEIGHTS[w["style"]]
    heel = w["align"] == 2
    chosen = []
    for (mtype, ab, rb), count in QUOTAS.items():
        pool = [m for m in library.values()
                if m.type == mtype and m.standing[0] == ab and m.standing[2] == rb]
        scored = []
        for m in pool:
            weight = 1.0
            if m.high_risk:
                weight *= weights["H"]
            if m.lift:
                weight *= weights["L"] if w["stats"][0] >= 5 else 0.1
            if m.illegal:
                weight *= weights["I"] if heel else 0.0
            if weight > 0:
                scored.append((m, weight))
        for _ in range(min(count, len(scored))):
            total = sum(s for _, s in scored)
            r = rng.uniform(0, total)
            for i, (m, s) in enumerate(scored):
                r -= s
                if r <= 0 or i == len(scored) - 1:
                    chosen.append(m)
                    del scored[i]
                    break
    for f in w["finishers"]:
        chosen.append(library[f])
    return chosen


def wrestler_block(w, library):
    lines = ["|".join([w["name"], w["home"], w["stable"], w["intro"],
                       w.get("escort", "None")])]
    s, sp, v, c = w["stats"]
    wins, losses = w["record"]
    lines.append(" ".join(str(x) for x in (w.get("interferes", 0), s, sp, v, c, wins, losses,
                                           w["align"], w["push"])))
    lines.append(w["weight"])
    lines.append(w["height"])
    moves = choose_moves(w, library)
    lines.append(str(len(moves)))
    for m in moves:
        lines += m.block()
    titles = w.get("titles", []) + [""] * (10 - len(w.get("titles", [])))
    lines.append("".join(t + "|" for t in titles))
    return lines


def team_block(t):
    lines = ["|".join([t["name"], t["finisher"], t["intro"], t.get("escort", "None")])]
    wins, losses = t["record"]
    lines.append(f"{wins} {losses} {t.get('interferes', 0)}")
    members = t["members"] + [""] * (100 - len(t["members"]))
    lines.append("".join(m + "|" for m in members))
    titles = t.get("titles", []) + [""] * (10 - len(t.get("titles", [])))
    lines.append("".join(x + "|" for x in titles))
    return lines


def check(library, banks):
    names = {first_name(w) for w in WRESTLERS}
    if len(names) != len(WRESTLERS):
        raise ValueError("two wrestlers share a first name")
    title_names = {t for t, _ in TITLES}
    for w in WRESTLERS:
        for f in w["finishers"]:
            if f not in library or library[f].type not in (4, 5):
                raise ValueError(f"{first_name(w)}: {f!r} is no finisher of the library")
        if {library[f].type for f in w["finishers"]} != {4, 5}:
            raise ValueError(f"{first_name(w)}: needs a knock-out and a submission finisher")
        if w.get("escort", "None") not in names | {"None"}:
            raise ValueError(f"{first_name(w)}: no escort {w['escort']!r}")
        for t in w.get("titles", []):
            if t not in title_names:
                raise ValueError(f"{first_name(w)}: no title {t!r}")
        for field, width in (("name", 298), ("home", 68), ("stable", 68), ("intro", 298)):
            if len(w[field].encode()) > width or "|" in w[field]:
                raise ValueError(f"{first_name(w)}: {field} too wide")
    for t in TEAMS:
        for m in t["members"]:
            if m not in names:
                raise ValueError(f"{t['name']}: no member {m!r}")
        if len(t["intro"].encode()) > 298 or len(t["finisher"].encode()) > 98:
            raise ValueError(f"{t['name']}: a field too wide")
    for _, _, bank in COMMENTATORS:
        if banks and bank not in banks:
            raise ValueError(f"no commentary bank {bank}")


def build(library, banks):
    check(library, banks)
    lines = [FED_NAME, OWNER, WEBSITE, "black", "white",
             f"{len(WRESTLERS)} {len(TEAMS)} {len(TITLES)} {len(COMMENTATORS)} {len(REFEREES)}"
             " 1 1 10 1 0"]
    # The program writes every list sorted by name; so does this file.
    for w in sorted(WRESTLERS, key=lambda w: key(w["name"])):
        lines += wrestler_block(w, library)
    for t in sorted(TEAMS, key=lambda t: key(t["name"])):
        lines += team_block(t)
    for name, team in sorted(TITLES, key=lambda t: key(t[0])):
        lines += [name, str(team)]
    for name, align, bank in sorted(COMMENTATORS, key=lambda c: key(c[0])):
        lines += [name, str(align), bank]
    for name, speed, stringency in sorted(REFEREES, key=lambda r: key(r[0])):
        lines += [name, f"{speed} {stringency}"]
    return lines

"""The gimmicks of the default program directory.

Each gimmick: a name (the announcer says "This match is a <name>"), the twelve tuning
parameters in file order (CALLMOVE TRYPIN RECSTAND ADVANTAGE TRYSUB CHANGEPOS STAYOUT WEAPON
RANDOM DOTAG COUNTOUT STRENGTH), the locations with their flags and the transitions that
leave them, and the weapons.

Location flags: pin, sub, wins (ATT wins if here), nofight, countout, weapons, tag, dq.
Transition texts know only #ATT# and #REC#; the writer puts a blank after each name, so a
placeholder always runs straight into the next word ("#ATT#throws #REC#into ...").
Weapon uses: swing, choke, whip, throwAt, cut, bleeding, slammedOn, shoots, thrownInto,
willBreak; "at" names the one location where the weapon lies (absent: everywhere).
"""

RING = "the ring"
FLOOR = "the arena floor"

STANDARD = {
    "name": "Standard Match",
    "params": [3, 3, 4, 2, 4, 5, 5, 4, 4, 3, 10, 7],
    "locations": [
        {"name": RING, "floor": "canvas", "flags": ["pin", "sub", "tag", "dq"],
         "to": {FLOOR: [
             "#ATT#sends #REC#tumbling over the top rope to the floor.",
             "#ATT#rolls #REC#out under the bottom rope and follows him out.",
             "#ATT#and #REC#spill through the ropes and crash to the floor.",
         ]}},
        {"name": FLOOR, "floor": "concrete floor", "flags": ["countout", "weapons"],
         "to": {
             RING: [
                 "#ATT#rolls #REC#back under the bottom rope and slides in after him.",
                 "#ATT#throws #REC#back into the ring.",
                 "#ATT#shoves #REC#back between the ropes and climbs in behind him.",
             ],
             "the crowd": [
                 "#ATT#drags #REC#over the barricade and into the crowd.",
                 "#ATT#whips #REC#into the guard rail and they tumble over into the front row.",
                 "#ATT#and #REC#brawl over the barricade as the fans scatter.",
             ]}},
        {"name": "the crowd", "floor": "concrete steps", "flags": ["countout", "weapons"],
         "to": {
             FLOOR: [
                 "#ATT#drags #REC#back over the barricade to ringside.",
                 "#ATT#chases #REC#back down the steps to ringside.",
                 "#ATT#and #REC#fight their way back down to ringside.",
             ],
             RING: [
                 "#ATT#hauls #REC#over the barricade and rolls him back into the ring.",
                 "#ATT#drives #REC#back to ringside and throws him under the bottom rope.",
                 "#ATT#and #REC#stagger out of the crowd and back into the ring.",
             ]}},
    ],
    "weapons": [
        {"name": "a steel chair", "uses": ["swing", "slammedOn"]},
        {"name": "the ring steps", "uses": ["thrownInto", "slammedOn"], "at": FLOOR},
        {"name": "the ring bell", "uses": ["swing"], "at": FLOOR},
        {"name": "the announce table", "uses": ["thrownInto", "slammedOn", "willBreak"],
         "at": FLOOR},
        {"name": "a camera cable", "uses": ["choke", "whip"], "at": FLOOR},
        {"name": "the ring post", "uses": ["thrownInto"], "at": FLOOR},
        {"name": "a fan's drink", "uses": ["throwAt"], "at": "the crowd"},
        {"name": "a cardboard sign", "uses": ["swing", "willBreak"], "at": "the crowd"},
    ],
}

BATTLE_ROYAL = {
    "name": "Over the Top Rope",
    "params": [3, 3, 4, 2, 4, 4, 5, 3, 4, 3, 10, 5],
    "locations": [
        {"name": RING, "floor": "canvas", "flags": [],
         "to": {
             "the ring apron": [
                 "#ATT#backs #REC#into the ropes and forces him out onto the apron.",
                 "#ATT#tries to heave #REC#over the top, but he lands on the apron and hangs on.",
                 "#ATT#and #REC#tumble through the ropes and teeter on the apron.",
             ],
             FLOOR: [
                 "#ATT#heaves #REC#over the top rope and down to the floor!",
                 "#ATT#backdrops #REC#clean over the top rope to the floor!",
                 "#ATT#clotheslines #REC#over the top rope and out of the match!",
             ]}},
        {"name": "the ring apron", "floor": "apron", "flags": [],
         "to": {
             RING: [
                 "#ATT#drags #REC#back through the ropes and into the ring.",
                 "#ATT#climbs back in over the top and pulls #REC#in with him.",
                 "#ATT#and #REC#slip back between the ropes.",
             ],
             FLOOR: [
                 "#ATT#knocks #REC#off the apron and down to the floor!",
                 "#ATT#kicks #REC#square in the chest and he crashes off the apron to the floor!",
                 "#ATT#shoves #REC#off the apron and out of the battle royal!",
             ]}},
        {"name": FLOOR, "floor": "concrete floor", "flags": ["wins", "nofight"]},
    ],
}

STEEL_CAGE = {
    "name": "Steel Cage Match",
    "params": [3, 3, 4, 2, 4, 4, 5, 4, 3, 3, 10, 8],
    "locations": [
        {"name": RING, "floor": "canvas", "flags": ["pin", "sub", "weapons", "tag"],
         "to": {
             "the top of the cage": [
                 "#ATT#and #REC#climb the cage and trade punches at the very top.",
                 "#ATT#scales the cage wall with #REC#clawing up the steel behind him.",
                 "#ATT#climbs toward the top of the cage and #REC#follows him up.",
             ],
             "the outside of the cage": [
                 "#ATT#crawls out through the cage door and drops to the floor to escape!",
                 "#ATT#kicks the cage door into the face of #REC#and tumbles out to freedom!",
                 "#ATT#leaves #REC#in a heap and slips out through the cage door!",
             ]}},
        {"name": "the top of the cage", "floor": "steel mesh", "flags": [],
         "to": {
             RING: [
                 "#ATT#knocks #REC#off the top of the cage and down to the canvas below!",
                 "#ATT#superplexes #REC#off the top of the cage and the ring shakes!",
                 "#ATT#and #REC#climb back down into the ring.",
             ],
             "the outside of the cage": [
                 "#ATT#climbs down the outside of the cage and his boots hit the floor!",
                 "#ATT#leaps from the top of the cage to the floor below to escape!",
                 "#ATT#kicks #REC#back inside and climbs down the outside of the cage!",
             ]}},
        {"name": "the outside of the cage", "floor": "concrete floor",
         "flags": ["wins", "nofight"]},
    ],
    "weapons": [
        {"name": "the steel cage wall", "uses": ["thrownInto", "slammedOn", "bleeding"],
         "at": RING},
        {"name": "the cage door", "uses": ["thrownInto", "swing"], "at": RING},
    ],
}

STREET_FIGHT = {
    "name": "Street Fight",
    "params": [3, 3, 4, 2, 4, 3, 5, 2, 3, 3, 10, 8],
    "locations": [
        {"name": RING, "floor": "canvas", "flags": ["pin", "sub", "weapons", "tag"],
         "to": {FLOOR: [
             "#ATT#clotheslines #REC#over the top rope and dives out after him.",
             "#ATT#and #REC#roll out to the floor, still swinging.",
             "#ATT#throws #REC#through the ropes to the floor.",
         ]}},
        {"name": FLOOR, "floor": "concrete floor", "flags": ["weapons"],
         "to": {
             RING: [
                 "#ATT#rolls #REC#back into the ring.",
                 "#ATT#slams #REC#face-first on the apron and shoves him back inside.",
                 "#ATT#and #REC#climb back through the ropes, trading blows.",
             ],
             "the entrance ramp": [
                 "#ATT#drags #REC#up the aisle toward the entrance ramp.",
                 "#ATT#and #REC#brawl all the way up the aisle to the ramp.",
                 "#ATT#chases #REC#up the aisle and catches him on the ramp.",
             ],
             "the crowd": [
                 "#ATT#shoves #REC#over the barricade into the crowd.",
                 "#ATT#and #REC#fight over the guard rail and into the seats.",
                 "#ATT#launches #REC#over the barricade and jumps in after him.",
             ]}},
        {"name": "the entrance ramp", "floor": "steel ramp", "flags": ["weapons"],
         "to": {
             FLOOR: [
                 "#ATT#rolls #REC#back down the ramp toward the ring.",
                 "#ATT#and #REC#stumble back down the aisle to ringside.",
                 "#ATT#drags #REC#by the hair back down to ringside.",
             ],
             "the backstage hallway": [
                 "#ATT#drags #REC#through the curtain and into the back.",
                 "#ATT#and #REC#crash through the curtain and disappear backstage.",
                 "#ATT#whips #REC#through the entrance curtain and follows him into the back.",
             ]}},
        {"name": "the crowd", "floor": "bleachers", "flags": ["weapons"],
         "to": {FLOOR: [
             "#ATT#throws #REC#back over the barricade to ringside.",
             "#ATT#and #REC#fight their way back to ringside.",
             "#ATT#dives off the barricade onto #REC#and they land at ringside.",
         ]}},
        {"name": "the backstage hallway", "floor": "concrete floor", "flags": ["weapons"],
         "to": {"the entrance ramp": [
             "#ATT#drags #REC#back out through the curtain onto the ramp.",
             "#ATT#and #REC#burst back through the curtain onto the ramp.",
             "#ATT#throws #REC#through the curtain and back onto the ramp.",
         ]}},
    ],
    "weapons": [
        {"name": "a steel chair", "uses": ["swing", "slammedOn"]},
        {"name": "a kendo stick", "uses": ["swing", "whip", "choke", "willBreak"]},
        {"name": "a trash can", "uses": ["swing", "thrownInto", "throwAt"]},
        {"name": "a folding table", "uses": ["slammedOn", "thrownInto", "willBreak"]},
        {"name": "a barbed wire bat", "uses": ["swing", "bleeding"], "at": RING},
        {"name": "a steel chain", "uses": ["whip", "choke"], "at": FLOOR},
        {"name": "the ring steps", "uses": ["thrownInto", "slammedOn"], "at": FLOOR},
        {"name": "a fire extinguisher", "uses": ["shoots", "swing"],
         "at": "the backstage hallway"},
        {"name": "a road case", "uses": ["thrownInto", "slammedOn"],
         "at": "the backstage hallway"},
        {"name": "a baking tray", "uses": ["swing"], "at": "the crowd"},
    ],
}

ANYWHERE = {
    "name": "Falls Count Anywhere Match",
    "params": [3, 2, 4, 2, 4, 2, 5, 3, 3, 3, 10, 7],
    "locations": [
        {"name": RING, "floor": "canvas", "flags": ["pin", "sub", "tag"],
         "to": {FLOOR: [
             "#ATT#sends #REC#over the top rope and the fight spills to the floor.",
             "#ATT#and #REC#tumble through the ropes to the floor.",
             "#ATT#baseball slides into #REC#and knocks him to the floor.",
         ]}},
        {"name": FLOOR, "floor": "concrete floor", "flags": ["pin", "weapons"],
         "to": {
             RING: [
                 "#ATT#rolls #REC#back into the ring.",
                 "#ATT#and #REC#climb back through the ropes.",
                 "#ATT#throws #REC#back under the bottom rope.",
             ],
             "the crowd": [
                 "#ATT#drags #REC#over the barricade and into the crowd.",
                 "#ATT#and #REC#fight into the stands as the fans scramble clear.",
                 "#ATT#whips #REC#over the guard rail into the front row.",
             ],
             "the backstage hallway": [
                 "#ATT#drags #REC#up the aisle and through the curtain.",
                 "#ATT#and #REC#brawl up the ramp and into the back.",
                 "#ATT#chases #REC#up the aisle and into the backstage area.",
             ]}},
        {"name": "the crowd", "floor": "bleachers", "flags": ["pin", "weapons"],
         "to": {
             FLOOR: [
                 "#ATT#throws #REC#back over the barricade to ringside.",
                 "#ATT#and #REC#tumble down the steps to ringside.",
                 "#ATT#drags #REC#back to ringside by his hair.",
             ],
             "the concession stand": [
                 "#ATT#drags #REC#up the stairs and out to the concession stand.",
                 "#ATT#and #REC#brawl up the aisle and out to the concourse.",
                 "#ATT#chases #REC#through the concourse to the concession stand.",
             ]}},
        {"name": "the concession stand", "floor": "tile floor", "flags": ["pin", "weapons"],
         "to": {
             "the crowd": [
                 "#ATT#hauls #REC#back through the tunnel into the seats.",
                 "#ATT#and #REC#stagger back into the arena bowl.",
                 "#ATT#shoves #REC#back down the stairs into the crowd.",
             ],
             "the backstage hallway": [
                 "#ATT#drags #REC#through a service door into the backstage hallway.",
                 "#ATT#and #REC#crash through a door marked staff only.",
                 "#ATT#shoves #REC#through the kitchen doors and into the back.",
             ]}},
        {"name": "the backstage hallway", "floor": "concrete floor", "flags": ["pin", "weapons"],
         "to": {
             FLOOR: [
                 "#ATT#drags #REC#back out through the curtain and down to ringside.",
                 "#ATT#and #REC#stumble back down the ramp to ringside.",
                 "#ATT#throws #REC#through the curtain and down the ramp.",
             ],
             "the parking lot": [
                 "#ATT#kicks open the loading dock door and drags #REC#out into the parking lot.",
                 "#ATT#and #REC#crash through the fire exit into the parking lot.",
                 "#ATT#chases #REC#out the loading dock into the night air.",
             ]}},
        {"name": "the parking lot", "floor": "asphalt", "flags": ["pin", "weapons"],
         "to": {"the backstage hallway": [
             "#ATT#drags #REC#back inside through the loading dock.",
             "#ATT#and #REC#stagger back into the building.",
             "#ATT#throws #REC#back through the fire exit.",
         ]}},
    ],
    "weapons": [
        {"name": "a steel chair", "uses": ["swing", "slammedOn"]},
        {"name": "a trash can", "uses": ["swing", "thrownInto"]},
        {"name": "the guard rail", "uses": ["thrownInto"], "at": FLOOR},
        {"name": "a tray of nachos", "uses": ["throwAt", "swing"], "at": "the concession stand"},
        {"name": "the popcorn machine", "uses": ["thrownInto", "willBreak"],
         "at": "the concession stand"},
        {"name": "a road case", "uses": ["thrownInto", "slammedOn"],
         "at": "the backstage hallway"},
        {"name": "a fire extinguisher", "uses": ["shoots", "swing"],
         "at": "the backstage hallway"},
        {"name": "the hood of a car", "uses": ["slammedOn", "thrownInto"],
         "at": "the parking lot"},
        {"name": "a car antenna", "uses": ["whip", "cut", "bleeding", "willBreak"],
         "at": "the parking lot"},
        {"name": "a folding table", "uses": ["slammedOn", "willBreak"], "at": "the crowd"},
    ],
}

SUBMISSION = {
    "name": "Submission Match",
    "params": [3, 3, 4, 2, 2, 5, 5, 3, 3, 3, 10, 8],
    "locations": [
        {"name": RING, "floor": "canvas", "flags": ["sub", "tag", "dq"],
         "to": {FLOOR: [
             "#ATT#drags #REC#under the bottom rope and out to the floor.",
             "#ATT#and #REC#roll out to the floor, locked together.",
             "#ATT#kicks #REC#through the ropes and follows him out.",
         ]}},
        {"name": FLOOR, "floor": "concrete floor", "flags": [],
         "to": {RING: [
             "#ATT#rolls #REC#back into the ring, where a hold can end it.",
             "#ATT#throws #REC#back inside and slides in after him.",
             "#ATT#and #REC#scramble back into the ring.",
         ]}},
    ],
}

LADDER = {
    "name": "Ladder Match",
    "params": [3, 3, 4, 2, 4, 3, 5, 3, 3, 3, 10, 7],
    "locations": [
        {"name": RING, "floor": "canvas", "flags": ["weapons", "tag"],
         "to": {
             FLOOR: [
                 "#ATT#dumps #REC#over the top rope to the floor.",
                 "#ATT#and #REC#spill out to the floor.",
                 "#ATT#dives through the ropes onto #REC#and they crash to the floor.",
             ],
             "the top of the ladder": [
                 "#ATT#sets up the ladder and starts to climb, but #REC#follows him up.",
                 "#ATT#and #REC#climb opposite sides of the ladder and trade blows at the top.",
                 "#ATT#scrambles up the ladder with #REC#right behind him.",
             ]}},
        {"name": FLOOR, "floor": "concrete floor", "flags": ["weapons"],
         "to": {RING: [
             "#ATT#rolls #REC#back into the ring.",
             "#ATT#and #REC#climb back into the ring.",
             "#ATT#slides #REC#back inside and grabs a ladder from under the ring.",
         ]}},
        {"name": "the top of the ladder", "floor": "ladder rungs", "flags": [],
         "to": {
             RING: [
                 "#ATT#knocks #REC#off the ladder and he crashes to the canvas!",
                 "#ATT#suplexes #REC#off the ladder and both men crash down!",
                 "#ATT#and #REC#tip the ladder over and crash to the canvas.",
             ],
             "the hanging prize": [
                 "#ATT#shoves #REC#off the ladder, reaches up and pulls down the prize!",
                 "#ATT#knocks #REC#to the canvas and unhooks the prize from above the ring!",
                 "#ATT#fights off #REC#and tears the prize down from its hook!",
             ]}},
        {"name": "the hanging prize", "floor": "ladder rungs", "flags": ["wins", "nofight"]},
    ],
    "weapons": [
        {"name": "a ladder", "uses": ["swing", "slammedOn", "thrownInto"]},
        {"name": "a steel chair", "uses": ["swing"]},
        {"name": "a folding table", "uses": ["slammedOn", "willBreak"], "at": FLOOR},
        {"name": "the ring steps", "uses": ["thrownInto"], "at": FLOOR},
    ],
}

GIMMICKS = {
    "standard.q3g": STANDARD,
    "Battle Royal.q3g": BATTLE_ROYAL,
    "Steel Cage.q3g": STEEL_CAGE,
    "Street Fight.q3g": STREET_FIGHT,
    "Falls Count Anywhere.q3g": ANYWHERE,
    "Submission Match.q3g": SUBMISSION,
    "Ladder Match.q3g": LADDER,
}

/*
 * Builds a wrestler from four fixed text tables and a run of draws on the caller's generator. The
 * same generator state gives the same wrestler, so the tables' order and the order and ranges of
 * the draws are all part of the result.
 */
#include "roster/RandomWrestler.h"

#include "roster/Random.h"

#include <string>

namespace qorv {

// The sizes come from the header and must change with the tables: a surplus entry does not
// compile, while a missing one leaves a null pointer that a draw could pick.
const char* const kRandomFirstName[kRandomFirstNames] = {
    "Ansel", "Brock",  "Cade",    "Dorian",  "Emmett", "Flint", "Garrick", "Hale",
    "Ivo",   "Jessup", "Kellan",  "Lonnie",  "Mace",   "Niles", "Otto",    "Pruitt",
    "Quill", "Rafe",   "Stellan", "Thane",   "Ulric",  "Vance", "Wendell", "Xander",
    "Yates", "Zeke",   "Boone",   "Crispin", "Dusty"};

const char* const kRandomNickname[kRandomNicknames] = {
    "The Anvil",   "Hurricane",   "Iron Lung",   "The Lighthouse", "Mad Dog",     "The Prophet",
    "Quicksilver", "Rattlesnake", "The Surgeon", "Thunderclap",    "Undertow",    "Wildfire",
    "The Wrecker", "Boxcar",      "Cannonball",  "The Deacon",     "Gravedigger", "Hammerhead",
    "Jackknife",   "Nightshift",  "Riptide"};

const char* const kRandomSurname[kRandomSurnames] = {
    "Ashdown", "Blackwood", "Calloway", "Drummond",  "Easterly", "Fairweather",
    "Greaves", "Holloway",  "Ironside", "Kettering", "Lockhart", "Marchetti",
    "Northam", "Pendleton", "Redfern",  "Stroud"};

const char* const kRandomHometown[kRandomHometowns] = {
    "Russian",     "Canadian",   "United States of America",
    "New England", "California", "Miami",
    "Germany",     "Mexico",     "South America",
    "Australia",   "England",    "Great Britian"};

std::unique_ptr<CWrestler> GenerateRandomWrestler(CRandom& random) {
    // Each draw has its own statement because the operands of + have no fixed evaluation order;
    // drawn inside the name expression, the parts could vary between compilers.
    const int f = random.Draw(kRandomFirstNames);
    const int k = random.Draw(kRandomNicknames);
    const int s = random.Draw(kRandomSurnames);
    auto wrestler = std::make_unique<CWrestler>();
    wrestler->m_name =
        std::string(kRandomFirstName[f]) + " \"" + kRandomNickname[k] + "\" " + kRandomSurname[s];
    wrestler->m_hometown = kRandomHometown[random.Draw(kRandomHometowns)];
    // Each statistic lands in 5..9.
    wrestler->m_strength = 5 + random.Draw(5);
    wrestler->m_speed = 5 + random.Draw(5);
    wrestler->m_vitality = 5 + random.Draw(5);
    wrestler->m_charisma = 5 + random.Draw(5);
    wrestler->m_alignment = static_cast<EAlignment>(random.Draw(3)); // one of the three sides
    // 150..299: a draw of 75 gives "225".
    wrestler->m_weight = std::to_string(150 + random.Draw(150));
    // Inches are drawn before feet although written after them. Draws of 3 and 1 give 6'3"; the
    // range is 5'0" to 6'11".
    const int inches = random.Draw(12);
    const int feet = 5 + random.Draw(2);
    wrestler->m_height = std::to_string(feet) + "'" + std::to_string(inches) + "\"";
    return wrestler;
}

} // namespace qorv

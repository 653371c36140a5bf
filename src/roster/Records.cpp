#include "roster/Records.h"

#include "roster/BlockText.h"
#include "roster/Bytes.h"
#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

#include <algorithm>

namespace qorv {

namespace {

const char* const kDefaultWeight = "225";
const char* const kDefaultHeight = "6'3\"";

void ReadTitleSlots(CLineReader& in, std::array<std::string, kMaxTitleSlots>& titles) {
    for (auto& slot : titles)
        in.ReadFieldInto(slot, CWrestler::kTitleWidth);
}

void WriteTitleSlots(CLineWriter& out, const std::array<std::string, kMaxTitleSlots>& titles) {
    for (const auto& slot : titles)
        WriteSafeField(out, slot, CWrestler::kTitleWidth);
    out.EndLine();
}

void AddTitleSlot(std::array<std::string, kMaxTitleSlots>& titles, const std::string& title) {
    // The title takes the first empty slot, clipped to the width the file allows. When all ten are
    // taken the list stays as it is.
    for (auto& slot : titles) {
        if (slot.empty()) {
            slot = ClipText(title, CWrestler::kTitleWidth);
            return;
        }
    }
}

// A line with the `blanks` before its text dropped, clipped to `width`; an empty line
// stays empty (no line end is passed over).
std::string ReadLineAfterBlanks(CLineReader& in, const char* blanks, std::size_t width) {
    // The line is read without a limit so that the dropped blanks do not use up part of the width.
    const std::string line = in.ReadLine(std::string::npos);
    // A line of nothing but blanks makes the search return npos, which substr would reject with an
    // exception; the line's size gives an empty text instead.
    const std::size_t start = std::min(line.find_first_not_of(blanks), line.size());
    return ClipText(std::string_view(line).substr(start), width);
}

bool HoldsTitleSlot(const std::array<std::string, kMaxTitleSlots>& titles,
                    const std::string& title) {
    // The comparison is exact, letter case included.
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

} // namespace

// ---- CMove ----

void CMove::Read(CLineReader& in) {
    in.ReadLineInto(m_name, kNameWidth);
    if (m_name.empty())
        m_name = "None";
    for (auto& text : m_texts)
        text = in.ReadLineView();
    in.ReadInts({&m_attackerStandingBefore, &m_attackerStandingAfter, &m_receiverStandingBefore,
                 &m_receiverStandingAfter, &m_lift, &m_damage, &m_type, &m_illegal, &m_highRisk});
    in.DiscardLine();
}

void CMove::Write(CLineWriter& out) const {
    WriteSafeLine(out, m_name, kNameWidth);
    for (const auto& text : m_texts)
        WriteSafeLine(out, text, kTextWidth);
    out.Numbers({m_attackerStandingBefore, m_attackerStandingAfter, m_receiverStandingBefore,
                 m_receiverStandingAfter, m_lift, m_damage, m_type, m_illegal, m_highRisk});
}

// ---- CWrestler ----

CWrestler::CWrestler(const CWrestler& other)
    : m_name(other.m_name), m_displayName(other.m_displayName), m_hometown(other.m_hometown),
      m_stable(other.m_stable), m_ringIntro(other.m_ringIntro), m_escort(other.m_escort),
      m_escortInterferes(other.m_escortInterferes), m_strength(other.m_strength),
      m_speed(other.m_speed), m_vitality(other.m_vitality), m_charisma(other.m_charisma),
      m_wins(other.m_wins), m_losses(other.m_losses), m_alignment(other.m_alignment),
      m_push(other.m_push), m_weight(other.m_weight), m_height(other.m_height),
      m_moveCount(other.m_moveCount), m_titles(other.m_titles), m_standing(other.m_standing),
      m_health(other.m_health), m_energy(other.m_energy), m_movesMarked(other.m_movesMarked) {
    // The wrestler owns its moves, so each one is copied into a new object. An empty slot below
    // the count stays empty at the same index.
    for (int i = 0; i < m_moveCount; ++i)
        if (other.m_moves[i])
            m_moves[i] = std::make_unique<CMove>(*other.m_moves[i]);
}

CWrestler& CWrestler::operator=(const CWrestler& other) {
    if (this == &other)
        return *this;
    // Into the strings and moves already held: a copy made again allocates next to nothing.
    AssignAllButMoves(other);
    // All slots are visited, not only those below the count, so that moves left over from a longer
    // list are freed: assigning 3 moves over 5 resets slots 3 and 4.
    for (int i = 0; i < kMaxMoves; ++i) {
        const CMove* move = i < other.m_moveCount ? other.m_moves[i].get() : nullptr;
        if (!move)
            m_moves[i].reset();
        else if (m_moves[i])
            *m_moves[i] = *move;
        else
            m_moves[i] = std::make_unique<CMove>(*move);
    }
    m_moveCount = other.m_moveCount;
    return *this;
}

namespace {

// An empty text over an empty one is left alone: most title slots are empty, and a
// federation put back after each odds run copies them all.
void AssignText(std::string& to, const std::string& from) {
    if (!to.empty() || !from.empty())
        to = from;
}

} // namespace

void CWrestler::AssignAllButMoves(const CWrestler& other) {
    m_name = other.m_name;
    m_displayName = other.m_displayName;
    m_hometown = other.m_hometown;
    AssignText(m_stable, other.m_stable);
    m_ringIntro = other.m_ringIntro;
    AssignText(m_escort, other.m_escort);
    m_escortInterferes = other.m_escortInterferes;
    m_strength = other.m_strength;
    m_speed = other.m_speed;
    m_vitality = other.m_vitality;
    m_charisma = other.m_charisma;
    m_wins = other.m_wins;
    m_losses = other.m_losses;
    m_alignment = other.m_alignment;
    m_push = other.m_push;
    m_weight = other.m_weight;
    m_height = other.m_height;
    for (std::size_t k = 0; k < m_titles.size(); ++k)
        AssignText(m_titles[k], other.m_titles[k]);
    m_standing = other.m_standing;
    m_health = other.m_health;
    m_energy = other.m_energy;
    m_movesMarked = other.m_movesMarked;
}

void CWrestler::ClearMoves() {
    // The methods here fill slots only below the count, so resetting those frees all the moves.
    for (int i = 0; i < m_moveCount; ++i)
        m_moves[i].reset();
    m_moveCount = 0;
}

bool CWrestler::AppendMove(const CMove& move) {
    if (m_moveCount >= kMaxMoves)
        return false;
    m_moves[m_moveCount++] = std::make_unique<CMove>(move);
    return true;
}

void CWrestler::ShowFirstAlternative() {
    const std::string_view names = m_name;
    const std::string_view pick = ClipView(names.substr(0, names.find(';')), kDisplayNameWidth);
    if (m_displayName != pick)
        m_displayName.assign(pick);
}

void CWrestler::PickAlternative(int index, CRandom& random) {
    const std::string_view names = m_name;
    // The first alternative always exists; the generator is drawn only when the index
    // does not name an alternative. Most names have one alternative: one pass finds that.
    std::size_t firstEnd = names.find(';');
    int k = 0;
    if (index != 0) {
        int count = 1;
        for (std::size_t at = firstEnd; at != std::string_view::npos; at = names.find(';', at + 1))
            ++count;
        k = (index > 0 && index < count) ? index : random.Draw(count);
    }
    std::size_t start = 0;
    std::size_t end = firstEnd;
    for (int i = 0; i < k; ++i) {
        start = end + 1;
        end = names.find(';', start);
    }
    if (end == std::string_view::npos)
        end = names.size();
    // Roster look-ups pick the first alternative of every wrestler they pass: a display
    // name that already holds the pick is left alone.
    const std::string_view pick = ClipView(names.substr(start, end - start), kDisplayNameWidth);
    if (m_displayName != pick)
        m_displayName.assign(pick);
}

std::string CWrestler::FirstName() const {
    // Without a ";" find returns npos, and substr then gives the whole name.
    return m_name.substr(0, m_name.find(';'));
}

void CWrestler::AddTitle(const std::string& title) {
    AddTitleSlot(m_titles, title);
}

bool CWrestler::HoldsTitle(const std::string& title) const {
    return HoldsTitleSlot(m_titles, title);
}

// Counts unused moves that start from both given standings and have the given type; a negative
// type accepts any type. With a finisher type, a used finisher of that type counts as well, while
// with -1 it does not. A move that meets both conditions is counted once.
int CWrestler::CountMoves(int attackerStanding, int receiverStanding, int type) const {
    int count = 0;
    for (int i = 0; i < m_moveCount; ++i) {
        const CMove* move = m_moves[i].get();
        if (!move)
            continue;
        const bool fits = move->m_attackerStandingBefore == attackerStanding &&
                          move->m_receiverStandingBefore == receiverStanding && move->m_used == 0 &&
                          (type < 0 || move->m_type == type);
        // Finishers of the asked kind always count, whatever their standing or use.
        const bool finisher =
            (type == kKnockOutFinisher || type == kSubmissionFinisher) && move->m_type == type;
        if (fits || finisher)
            ++count;
    }
    return count;
}

bool CWrestler::Read(CLineReader& in, std::string* error, EMoveReading moves) {
    ClearMoves();
    in.SkipWhitespace();
    in.ReadFieldInto(m_name, kNameWidth);
    in.ReadFieldInto(m_hometown, kHometownWidth);
    in.ReadFieldInto(m_stable, kStableWidth);
    in.ReadFieldInto(m_ringIntro, kRingIntroWidth);
    in.ReadLineInto(m_escort, kEscortWidth);
    int alignment = static_cast<int>(m_alignment);
    in.ReadInts({&m_escortInterferes, &m_strength, &m_speed, &m_vitality, &m_charisma, &m_wins,
                 &m_losses, &alignment, &m_push});
    m_alignment = static_cast<EAlignment>(alignment);
    in.DiscardLine();
    in.ReadLineInto(m_weight, kWeightWidth);
    if (m_weight.empty() || m_weight == "0")
        m_weight = kDefaultWeight;
    in.ReadLineInto(m_height, kHeightWidth);
    if (m_height.empty())
        m_height = kDefaultHeight;

    in.SkipWhitespace();
    int count = 0;
    in.ReadInt(count);
    in.DiscardLine();
    if (count > kMaxMoves) {
        if (error) {
            const std::string who = FirstName();
            *error = "The file lists " + std::to_string(count) + " moves for " +
                     (who.empty() ? std::string("a wrestler") : who) +
                     "; a wrestler has room for " + std::to_string(kMaxMoves) + ".";
        }
        return false;
    }
    count = CountOrZero(count);
    if (moves == EMoveReading::Passed) {
        // One record read over and over: its strings keep their memory.
        CMove passed;
        for (int i = 0; i < count; ++i)
            passed.Read(in);
    } else {
        for (int i = 0; i < count; ++i) {
            // Not cleared first: every member of a move has an initializer of its own.
            auto move = std::make_unique_for_overwrite<CMove>();
            move->Read(in);
            m_moves[i] = std::move(move);
            m_moveCount = i + 1;
        }
    }

    in.SkipWhitespace();
    ReadTitleSlots(in, m_titles);
    // The titles line ends the block; its line end is consumed so that a block read
    // straight after it (a referee's, which does not skip blank lines) starts in place.
    in.DiscardLine();
    return true;
}

void CWrestler::Write(CLineWriter& out) const {
    WriteSafeField(out, m_name, kNameWidth);
    WriteSafeField(out, m_hometown, kHometownWidth);
    WriteSafeField(out, m_stable, kStableWidth);
    WriteSafeField(out, m_ringIntro, kRingIntroWidth);
    WriteSafeLine(out, m_escort, kEscortWidth);
    // The order must match the list of fields in Read, with the alignment between losses and push.
    out.Numbers({m_escortInterferes, m_strength, m_speed, m_vitality, m_charisma, m_wins, m_losses,
                 static_cast<int>(m_alignment), m_push});
    // The weight is written as the number it begins with ("abc" gives 0).
    out.Line(m_weight.empty() ? std::string(kDefaultWeight)
                              : std::to_string(AtoI(ClipText(m_weight, kWeightWidth))),
             kWeightWidth);
    WriteSafeLine(out, m_height.empty() ? std::string_view(kDefaultHeight) : m_height,
                  kHeightWidth);
    // Empty slots are left out of the number and of the blocks alike. Five slots with one empty
    // give the count 4 and four blocks, so a reader finds as many moves as announced.
    int count = 0;
    for (int i = 0; i < m_moveCount && i < kMaxMoves; ++i)
        if (m_moves[i])
            ++count;
    out.Numbers({count});
    for (int i = 0; i < m_moveCount && i < kMaxMoves; ++i)
        if (m_moves[i])
            m_moves[i]->Write(out);
    WriteTitleSlots(out, m_titles);
}

// ---- CTeam ----

CTeam& CTeam::operator=(const CTeam& other) {
    if (this == &other)
        return *this;
    AssignText(m_name, other.m_name);
    AssignText(m_finisher, other.m_finisher);
    AssignText(m_escort, other.m_escort);
    m_escortInterferes = other.m_escortInterferes;
    AssignText(m_introduction, other.m_introduction);
    m_wins = other.m_wins;
    m_losses = other.m_losses;
    for (std::size_t k = 0; k < m_members.size(); ++k)
        AssignText(m_members[k], other.m_members[k]);
    for (std::size_t k = 0; k < m_titles.size(); ++k)
        AssignText(m_titles[k], other.m_titles[k]);
    m_memberPtrs = other.m_memberPtrs;
    m_memberPtrCount = other.m_memberPtrCount;
    m_activeMember = other.m_activeMember;
    return *this;
}

void CTeam::AddTitle(const std::string& title) {
    AddTitleSlot(m_titles, title);
}

bool CTeam::HoldsTitle(const std::string& title) const {
    return HoldsTitleSlot(m_titles, title);
}

int CTeam::MemberCount() const {
    int count = 0;
    // The bound is tested first, so a full team of 100 ends the loop before a slot past the array
    // is looked at. Members "A", "", "B" count as 1.
    while (count < kMaxMembers && !m_members[count].empty())
        ++count;
    return count;
}

void CTeam::Read(CLineReader& in) {
    in.SkipWhitespace();
    m_name = in.ReadField(kNameWidth);
    m_finisher = in.ReadField(kFinisherWidth);
    m_introduction = in.ReadField(kIntroductionWidth);
    m_escort = in.ReadLine(kEscortWidth);
    in.ReadInt(m_wins);
    in.ReadInt(m_losses);
    in.ReadInt(m_escortInterferes);
    in.SkipWhitespace();
    for (auto& member : m_members)
        in.ReadFieldInto(member, kMemberWidth);
    in.SkipWhitespace();
    ReadTitleSlots(in, m_titles);
    in.SkipWhitespace();
}

void CTeam::Write(CLineWriter& out) const {
    WriteSafeField(out, m_name, kNameWidth);
    WriteSafeField(out, m_finisher, kFinisherWidth);
    WriteSafeField(out, m_introduction, kIntroductionWidth);
    WriteSafeLine(out, m_escort, kEscortWidth);
    // Here the escort mark follows wins and losses, whereas a wrestler's number line begins with
    // it.
    out.Numbers({m_wins, m_losses, m_escortInterferes});
    for (const auto& member : m_members)
        WriteSafeField(out, member, kMemberWidth);
    out.EndLine();
    WriteTitleSlots(out, m_titles);
}

// ---- CTitle, CCommentator, CReferee ----

void CTitle::Read(CLineReader& in) {
    in.SkipWhitespace();
    m_name = in.ReadLine(kNameWidth);
    in.ReadInt(m_isTeamTitle);
    // Moving past the line end and blank lines leaves the reader at the text of the next block.
    in.SkipWhitespace();
}

void CTitle::Write(CLineWriter& out) const {
    WriteSafeLine(out, m_name, kNameWidth);
    out.Numbers({m_isTeamTitle});
}

void CCommentator::Read(CLineReader& in) {
    in.SkipWhitespace();
    m_name = in.ReadLine(kNameWidth);
    int alignment = static_cast<int>(m_alignment);
    in.ReadInt(alignment);
    m_alignment = static_cast<EAlignment>(alignment);
    // Only the rest of the number line is dropped. SkipWhitespace would also pass over an empty
    // file name line and take the next block's first line as the file name.
    in.DiscardLine();
    // Leading blanks of the file name are dropped, but an empty line stays an empty name.
    m_commentaryFile = ReadLineAfterBlanks(in, " \t", kFileWidth);
}

void CCommentator::Write(CLineWriter& out) const {
    WriteSafeLine(out, m_name, kNameWidth);
    out.Numbers({static_cast<int>(m_alignment)});
    WriteSafeLine(out, m_commentaryFile, kFileWidth);
}

void CReferee::Read(CLineReader& in) {
    // Blanks before the name are dropped but an empty line stays an empty name: the block
    // after a commentator's keeps them, one after a referee's loses them, and saving sorts
    // the referees, so a kept blank would not read back where the save puts the name.
    m_name = ReadLineAfterBlanks(in, " \t\r\v\f", kNameWidth);
    in.ReadInt(m_countSpeed);
    in.ReadInt(m_stringency);
    in.SkipWhitespace();
}

void CReferee::Write(CLineWriter& out) const {
    WriteSafeLine(out, m_name, kNameWidth);
    // Count speed comes first, as Read expects.
    out.Numbers({m_countSpeed, m_stringency});
}

} // namespace qorv

#pragma once
// The roster records and their file blocks. Text fields are std::string, a move's texts
// CFixedText; every writer of a field keeps it within the width named beside it (readers
// clip, editors limit).

#include "roster/Bytes.h"
#include "roster/FixedText.h"

#include <array>
#include <memory>
#include <string>

namespace qorv {

class CRandom;

class CLineReader;
class CLineWriter;

inline constexpr int kMaxMoves = 300;
inline constexpr int kMaxTitleSlots = 10;
inline constexpr int kMaxMembers = 100;

// Move types, in the order the move editor lists them.
enum EMoveType {
    kMatchPrepare = 0,
    kWithoutAdvantage = 1,
    kWithAdvantage = 2,
    kCover = 3,
    kKnockOutFinisher = 4,
    kSubmissionFinisher = 5,
};
inline constexpr const char* kMoveTypeNames[6] = {"Match Prepare",      "Without Advantage",
                                                  "With Advantage",     "Cover (Pin)",
                                                  "Knock Out Finisher", "Submission Finisher"};

// A wrestler's or commentator's side; the files keep it as its number.
enum class EAlignment { Face = 0, Neutral = 1, Heel = 2 };
inline constexpr const char* kAlignmentNames[3] = {"Face", "Neutral", "Heel"};
// A file may hold any number there; the editors show one of the three sides, else `fallback`.
inline EAlignment KnownAlignment(EAlignment alignment, EAlignment fallback) {
    switch (alignment) {
    case EAlignment::Face:
    case EAlignment::Neutral:
    case EAlignment::Heel:
        return alignment;
    }
    return fallback;
}

// Every member has an initializer: a move read from a file is made without clearing it.
struct CMove {
    static constexpr std::size_t kNameWidth = 48;
    static constexpr std::size_t kTextWidth = 99;

    std::string m_name;
    // In place: the texts of a federation's moves are tens of thousands.
    std::array<CFixedText<kTextWidth>, 3> m_texts;
    int m_attackerStandingBefore = 0;
    int m_attackerStandingAfter = 0;
    int m_receiverStandingBefore = 0;
    int m_receiverStandingAfter = 0;
    int m_lift = 0;
    int m_illegal = 0;
    int m_highRisk = 0;
    int m_damage = 5;
    int m_type = 0;
    int m_used = 0; // match state
    // The library's link of the original is a std::list here (CMoveLibrary).

    void Read(CLineReader& in);
    void Write(CLineWriter& out) const;
};

// What reading a wrestler keeps of his moves: all of them, or none, for a reader that
// shows only names (list). Passed moves are read all the same, so a damaged file is
// refused alike, at the same line.
enum class EMoveReading { Kept, Passed };

struct CWrestler {
    static constexpr std::size_t kNameWidth = 298;
    static constexpr std::size_t kDisplayNameWidth = 299;
    static constexpr std::size_t kHometownWidth = 68;
    static constexpr std::size_t kStableWidth = 68;
    static constexpr std::size_t kRingIntroWidth = 298;
    static constexpr std::size_t kEscortWidth = 298;
    static constexpr std::size_t kWeightWidth = 5;
    static constexpr std::size_t kHeightWidth = 5;
    static constexpr std::size_t kTitleWidth = 68;

    CWrestler() = default;
    CWrestler(const CWrestler& other);
    CWrestler& operator=(const CWrestler& other);
    CWrestler(CWrestler&&) noexcept = default;
    CWrestler& operator=(CWrestler&&) noexcept = default;

    std::string m_name;
    std::string m_displayName;
    std::string m_hometown;
    std::string m_stable;
    std::string m_ringIntro;
    std::string m_escort;
    int m_escortInterferes = 0;
    int m_strength = 5;
    int m_speed = 5;
    int m_vitality = 5;
    int m_charisma = 5;
    int m_wins = 0;
    int m_losses = 0;
    EAlignment m_alignment = EAlignment::Face;
    int m_push = 50;
    std::string m_weight = "225";
    std::string m_height = "6'3\"";
    std::array<std::unique_ptr<CMove>, kMaxMoves> m_moves;
    int m_moveCount = 0;
    std::array<std::string, kMaxTitleSlots> m_titles;
    int m_standing = 0; // match state
    int m_health = 0;   // match state
    int m_energy = 0;   // match state
    // Match state: a move draw changed a use mark, so putting the federation back after a run
    // (CFederationSnapshot) puts this wrestler's marks back.
    bool m_movesMarked = false;

    // Every field of `other` but the moves and their count.
    void AssignAllButMoves(const CWrestler& other);
    // Destroys the moves; count 0.
    void ClearMoves();
    // Appends a copy of `move`; false when the list is full.
    bool AppendMove(const CMove& move);
    // Sets m_displayName to alternative `index` of m_name; an index that names none draws
    // one from `random`.
    void PickAlternative(int index, CRandom& random);
    // The first alternative, which every name has: nothing is drawn. Inline where the
    // display name of 8 to 16 bytes already is it, as roster look-ups find nearly always.
    void PickFirstAlternative() {
        if (!ShowsFirstAlternative())
            ShowFirstAlternative();
    }
    // The first ";"-separated alternative of m_name (no side effect, no draw).
    std::string FirstName() const;
    // Whether the display name, of 8 to 16 bytes, is the first alternative (the name's start,
    // then ';' or the end, and no ';' in it), seen word by word; false when not known so.
    bool ShowsFirstAlternative() const {
        const std::size_t shown = m_displayName.size();
        return shown >= 8 && shown <= 16 && shown <= kDisplayNameWidth && shown <= m_name.size() &&
               (shown == m_name.size() || m_name[shown] == ';') &&
               SameBytes(m_name.data(), m_displayName.data(), shown) &&
               !HasByte(m_displayName.data(), shown, ';');
    }
    // PickFirstAlternative the long way.
    void ShowFirstAlternative();
    void AddTitle(const std::string& title);
    bool HoldsTitle(const std::string& title) const;
    int CountMoves(int attackerStanding, int receiverStanding, int type) const;

    // Reads a wrestler block. A move count beyond kMaxMoves makes the read fail:
    // false, the record holds no moves, and `error` (when given) names the count and the room.
    bool Read(CLineReader& in, std::string* error = nullptr,
              EMoveReading moves = EMoveReading::Kept);
    void Write(CLineWriter& out) const;
};

struct CTeam {
    static constexpr std::size_t kNameWidth = 68;
    static constexpr std::size_t kFinisherWidth = 98;
    static constexpr std::size_t kEscortWidth = 298;
    static constexpr std::size_t kIntroductionWidth = 298;
    static constexpr std::size_t kMemberWidth = 298;
    static constexpr std::size_t kTitleWidth = 68;

    CTeam() = default;
    CTeam(const CTeam&) = default;
    CTeam(CTeam&&) noexcept = default;
    CTeam& operator=(CTeam&&) noexcept = default;
    // Every field, an empty text over an empty one left alone: a federation put back after
    // each odds run copies every team, and most of a team's hundred member slots are empty.
    CTeam& operator=(const CTeam& other);

    std::string m_name;
    std::string m_finisher;
    std::string m_escort;
    int m_escortInterferes = 0;
    std::string m_introduction;
    int m_wins = 0;
    int m_losses = 0;
    std::array<std::string, kMaxMembers> m_members;
    std::array<std::string, kMaxTitleSlots> m_titles;
    std::array<CWrestler*, kMaxMembers> m_memberPtrs{}; // match state
    int m_memberPtrCount = 0;                           // match state
    int m_activeMember = 0;                             // match state

    void AddTitle(const std::string& title);
    bool HoldsTitle(const std::string& title) const;
    // Number of non-empty member slots before the first empty one.
    int MemberCount() const;

    void Read(CLineReader& in);
    void Write(CLineWriter& out) const;
};

struct CTitle {
    static constexpr std::size_t kNameWidth = 68;
    std::string m_name;
    int m_isTeamTitle = 0;

    void Read(CLineReader& in);
    void Write(CLineWriter& out) const;
};

struct CCommentator {
    static constexpr std::size_t kNameWidth = 68;
    static constexpr std::size_t kFileWidth = 198;
    std::string m_name;
    EAlignment m_alignment = EAlignment::Neutral;
    std::string m_commentaryFile = "default.qcm";

    void Read(CLineReader& in);
    void Write(CLineWriter& out) const;
};

struct CReferee {
    static constexpr std::size_t kNameWidth = 68;
    std::string m_name;
    int m_countSpeed = 5;
    int m_stringency = 5;

    void Read(CLineReader& in);
    void Write(CLineWriter& out) const;
};

} // namespace qorv

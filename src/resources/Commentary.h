#pragma once
// Commentary banks (.qcm), the placeholder expander, and the writers built on them:
// OpenBlock, Say, WriteMoveText, ChooseSpeaker, Commentate, CommentaryExchange.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qorv {

struct CMove;
struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

inline constexpr int kCategoryCount = 26;
inline constexpr int kLinesPerCategory = 20;

// Names under which the commentary editor lists the categories (the last has none).
extern const char* const kCategoryNames[kCategoryCount];

// Commentate events.
enum ECommentEvent {
    kEventLocation = 0,
    kEventMove = 1,
    kEventWin = 2,
    kEventWeapon = 3,
    kEventRandom = 4,
    kEventEliminated = 5,
    kEventEscape = 6,
    kEventNearWin = 7,
    kEventCountOut = 8,
    kEventWeakCover = 9,
    kEventDoubleTeam = 10,
    kEventBlood = 11,
};

class CCommentaryBank {
public:
    static constexpr std::size_t kLineWidth = 98;

    std::array<std::array<std::string, kLinesPerCategory>, kCategoryCount> m_lines;

    // Path formed from the program directory: DIR + "commentary/" + file name.
    static std::string PathFor(const std::string& fileName);
    // Reads the bank; false (bank unchanged) when the file cannot be opened.
    bool Load(const std::string& fileName);
    // Reads from an explicit path.
    bool LoadPath(const std::string& path);
    // Writes the 520 lines through a temporary file; false when it fails.
    bool Save(const std::string& fileName) const;
    bool SavePath(const std::string& path) const;
    bool HasLines(int category) const;
};

// Looks up a placeholder name ("ATT", "REC", ...); nullopt when the writer does not know it.
using PlaceholderLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The one placeholder expander: copies `text` to `out`, replacing every "#NAME#" (a name of
// up to nine characters) by what `lookup` gives; an unknown name gives nothing, a "#" not
// closed within ten characters is dropped. Before each placeholder, `beforeEach` runs (the
// wrestlers redraw their display names).
void ExpandPlaceholders(std::string_view text, const PlaceholderLookup& lookup,
                        const std::function<void()>& beforeEach, std::string& out);

// When no block is open: two line breaks and "[", and the block is open.
void OpenBlock(CReport& report, CMatchContext& context);

void Say(const CMove* move, CCardEntry* match, CMatchContext* context, int category,
         const CCommentaryBank& bank, CReport& report);
void WriteMoveText(const CMove& move, CReport& report, const CFederation& federation,
                   CCardEntry& match, CMatchContext& context);
void ChooseSpeaker(CCardEntry* match, CMatchContext& context);
void Commentate(int event, CCardEntry* match, const CMove* move, CMatchContext& context,
                CReport& report);
void CommentaryExchange(CCardEntry* match, CMatchContext& context, CReport& report);

} // namespace qorv

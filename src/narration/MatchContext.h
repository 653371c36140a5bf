#pragma once
// The state every writer of one card run shares.

#include "resources/CommentaryBank.h"
#include "resources/Gimmick.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace qorv {

struct CReferee;
struct CCommentator;

struct CMatchContext {
    static constexpr std::size_t kReportPathWidth = 259;
    static constexpr std::size_t kEventNameWidth = 48;

    std::string m_reportPath;
    std::string m_eventName;
    bool m_forWeb = true;
    CGimmick m_gimmick;
    CReferee* m_referee = nullptr;
    CCommentator* m_speaker = nullptr;
    CCommentator* m_lastSpeaker = nullptr;
    std::array<CCommentator*, 4> m_commentators{};
    CCommentator* m_announcer = nullptr;
    bool m_includeCommentary = true;
    bool m_blockOpen = false;
    int m_countOutCount = -1;
    // Banks read during this run, by file name: each bank file is read at most once a run.
    std::map<std::string, CCommentaryBank, std::less<>> m_bankCache;
    // Gimmicks read during this run, by path, as CGimmick::Load left them: each gimmick
    // file is read at most once a run. A file that could not be read is not kept.
    std::map<std::string, CGimmick, std::less<>> m_gimmickCache;
    // Title-history lines this run could not write, each as a whole message naming the
    // file, the line and the reason; the run goes on without them.
    std::vector<std::string> m_historyFailures;

    // Number of filled commentator slots.
    int FilledCommentators() const;
};

} // namespace qorv

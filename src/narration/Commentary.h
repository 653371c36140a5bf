#pragma once
// The commentary of a match and the play-by-play sentences built on the banks: OpenBlock,
// Say, WriteMoveText, ChooseSpeaker, Commentate, CommentaryExchange.

#include "narration/MatchContext.h"
#include "resources/CommentaryBank.h"

namespace qorv {

struct CMove;
struct CCardEntry;
class CFederation;
class CReport;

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

// When no block is open: two line breaks and "[", and the block is open. The test is inline:
// the fight asks it at nearly every step.
void OpenNewBlock(CReport& report, CMatchContext& context);
inline void OpenBlock(CReport& report, CMatchContext& context) {
    if (!context.m_blockOpen)
        OpenNewBlock(report, context);
}

void Say(const CMove* move, CCardEntry* match, CMatchContext& context, int category,
         const CCommentaryBank& bank, CReport& report);
void WriteMoveText(const CMove& move, CReport& report, const CFederation& federation,
                   CCardEntry& match, CMatchContext& context);
void ChooseSpeaker(CCardEntry* match, CMatchContext& context);
void Commentate(int event, CCardEntry* match, const CMove* move, CMatchContext& context,
                CReport& report);
void CommentaryExchange(CCardEntry* match, CMatchContext& context, CReport& report);

} // namespace qorv

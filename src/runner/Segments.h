#pragma once
// The three segments the runner writes itself: a custom text block, a commercial break
// and a change of the announcing crew.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

// The body: a newline becomes the line break, "{" and "}" bold on and off, every other
// byte is written unchanged. Nothing before or after.
void RunTextBlock(const CCardEntry& entry, CMatchContext& context, CFederation& federation,
                  CReport& report);

// Up to four commercials of com.dat, drawn at random without repeats, between
// "[COMMERCIAL: " and "]"; the home-page form when the file holds none. A missing file
// shows its message and writes nothing.
void RunCommercialBreak(const CCardEntry& entry, CMatchContext& context, CFederation& federation,
                        CReport& report);

// The commentators, announcer and referee of the entry serve from here on. Writes nothing.
void RunCrewChange(const CCardEntry& entry, CMatchContext& context, CFederation& federation);

} // namespace qorv

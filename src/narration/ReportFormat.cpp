#include "narration/ReportFormat.h"

namespace qorv {

CReportFormat ChooseReportFormat(bool forWeb, bool blockFormat) {
    CReportFormat format;
    if (forWeb) {
        format.m_lineBreak = "<br>\n";
        format.m_bold = "<b>";
        format.m_boldEnd = "</b>";
        format.m_center = "<center>";
        format.m_centerEnd = "</center>";
        format.m_moveBreak = "<br>\n";
    } else {
        format.m_lineBreak = "\n";
        format.m_moveBreak = "\n";
    }
    // In block format the sentences of a block run on in one paragraph.
    if (blockFormat)
        format.m_moveBreak.clear();
    return format;
}

} // namespace qorv

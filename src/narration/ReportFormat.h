#pragma once
// The six fragments that let one writer serve the HTML and the plain-text report, and the
// report text that every writer appends to.

#include <string>
#include <string_view>

namespace qorv {

struct CReportFormat {
    std::string m_lineBreak;
    std::string m_bold;
    std::string m_boldEnd;
    std::string m_center;
    std::string m_centerEnd;
    std::string m_moveBreak;
};

// The fragments of the card's format; with "Moves in Block format" on, no move break.
CReportFormat ChooseReportFormat(bool forWeb, bool blockFormat);

// The report being written: its text and the fragments chosen for the run.
class CReport {
public:
    CReport() = default;
    explicit CReport(CReportFormat format) : m_format(std::move(format)) {}

    // A report that keeps nothing written to it, for runs that are only counted.
    static CReport Discarding(CReportFormat format) {
        CReport report(std::move(format));
        report.m_discard = true;
        return report;
    }

    CReport& operator<<(std::string_view text) {
        if (!m_discard)
            m_text += text;
        return *this;
    }
    CReport& operator<<(char c) {
        if (!m_discard)
            m_text += c;
        return *this;
    }
    CReport& operator<<(int value) {
        if (!m_discard)
            m_text += std::to_string(value);
        return *this;
    }

    const CReportFormat& Format() const { return m_format; }
    const std::string& LineBreak() const { return m_format.m_lineBreak; }
    const std::string& MoveBreak() const { return m_format.m_moveBreak; }
    const std::string& Bold() const { return m_format.m_bold; }
    const std::string& BoldEnd() const { return m_format.m_boldEnd; }
    const std::string& Center() const { return m_format.m_center; }
    const std::string& CenterEnd() const { return m_format.m_centerEnd; }

    const std::string& Text() const { return m_text; }
    std::string& Text() { return m_text; }
    void Clear() { m_text.clear(); }

private:
    CReportFormat m_format;
    std::string m_text;
    bool m_discard = false;
};

} // namespace qorv

#include "pages/TitleHistory.h"

#include "formats/ReportFormats.h"
#include "platform/Seam.h"
#include "roster/Encoding.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

namespace qorv {

namespace {

// Longer than any line AppendTitleHistory writes, so closing the window never cuts one.
constexpr std::size_t kLineWidth = 1024;

constexpr const char* kFont = "<font face=\"verdana, arial, helvetica\" size=2 color=";

} // namespace

std::string TitleHistoryLine(const std::string& holder, const std::string& title, SDate date) {
    return ClipText(holder, CWrestler::kDisplayNameWidth) + " wins " +
           ClipText(title, CTitle::kNameWidth) + " title on " + std::to_string(date.month) + "/" +
           std::to_string(date.day) + "/" + std::to_string(date.year);
}

std::string TitleHistoryPath(const CFederation& federation) {
    return federation.m_path + ".txt";
}

std::string TitleHistoryPagePath(const CFederation& federation) {
    return federation.m_path + ".htm";
}

bool AppendTitleHistory(const std::string& holder, const std::string& title,
                        const CFederation& federation, std::string* error) {
    return AppendLines(TitleHistoryPath(federation),
                       {TitleHistoryLine(holder, title, Clock().Today())}, error);
}

std::vector<std::string> ReadTitleHistory(const CFederation& federation) {
    std::string content;
    if (!ReadWholeFile(TitleHistoryPath(federation), content))
        return {};
    return TitleHistoryLines(std::move(content));
}

std::vector<std::string> TitleHistoryLines(std::string content) {
    std::vector<std::string> lines;
    CLineReader reader(std::move(content));
    // A last line without its newline is kept too: closing the window writes the list back.
    // Carriage returns at a line's end are line-end noise: kept, they would be lost (or
    // taken for the line end) when the list is written back.
    while (!reader.AtEnd()) {
        std::string line = reader.ReadLine(kLineWidth);
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines of an older program may be Windows-1252 among our UTF-8 ones: each is
        // converted on its own.
        ConvertLegacyText(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

bool WriteTitleHistory(const CFederation& federation, const std::vector<std::string>& lines,
                       std::string* error) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += '\n';
    }
    return WriteFileSafely(TitleHistoryPath(federation), content, error);
}

std::string TitleHistoryPage(const CFederation& federation, const std::vector<std::string>& lines) {
    const std::string font = HtmlAttributeValue(federation.m_fontColor);
    std::string page = "<html><meta charset=\"utf-8\"><title>" + HtmlEscape(federation.m_name) +
                       " title history</title>\n<body bgcolor=" +
                       HtmlAttributeValue(federation.m_backgroundColor) + ">\n<center>\n";
    page += "<table border=1>\n";
    page += "<tr><td align=center>" + std::string(kFont) + font + "><b>" +
            HtmlEscape(federation.m_name) + " Title History</b></font></td></tr>\n";
    for (const std::string& line : lines)
        page +=
            "<tr><td>" + std::string(kFont) + font + ">" + HtmlEscape(line) + "</font></td></tr>\n";
    page += "</table>\n";
    return page;
}

bool WriteTitleHistoryPage(const CFederation& federation, const std::vector<std::string>& lines,
                           std::string* error) {
    return WriteFileSafely(TitleHistoryPagePath(federation), TitleHistoryPage(federation, lines),
                           error);
}

CTitleHistoryList::CTitleHistoryList(const CFederation& federation)
    : m_federation(federation), m_path(TitleHistoryPath(federation)), m_stamp(StampOf(m_path)),
      m_lines(ReadTitleHistory(federation)) {}

void CTitleHistoryList::Delete(int index) {
    if (index < 0 || index >= static_cast<int>(m_lines.size()))
        return;
    m_lines.erase(m_lines.begin() + index);
    m_changed = true;
}

void CTitleHistoryList::Reset() {
    m_lines.clear();
    m_changed = true;
}

bool CTitleHistoryList::WriteHtml() {
    const std::string path = TitleHistoryPagePath(m_federation);
    std::string reason;
    if (!WriteTitleHistoryPage(m_federation, m_lines, &reason)) {
        ShowMessage(CouldNotSave(path, reason));
        return false;
    }
    OfferToView(path);
    return true;
}

namespace {

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += '\n';
    }
    std::string reason;
    if (WriteFileSafely(path, content, &reason))
        return true;
    ShowMessage(CouldNotSave(path, reason));
    return false;
}

} // namespace

bool CTitleHistoryList::Close() {
    if (!m_changed)
        return true; // nothing to write: the lines runs appended meanwhile stay
    // The federation's lock is the history's too: a run appends its lines under it.
    const std::string fedPath = m_path.substr(0, m_path.size() - 4);
    CFileLock lock;
    if (auto busy = lock.Acquire(fedPath)) {
        ShowMessage(*busy);
        return false;
    }
    if (StampOf(m_path) != m_stamp) {
        switch (AskAboutChangeOnDisk(m_path)) {
        case EAnswer::Reload: {
            std::string content;
            m_lines = ReadWholeFile(m_path, content) ? TitleHistoryLines(std::move(content))
                                                     : std::vector<std::string>{};
            m_stamp = StampOf(m_path);
            m_changed = false;
            return true;
        }
        case EAnswer::SaveAs: {
            SFileChoice choice;
            choice.filter = "Text Document (*.txt)|*.txt||";
            choice.initialName = m_path;
            choice.defaultExt = "txt";
            const auto path = Desktop().ChooseSaveFile(choice);
            if (!path || !WriteLines(*path, m_lines))
                return false;
            m_changed = false;
            return true;
        }
        case EAnswer::Overwrite:
            break;
        default:
            return false;
        }
    }
    if (!WriteLines(m_path, m_lines))
        return false;
    m_stamp = StampOf(m_path);
    m_changed = false;
    return true;
}

} // namespace qorv

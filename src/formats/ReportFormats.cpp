/*
 * Finds report format descriptors by id or by name in one fixed table, and builds from them the
 * chooser filter, the quoted name list and the fragments for a report.
 */
#include "formats/ReportFormats.h"

#include <array>

namespace qorv {

namespace {

// Holds addresses, not copies, so the table is a compile-time constant although the descriptors
// contain strings.
constexpr std::array<const SReportFormat*, 4> kRegistry = {&kHtmlFormat, &kTextFormat,
                                                           &kBbcodeFormat, &kMarkdownFormat};

} // namespace

std::string SReportFormat::ChooserFilter() const {
    return std::string(chooserName) + " (" + Pattern() + ")|" + Pattern() + "||";
}

std::string SReportFormat::Pattern() const {
    return "*." + std::string(extension);
}

const SReportFormat& ReportFormatOf(EReportFormat format) {
    for (const SReportFormat* known : kRegistry)
        if (known->id == format)
            return *known;
    // An id missing from the table falls back to HTML, so there is a reference to return.
    return kHtmlFormat;
}

std::span<const SReportFormat* const> ReportFormats() {
    return kRegistry;
}

const SReportFormat* FindReportFormat(std::string_view name) {
    for (const SReportFormat* known : kRegistry)
        if (known->name == name)
            return known;
    return nullptr;
}

std::string ReportFormatNameList() {
    std::string list;
    for (std::size_t i = 0; i < kRegistry.size(); ++i) {
        // With four formats, entries 1 and 2 follow a comma and entry 3 follows "or".
        if (i > 0)
            list += i + 1 == kRegistry.size() ? " or " : ", ";
        list += "\"" + std::string(kRegistry[i]->name) + "\"";
    }
    return list;
}

CReportFormat ChooseReportFormat(EReportFormat format, bool blockFormat) {
    // A copy, so clearing the move break leaves the shared descriptor alone.
    CReportFormat fragments = ReportFormatOf(format).fragments;
    // In block format the sentences of a block run on in one paragraph.
    if (blockFormat)
        fragments.m_moveBreak.clear();
    return fragments;
}

} // namespace qorv

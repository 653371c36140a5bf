// The results recap: the short post a federation writes after a show, a line or two a match,
// in plain text (the recap's text is the runner's; this is where it is named and filed).
#include "formats/ReportFormats.h"

#include "formats/Escapes.h"

namespace qorv {

namespace {

std::string Nothing(const SReportFacts&) {
    return {};
}

} // namespace

const SReportFormat kResultsFormat{
    EReportFormat::Results,
    "results",
    "results.txt",
    "Results Recap",
    "Recap",
    {"\n", "", "", "", "", "\n", ""},
    escape::Escaped<escape::SText>,
    Nothing,
    Nothing,
    "",
    "",
    EStarForm::Plain,
    &kTextFormat,
};

} // namespace qorv

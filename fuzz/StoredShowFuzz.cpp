// A stored show's file and the show stream inside it: any bytes are read or refused, and a
// stream renders in every format without a crash; a show read back is written the same.

#include "FuzzSupport.h"

#include "formats/ShowStream.h"
#include "pages/StoredShow.h"

using namespace qorv;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::AsText(data, size);
    auto parsed = ParseStoredShow(bytes);
    if (const auto* show = std::get_if<SStoredShow>(&parsed)) {
        for (const SReportFormat* format : ReportFormats())
            RenderStoredShow(*show, *format);
        auto again = ParseStoredShow(StoredShowBytes(*show));
        Require(std::holds_alternative<SStoredShow>(again), "a stored show reads back");
        Require(std::get<SStoredShow>(again).stream == show->stream, "with its stream");
    }
    // The bytes as a stream themselves.
    const SReportFacts facts{"Event", "Federation", "example.org", "white", "black"};
    for (const SReportFormat* format : ReportFormats())
        if (!format->recapMarkup)
            RenderShowStream(bytes, *format, false, facts);
    return 0;
}

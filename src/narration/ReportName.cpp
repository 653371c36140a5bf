/*
 * Turns an event name into a report file name and looks for a variant of it that is not taken yet.
 * The overload given an event name escapes it, takes the extension off again and passes the stem
 * to the overload that does the search. Nothing is created on disk here, and the result is a bare
 * name without the folder.
 */
#include "narration/ReportName.h"

#include "roster/Encoding.h"
#include "roster/Text.h"

#include <sys/stat.h>

namespace qorv {

std::string DefaultReportName(std::string_view eventName, std::string_view extension) {
    std::string name;
    if (eventName.empty())
        name = "no event name";
    for (std::size_t i = 0; i < eventName.size();) {
        const auto c = static_cast<unsigned char>(eventName[i]);
        if (c < 0x80) {
            if (c == ' ')
                name += '_';
            else if (c < 0x20 || c == 0x7F || c == '/' || c == '%' || c == '_' ||
                     (c == '.' && i == 0))
                AppendPercentByte(name, c);
            else
                name += static_cast<char>(c);
            ++i;
            continue;
        }
        // A length of 0 means that no valid sequence starts here: one byte is written in hex and
        // the scan goes on at the next, so a broken name still ends the loop.
        const std::size_t length = Utf8SequenceLength(eventName, i);
        // The C1 control characters (U+0080 to U+009F) are control characters too.
        const bool control =
            length == 2 && c == 0xC2 && static_cast<unsigned char>(eventName[i + 1]) < 0xA0;
        // U+0085 arrives as the bytes C2 85 and becomes "%C2%85".
        if (length == 0 || control) {
            const std::size_t bytes = length == 0 ? 1 : length;
            for (std::size_t k = 0; k < bytes; ++k)
                AppendPercentByte(name, static_cast<unsigned char>(eventName[i + k]));
            i += bytes;
            continue;
        }
        name.append(eventName.substr(i, length));
        i += length;
    }
    name.append(extension);
    return name;
}

std::string UnusedReportName(const std::string& folder, std::string_view eventName,
                             std::string_view extension, std::string_view date) {
    const std::string plain = DefaultReportName(eventName, extension);
    // `plain` ends in `extension`, so the subtraction cannot wrap. The empty function leaves the
    // decision to the files in the folder.
    return UnusedReportName(folder,
                            std::string_view(plain).substr(0, plain.size() - extension.size()),
                            extension, date, {});
}

std::string UnusedReportName(const std::string& folder, std::string_view stem,
                             std::string_view extension, std::string_view date,
                             const std::function<bool(const std::string& path)>& alsoTaken) {
    // A link, even a dangling one, is somebody's file.
    auto taken = [&](const std::string& name) {
        struct stat info {};
        // Calling an empty std::function throws, so `alsoTaken` is tested before it is asked.
        return ::lstat((folder + name).c_str(), &info) == 0 ||
               (alsoTaken && alsoTaken(folder + name));
    };
    const std::string plain = std::string(stem) + std::string(extension);
    if (!taken(plain))
        return plain;
    const std::string dated = std::string(stem) + "_" + std::string(date);
    std::string name = dated + std::string(extension);
    for (int number = 2; taken(name); ++number)
        name = dated + "_" + std::to_string(number) + std::string(extension);
    return name;
}

} // namespace qorv

/*
 * Feeds each typed character to all the codes at once, so one code can advance while another
 * starts over.
 */
#include "shell/TypedCodes.h"

namespace qorv {

CTypedCodes::SResult CTypedCodes::Type(char c) {
    SResult result;
    result.deleteSelection = c == 'S';
    for (int i = 0; i < kTypedCodeCount; ++i) {
        const std::string_view code = kTypedCodes[i];
        std::size_t& p = m_progress[i];
        if (p + 1 < code.size() && c == code[p]) {
            ++p;
        } else if (p + 1 == code.size() && c == code[p]) {
            p = 0;
            result.completed[i] = true;
        } else {
            // Typing "qqrnd" completes nothing: the second q resets.
            p = 0;
        }
    }
    return result;
}

} // namespace qorv

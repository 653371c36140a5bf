#pragma once
// Texts clipped to a width: as views, and held in place in a record.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace qorv {

// The text clipped to `width` bytes as a view, never cutting a UTF-8 sequence (as ClipText).
inline std::string_view ClipView(std::string_view text, std::size_t width) {
    if (text.size() <= width)
        return text;
    // Back off to the lead byte of a sequence, at most three bytes (no sequence is longer):
    // bytes that are not UTF-8 are cut at the width, never wiped out (found by fuzzing).
    std::size_t cut = width;
    while (cut > 0 && width - cut < 3 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        cut = width;
    return text.substr(0, cut);
}

// A text of at most N bytes kept inside the record that holds it: a field that is many
// (a move's texts, tens of thousands in a federation) and longer than a string keeps in
// place would cost an allocation each. A longer text is clipped as ClipView clips it.
template <std::size_t N> class CFixedText {
    static_assert(N < 256, "the size is kept in one byte");

public:
    CFixedText() = default;
    CFixedText(std::string_view text) { Assign(text); }
    CFixedText(const std::string& text) { Assign(text); }
    CFixedText(const char* text) { Assign(text); }

    void Assign(std::string_view text) {
        const std::string_view clipped = ClipView(text, N);
        if (!clipped.empty()) // an empty view may hold no pointer at all
            std::memcpy(m_bytes, clipped.data(), clipped.size());
        m_size = static_cast<unsigned char>(clipped.size());
    }
    CFixedText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    CFixedText& operator=(const std::string& text) { return *this = std::string_view(text); }
    CFixedText& operator=(const char* text) { return *this = std::string_view(text); }

    std::string_view View() const { return {m_bytes, m_size}; }
    operator std::string_view() const { return View(); }
    std::string String() const { return std::string(View()); }
    const char* data() const { return m_bytes; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    friend bool operator==(const CFixedText& a, const CFixedText& b) {
        return a.View() == b.View();
    }
    friend bool operator==(const CFixedText& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const CFixedText& a, const std::string& b) { return a.View() == b; }
    friend bool operator==(const CFixedText& a, const char* b) { return a.View() == b; }

private:
    unsigned char m_size = 0;
    char m_bytes[N]{};
};

} // namespace qorv

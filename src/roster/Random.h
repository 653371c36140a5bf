#pragma once
// The pseudo-random generator every chance decision draws from. It is a value: each run,
// each booking dialog and each random wrestler owns one, so two runs never share numbers.

#include <algorithm>
#include <cstdint>

namespace qorv {

// Sees every draw of a generator (its range and the number drawn): the tests' draw
// signature.
class IDrawObserver {
public:
    virtual ~IDrawObserver() = default;
    virtual void Drew(int n, int drawn) = 0;
};

class CRandom {
public:
    explicit CRandom(std::uint32_t seed = 1) : m_state(seed) {}

    // 0..n-1 for 1 <= n <= 65536; Draw(0) gives 0. Inline: a run draws tens of thousands.
    int Draw(int n) {
        m_state = m_state * 1103515245u + 12345u;
        const int drawn = static_cast<int>(((m_state >> 16) * static_cast<std::uint32_t>(n)) >> 16);
        if (m_observer)
            m_observer->Drew(n, drawn);
        return drawn;
    }

    // Draws Draw(n) until `fits` accepts the number drawn. When no number of 0..n-1 can be
    // accepted it draws once and returns that, so a "draw until it differs" always ends.
    template <class Fits> int Until(int n, Fits fits) {
        bool any = false;
        for (int i = 0; i < n && !any; ++i)
            any = fits(i);
        if (!any)
            return Draw(std::max(n, 0));
        for (;;) {
            const int i = Draw(n);
            if (fits(i))
                return i;
        }
    }

    std::uint32_t State() const { return m_state; }
    void Seed(std::uint32_t seed) { m_state = seed; }
    // Not owned; nullptr for none.
    void Observe(IDrawObserver* observer) { m_observer = observer; }

private:
    std::uint32_t m_state;
    IDrawObserver* m_observer = nullptr;
};

} // namespace qorv

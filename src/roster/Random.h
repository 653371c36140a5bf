#pragma once
// The pseudo-random generator every chance decision draws from. It is a value: each run,
// each booking dialog and each random wrestler owns one, so two runs never share numbers.

#include <algorithm>
#include <array>
#include <bit>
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
        const int drawn = DrawUnseen(n);
        if (m_observer) [[unlikely]]
            Tell(n, drawn);
        return drawn;
    }
    // Draw(n) for a caller that knows no observer looks on (Observed() said so).
    int DrawUnseen(int n) {
        m_state = m_state * kMultiply + kAdd;
        return static_cast<int>(((m_state >> 16) * static_cast<std::uint32_t>(n)) >> 16);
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

    // Moves on as `steps` draws would, in a few instructions a set bit of `steps`, for
    // numbers nobody reads. An observer does not see them: whoever skips draws while one
    // looks on (Observed()) draws them instead.
    void Skip(unsigned steps) {
        for (; steps != 0; steps &= steps - 1) {
            const SStep& jump = kJumps[static_cast<unsigned>(std::countr_zero(steps))];
            m_state = m_state * jump.multiply + jump.add;
        }
    }

    std::uint32_t State() const { return m_state; }
    void Seed(std::uint32_t seed) { m_state = seed; }
    bool Observed() const { return m_observer != nullptr; }
    // Not owned; nullptr for none.
    void Observe(IDrawObserver* observer) { m_observer = observer; }

private:
    // Out of line and cold: only the tests look on, and a call in every draw would cost the
    // code around each draw more than the test of m_observer.
    [[gnu::cold, gnu::noinline]] void Tell(int n, int drawn) const { m_observer->Drew(n, drawn); }

    static constexpr std::uint32_t kMultiply = 1103515245u;
    static constexpr std::uint32_t kAdd = 12345u;
    // Two to the power k steps of the generator as one: state * multiply + add.
    struct SStep {
        std::uint32_t multiply;
        std::uint32_t add;
    };
    static constexpr std::array<SStep, 32> kJumps = [] {
        std::array<SStep, 32> jumps{};
        SStep step{kMultiply, kAdd};
        for (SStep& jump : jumps) {
            jump = step;
            step = {step.multiply * step.multiply, step.add * (step.multiply + 1u)};
        }
        return jumps;
    }();

    std::uint32_t m_state;
    IDrawObserver* m_observer = nullptr;
};

} // namespace qorv

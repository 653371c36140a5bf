#pragma once
// The odds window's charts, drawn from the figures of one match as the library lays them
// out: nothing here counts or sorts. Each chart takes the colours of the palette it is given.

#include <QPalette>

#include <memory>

class QChart;

namespace qorv {
struct SOddsMatchView;
}

namespace qorv::gui {

// The win shares as horizontal bars, the favourite on top, each share at its bar's end.
std::unique_ptr<QChart> WinsChart(const SOddsMatchView& match, const QPalette& palette);
// The finishes by way, each bar stacked by the places of the gimmick.
std::unique_ptr<QChart> FinishesChart(const SOddsMatchView& match, const QPalette& palette);
// The runs by length, with the median and the 90th percentile marked.
std::unique_ptr<QChart> LengthChart(const SOddsMatchView& match, const QPalette& palette);

// The height the win chart needs for every bar to be read, in pixels of `lineHeight`.
int WinsChartHeight(const SOddsMatchView& match, int lineHeight);

inline constexpr const char* kLengthMeaning = "exchanges of the fight, falls included";

} // namespace qorv::gui

/*
 * Builds the three charts of one match from figures already worked out: win shares, finishes by
 * way and runs by length. Each builder starts from a bare chart, fills its series, adds the axes
 * and then attaches the series to them. Painting comes last, because it can colour only the axes
 * the chart already has. The finished chart owns its series and axes, so the caller has one object
 * to keep, and no state stays behind between calls.
 */
#include "gui/booking/OddsCharts.h"

#include "gui/booking/BookingSupport.h"
#include "runner/OddsView.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <set>

namespace qorv::gui {

namespace {

// Looks the text up in the dialog's translation context, so these free functions share its
// translations.
QString Tr(const char* text) {
    return QCoreApplication::translate("qorv::gui::COddsDlg", text);
}

std::unique_ptr<QChart> NewChart(const QString& title) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    // The dialog replaces its charts while the runs go on; an animation would begin again with
    // each replacement.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// Text, grid and background from the palette, so that a dark desktop gets a dark chart.
void Paint(QChart& chart, const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor grid = palette.color(QPalette::Mid);
    chart.setBackgroundBrush(palette.base());
    chart.setBackgroundPen(Qt::NoPen);
    chart.setPlotAreaBackgroundVisible(false);
    chart.setTitleBrush(text);
    chart.legend()->setLabelColor(text);
    // Reaches only axes already added to the chart, so a builder must call this after its last
    // addAxis.
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(grid);
    }
}

// The colours of the parts of a stack: the highlight first, then the palette's others.
QColor PartColour(const QPalette& palette, int part) {
    const QColor base = palette.color(QPalette::Highlight);
    if (part == 0)
        return base;
    // Each part turns the hue 67 degrees further round the circle: from a highlight hue of 210,
    // parts 1 to 3 get 277, 344 and 51. The limits on saturation and value keep the parts apart
    // even when the highlight is grey or very dark.
    return QColor::fromHsv((base.hsvHue() + part * 67) % 360, std::max(90, base.hsvSaturation()),
                           std::clamp(base.value(), 150, 230));
}

// Categories must differ: a name that comes twice gets its count.
QStringList Unique(const std::vector<QString>& names) {
    QStringList list;
    std::set<QString> seen;
    for (const QString& name : names) {
        QString label = name;
        // Counts up until the label is free, also against labels made earlier: "A", "A (2)", "A"
        // gives "A", "A (2)", "A (3)". The list keeps the length and order of the names, so labels
        // and bars stay matched by index.
        for (int n = 2; !seen.insert(label).second; ++n)
            label = QStringLiteral("%1 (%2)").arg(name).arg(n);
        list << label;
    }
    return list;
}

// Room beyond the longest bar for its label, in steps of ten.
double ShareAxisEnd(double longest) {
    // A longest bar of 52 gives 62.4, rounded up to 70; with no bars at all the axis still reaches
    // 10.
    return std::max(10.0, std::ceil(longest * 1.2 / 10.0) * 10.0);
}

// With the labels inside the bars no extra room is needed, so the axis stops at 100: a longest bar
// of 90 ends at 100 instead of 110. The axis has no owner until the caller adds it to a chart.
QValueAxis* ShareAxis(double longest, bool labelsInside = false) {
    auto* axis = new QValueAxis;
    const double end =
        labelsInside ? std::min(100.0, ShareAxisEnd(longest)) : ShareAxisEnd(longest);
    axis->setRange(0, end);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    // Keeps the ticks few at each length: an end of 70 is marked every 20, 40 every 10 and 30
    // every 5.
    axis->setTickInterval(end > 60 ? 20 : end > 30 ? 10 : 5);
    axis->setLabelFormat("%d %%");
    axis->setTitleText(Tr("share of runs"));
    return axis;
}

} // namespace

// The title names the booked winner only when the figures don't simply confirm the booking; the
// dialog shows a sentence for that case.
std::unique_ptr<QChart> WinsChart(const SOddsMatchView& match, const QPalette& palette) {
    auto chart = NewChart(match.bookedWinner && !match.winsAsBooked
                              ? Tr("Wins (booked: %1)").arg(Q(*match.bookedWinner))
                              : Tr("Wins"));
    // The bars are drawn from the bottom up: the list is turned so the favourite is on top.
    auto* set = new QBarSet(Tr("share of runs"));
    // Names and values are gathered in the same turned order, since the axis pairs them by
    // position alone.
    std::vector<QString> names;
    double longest = 0;
    for (auto bar = match.wins.rbegin(); bar != match.wins.rend(); ++bar) {
        *set << bar->percent;
        names.push_back(bar->noWinner ? Tr("no winner (match not held)") : Q(bar->label));
        longest = std::max(longest, bar->percent);
    }
    set->setColor(palette.color(QPalette::Highlight));
    set->setBorderColor(palette.color(QPalette::Highlight));
    set->setLabelColor(palette.color(QPalette::Text));
    // "No winner" is told apart by the palette's muted colour.
    set->setSelectedColor(palette.color(QPalette::Mid));
    // Bar `i` counts from the bottom, so it belongs to the entry as far from the end of the list:
    // of three bars, bar 0 is entry 2.
    for (qsizetype i = 0; i < static_cast<qsizetype>(match.wins.size()); ++i)
        if (match.wins[match.wins.size() - 1 - i].noWinner)
            set->selectBar(i);
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setBarWidth(0.7);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat("@value %");
    // Four significant digits, not four decimals: 33.3333 is shown as 33.33.
    series->setLabelsPrecision(4);
    chart->addSeries(series);
    auto* nameAxis = new QBarCategoryAxis;
    nameAxis->append(Unique(names));
    nameAxis->setTruncateLabels(false);
    chart->addAxis(nameAxis, Qt::AlignLeft);
    // An axis can be attached only once both it and the series are in the chart, hence the order
    // here and in the other builders.
    series->attachAxis(nameAxis);
    QValueAxis* shares = ShareAxis(longest);
    chart->addAxis(shares, Qt::AlignBottom);
    series->attachAxis(shares);
    chart->legend()->hide();
    Paint(*chart, palette);
    return chart;
}

std::unique_ptr<QChart> FinishesChart(const SOddsMatchView& match, const QPalette& palette) {
    const SFinishChart& finishes = match.finishes;
    auto chart = NewChart(match.bookedFinish && !match.finishAsBooked
                              ? Tr("Finishes (booked: %1)").arg(Q(*match.bookedFinish))
                              : Tr("Finishes"));
    auto* series = new QHorizontalStackedBarSeries;
    double longest = 0;
    // `percent` is indexed by place, then by way. Each place becomes one set with a value for
    // every way, turned like the names below.
    for (std::size_t p = 0; p < finishes.places.size(); ++p) {
        auto* set = new QBarSet(Q(finishes.places[p]));
        for (auto share = finishes.percent[p].rbegin(); share != finishes.percent[p].rend();
             ++share)
            *set << *share;
        set->setColor(PartColour(palette, static_cast<int>(p)));
        set->setBorderColor(palette.color(QPalette::Base));
        set->setLabelColor(palette.color(QPalette::HighlightedText));
        series->append(set);
    }
    // The axis must hold the whole stack, not its largest part: places with 30 and 15 for one way
    // need room for 45.
    for (std::size_t w = 0; w < finishes.ways.size(); ++w) {
        double total = 0;
        for (const auto& shares : finishes.percent)
            total += shares[w];
        longest = std::max(longest, total);
    }
    series->setBarWidth(0.7);
    series->setLabelsVisible(true);
    series->setLabelsFormat("@value %");
    series->setLabelsPrecision(4);
    chart->addSeries(series);
    auto* ways = new QBarCategoryAxis;
    std::vector<QString> names;
    for (auto way = finishes.ways.rbegin(); way != finishes.ways.rend(); ++way)
        names.push_back(Q(*way));
    ways->append(Unique(names));
    ways->setTruncateLabels(false);
    chart->addAxis(ways, Qt::AlignLeft);
    series->attachAxis(ways);
    QValueAxis* shares = ShareAxis(longest, true);
    chart->addAxis(shares, Qt::AlignBottom);
    series->attachAxis(shares);
    // One place needs no legend: the way says it all.
    chart->legend()->setVisible(finishes.places.size() > 1);
    Paint(*chart, palette);
    return chart;
}

std::unique_ptr<QChart> LengthChart(const SOddsMatchView& match, const QPalette& palette) {
    auto chart = NewChart(Tr("Length"));
    // The histogram as a filled outline of steps, one step per bin. The area series does not
    // own the outline it fills: the chart does, as its parent.
    auto* outline = new QLineSeries(chart.get());
    long long highest = 0;
    for (const SLengthBin& bin : match.lengths) {
        // `to` is the last length in the bin, so the step ends one further on: lengths 10 to 14
        // with 7 runs give the points (10, 7) and (15, 7), and a bin from 15 on joins there.
        outline->append(bin.from, static_cast<double>(bin.runs));
        outline->append(bin.to + 1, static_cast<double>(bin.runs));
        highest = std::max(highest, bin.runs);
    }
    auto* area = new QAreaSeries(outline);
    area->setName(Tr("runs"));
    QColor fill = palette.color(QPalette::Highlight);
    area->setPen(QPen(fill, 1));
    fill.setAlpha(170);
    area->setBrush(fill);
    chart->addSeries(area);
    // A tenth of headroom above the highest bin; the floor of 1 keeps the axis from shrinking to
    // nothing when there are no runs.
    const double top = std::max<long long>(1, highest) * 1.1;
    auto mark = [&](int at, const QString& name, Qt::PenStyle style) {
        auto* line = new QLineSeries;
        line->setName(name);
        // A length covers one whole unit of the axis, so the mark stands in its middle: 12 is
        // drawn at 12.5.
        line->append(at + 0.5, 0);
        line->append(at + 0.5, top);
        line->setPen(QPen(palette.color(QPalette::Text), 2, style));
        chart->addSeries(line);
        return line;
    };
    // The list is evaluated from left to right, so the marks join the chart after the area. All
    // three need both axes to share one scale.
    std::vector<QAbstractSeries*> all = {
        area, mark(match.median, Tr("median %1").arg(match.median), Qt::SolidLine),
        mark(match.p90, Tr("90th percentile %1").arg(match.p90), Qt::DashLine)};
    auto* lengths = new QValueAxis;
    const int first = match.lengths.empty() ? 0 : match.lengths.front().from;
    const int last = match.lengths.empty() ? 1 : match.lengths.back().to + 1;
    // With no bins the range is 0 to 1, and it is never narrower than one length.
    lengths->setRange(first, std::max(last, first + 1));
    lengths->setLabelFormat("%d");
    lengths->setTitleText(Tr("length (%1)").arg(Tr(kLengthMeaning)));
    auto* runs = new QValueAxis;
    runs->setRange(0, top);
    runs->setLabelFormat("%d");
    runs->setTitleText(Tr("runs"));
    chart->addAxis(lengths, Qt::AlignBottom);
    chart->addAxis(runs, Qt::AlignLeft);
    for (QAbstractSeries* series : all) {
        series->attachAxis(lengths);
        series->attachAxis(runs);
    }
    Paint(*chart, palette);
    return chart;
}

int WinsChartHeight(const SOddsMatchView& match, int lineHeight) {
    // A line and a half per bar, and room for the title and the axis.
    return static_cast<int>(match.wins.size()) * lineHeight * 3 / 2 + lineHeight * 8;
}

} // namespace qorv::gui

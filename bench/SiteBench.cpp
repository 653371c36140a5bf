// The published site of a federation of 1,000 wrestlers with 500 teams, a title history of
// 400 changes and a ledger of 300 shows of ten matches each (target: under 3 s).

#include "World.h"

#include "pages/Site.h"
#include "support/ScriptedDesktop.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace qorv::bench {
namespace {

namespace fs = std::filesystem;

void BM_SiteOfAThousandWrestlers(benchmark::State& state) {
    CScopedSeam seam;
    std::string root = (fs::temp_directory_path() / "qorv-site-XXXXXX").string();
    if (mkdtemp(root.data()) == nullptr)
        throw std::runtime_error("no temporary directory");
    const auto federation = MakeFederation(1000, 10);

    std::vector<std::string> history;
    for (int i = 0; i < 400; ++i) {
        const int title = i % 8;
        const std::string holder =
            title < 5 ? WrestlerName((i * 37) % 1000) : TeamName((i * 11) % 500);
        history.push_back(holder + " wins " + (title < 5 ? "Singles Title " : "Team Title ") +
                          std::to_string(title) + " title on " + std::to_string(1 + i / 36) + "/" +
                          std::to_string(1 + (i % 36) * 27 / 36) + "/2025");
    }
    SLedger ledger;
    for (int s = 0; s < 300; ++s) {
        SLedgerShow show;
        show.federation = federation->m_name;
        show.event = "Weekly Show " + std::to_string(s);
        show.date = "2025-" + std::string(s / 28 % 12 < 9 ? "0" : "") +
                    std::to_string(1 + s / 28 % 12) + "-" + (s % 28 < 9 ? "0" : "") +
                    std::to_string(1 + s % 28);
        show.format = "html";
        show.report = "results/missing.htm";
        for (int m = 0; m < 10; ++m) {
            const int a = (s * 10 + m) * 7 % 1000;
            const int b = (a + 1 + m) % 1000;
            show.entries.push_back({"singles",
                                    {WrestlerName(a), WrestlerName(b)},
                                    m == 0 ? "Singles Title " + std::to_string(s % 5) : "",
                                    WrestlerName(a),
                                    "pin",
                                    "the ring",
                                    false});
        }
        ledger.shows.push_back(std::move(show));
    }
    SSiteOptions options;
    options.outDir = root + "/site";
    options.programDir = root + "/";
    options.today = {2026, 1, 1};
    for (auto _ : state)
        if (auto error = PublishSite(*federation, history, ledger, options))
            state.SkipWithError(error->message.c_str());
    fs::remove_all(root);
}
BENCHMARK(BM_SiteOfAThousandWrestlers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qorv::bench

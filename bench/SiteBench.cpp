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

// The federation, history and ledger are built once before the loop, so only PublishSite is timed.
// Each pass publishes into the same folder, which is removed only after the last one.
void BM_SiteOfAThousandWrestlers(benchmark::State& state) {
    CScopedSeam seam;
    std::string root = (fs::temp_directory_path() / "qorv-site-XXXXXX").string();
    if (mkdtemp(root.data()) == nullptr)
        throw std::runtime_error("no temporary directory");
    const auto federation = MakeFederation(1000, 10);

    std::vector<std::string> history;
    for (int i = 0; i < 400; ++i) {
        // Titles 0 to 4 go to wrestlers and 5 to 7 to teams, the same split MakeFederation makes.
        const int title = i % 8;
        const std::string holder =
            title < 5 ? WrestlerName((i * 37) % 1000) : TeamName((i * 11) % 500);
        // The dates never step back as i grows, with months 1 to 12 and days 1 to 27. For i = 399
        // the line reads "Team 1389 wins Team Title 7 title on 12/3/2025".
        history.push_back(holder + " wins " + (title < 5 ? "Singles Title " : "Team Title ") +
                          std::to_string(title) + " title on " + std::to_string(1 + i / 36) + "/" +
                          std::to_string(1 + (i % 36) * 27 / 36) + "/2025");
    }
    const SLedger ledger = MakeLedger(*federation, 300);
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

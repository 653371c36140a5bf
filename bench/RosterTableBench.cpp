// One refresh of the roster table of a federation of 1,000 wrestlers with 500 teams, whose
// records come from a ledger of 300 shows of ten matches each: the ledger read once, its
// records counted, the wrestlers' and teams' rows made (target: well under 100 ms).

#include "World.h"

#include "pages/ResultsLedger.h"
#include "shell/RosterTable.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace qorv::bench {
namespace {

namespace fs = std::filesystem;

void BM_RosterTableFromTheLedger(benchmark::State& state) {
    std::string root = (fs::temp_directory_path() / "qorv-roster-table-XXXXXX").string();
    if (mkdtemp(root.data()) == nullptr)
        throw std::runtime_error("no temporary directory");
    root += '/';
    const auto federation = MakeFederation(1000, 10);
    const std::string path = LedgerPath(root);
    for (const SLedgerShow& show : MakeLedger(*federation, 300).shows)
        if (!AppendLedgerShow(path, show))
            throw std::runtime_error("cannot write the ledger in " + root);
    for (auto _ : state) {
        const SLedgerRecords ledger = LedgerRecords(ReadLedger(path), federation->m_name);
        if (ledger.shows != 300)
            state.SkipWithError("the ledger's shows were not all read");
        benchmark::DoNotOptimize(TableRows(*federation, ETable::Wrestlers, ledger));
        benchmark::DoNotOptimize(TableRows(*federation, ETable::Teams, ledger));
    }
    fs::remove_all(root);
}
BENCHMARK(BM_RosterTableFromTheLedger)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qorv::bench

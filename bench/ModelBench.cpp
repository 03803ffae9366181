/*
 * Times the calculations and the file handling without a screen: option runs, a bond, a future, a
 * combination, then an option file read, valued and reported. The records come from the test
 * fixtures and are prepared before the timing loops. The file benchmarks build on one another:
 * fileReported repeats the work of fileValued and adds the report, so a later stage's own cost is
 * its time less that of the stage before.
 */
#include "model/combination/CombinationModel.h"
#include "model/files/SecurityFile.h"
#include "model/report/ReportWriter.h"
#include "storage/FileStore.h"
#include "storage/SecurityFileOnDisk.h"
#include "texts/TextCatalogue.h"

#include "tests/support/ModelFixtures.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tarvolix {
namespace {

const Today today = workedExampleToday();

// The worked-example call moved to the underlying price S, the strike 10 % above it.
OptionRecord call(double S) {
    OptionRecord r = workedExampleOption();
    r.underlyingPrice = S;
    // S = 1000 gives a strike of 1100 and S = 9999 one of 10998.9, so the call is out of the money
    // at both.
    r.strike = S * 1.1;
    r.whatIfVolatility = 30;
    r.whatIfShortening = 4;
    return r;
}

void normalRun(benchmark::State& state) {
    OptionRecord r = call(static_cast<double>(state.range(0)));
    OptionRunParameters run;
    for (auto _ : state)
        benchmark::DoNotOptimize(runNormalValuation(r, run, normalTable(), today));
}
BENCHMARK(normalRun)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

void whatIfRun(benchmark::State& state) {
    OptionRecord r = call(9999);
    OptionRunParameters run;
    // The normal run goes first and untimed, on the same record and run parameters that the
    // what-if run is then given.
    runNormalValuation(r, run, normalTable(), today);
    for (auto _ : state)
        benchmark::DoNotOptimize(runWhatIfValuation(r, run, normalTable(), today));
}
BENCHMARK(whatIfRun)->Unit(benchmark::kMicrosecond);

void bond(benchmark::State& state) {
    BondRecord b = fiveYearBond();
    b.computeMode = BondComputeMode::yield;
    // The price is the input here and the yield the result, so each round has to get the yield
    // from the price 95.
    b.bondPrice = 95;
    for (auto _ : state) {
        computeBond(b);
        benchmark::DoNotOptimize(b.yieldToMaturity);
    }
}
BENCHMARK(bond)->Unit(benchmark::kMicrosecond);

// The longest implied-rate search: no life left and a future price above the spot price.
void futureWorstCase(benchmark::State& state) {
    FutureRecord f = oneYearFuture(2);
    f.remainingLife = f.effectiveLife = 0;
    for (auto _ : state) {
        f.futurePrice = 1100;
        // The price and the run are set anew in each round, so that a search does not begin with
        // the rate the last one ended at.
        FutureRun run{f.interestRate, 0, 0};
        computeFuture(f, run);
        benchmark::DoNotOptimize(run.rateInUse);
    }
}
BENCHMARK(futureWorstCase)->Unit(benchmark::kMicrosecond);

void combinationActual(benchmark::State& state) {
    CombinationBook book;
    book.options[1].strike = 1000;
    book.options[2].strike = 900;
    for (OptionRecord& r : book.options)
        runNormalValuation(r, book.optionRun, normalTable(), book.today);
    // The options are valued before the legs are checked and the cash is computed, all of it once;
    // the loop times valueCombination alone. The count -5 makes the second option a sold one.
    CombinationRecord& combination = book.combination;
    combination.combinationMode = 1;
    combination.optionCount = {10, -5, 3};
    combination.futureCount = 1;
    validateCombinationLegs(combination, book.legs);
    computeCombinationCash(combination, book.legs);
    for (auto _ : state) {
        valueCombination(combination, book.legs);
        benchmark::DoNotOptimize(combination.valueGridMax);
    }
}
BENCHMARK(combinationActual)->Unit(benchmark::kMicrosecond);

// The worked-example call as a file on disk, the one `tarvolix value` reads in the benchmarks of a
// further file; removed at the end of the run.
class OptionFileOnDisk {
  public:
    OptionFileOnDisk() {
        // The process number in the folder's name keeps two runs at the same time from sharing, or
        // removing, each other's file.
        folder = std::filesystem::temp_directory_path() / ("tarvolix-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        OptionRecord r = workedExampleOption();
        r.name = "ABC";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a benchmark reads it.
        std::ofstream(path(), std::ios::binary) << optionFileText(r);
    }
    ~OptionFileOnDisk() {
        // With an error code remove_all reports a failure instead of throwing it, which in a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    std::string path() const { return (folder / "ABC_____.OPT").string(); }

  private:
    std::filesystem::path folder;
};

const OptionFileOnDisk& optionFile() {
    // Made at the first call and destroyed at the program's end, so a run that needs no file
    // writes none.
    static const OptionFileOnDisk file;
    return file;
}

const TextCatalogue& englishTexts() {
    // Filled inside the lambda, because the catalogue is const from then on.
    static const TextCatalogue texts = [] {
        TextCatalogue t;
        loadTexts(t, englishLanguage);
        return t;
    }();
    return texts;
}

// What `tarvolix value` spends on each file after the first, in three stages: the bytes read, the
// security read from them and valued, and its text block written.
void fileRead(benchmark::State& state) {
    // Asking for the path here writes the file, if it is not there yet, ahead of the timed loop.
    const std::string path = optionFile().path();
    for (auto _ : state)
        benchmark::DoNotOptimize(readFile(path));
}
BENCHMARK(fileRead)->Unit(benchmark::kMicrosecond);

void fileValued(benchmark::State& state) {
    const std::string path = optionFile().path();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            valueSecurityFile(path, today, FutureComputation::fairPrice, normalTable(), englishTexts()));
}
BENCHMARK(fileValued)->Unit(benchmark::kMicrosecond);

void fileReported(benchmark::State& state) {
    const std::string path = optionFile().path();
    std::ostringstream out;
    ReportWriter writer(out, ReportFormat::text, false);
    writer.begin();
    for (auto _ : state) {
        const ValuationOutcome outcome =
            valueSecurityFile(path, today, FutureComputation::fairPrice, normalTable(), englishTexts());
        writer.record(securityReport(*outcome.security, today, englishTexts(), false));
        // Empties the buffer, so that the text does not grow with the number of rounds.
        out.str({});
    }
}
BENCHMARK(fileReported)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix

// Decimal money arithmetic beside double and int64 cents on the same values.
#include "core/Decimal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace tallowmere;

namespace {

constexpr int valueCount = 1024;

struct Values {
    std::vector<Decimal> decimals;
    std::vector<double> doubles;
    std::vector<std::int64_t> cents;
    Values() {
        for (int i = 0; i < valueCount; ++i) {
            // Prices are spread by a large step wrapped into a range, e.g. i = 1 gives 199 + 7919
            // = 8118 cents, $81.18; the largest i, 1023, gives 8,101,137 before the modulo, so int
            // does not overflow.
            std::int64_t c = 199 + (i * 7919) % 250000; // $1.99 .. $2,501.98
            cents.push_back(c);
            doubles.push_back(double(c) / 100.0);
            // Each Decimal is built from the same cents, so all three vectors hold the same
            // prices.
            decimals.push_back(Decimal(c) / Decimal(100));
        }
    }
};

// Built once on first call, outside any timed loop, and shared by every benchmark.
const Values& values() {
    static const Values v;
    return v;
}

// The sum starts at zero and uses binary + rather than +=, so each type's plain addition is timed;
// DoNotOptimize on the final sum keeps the loop from being dropped.
template <typename T> void runAdd(benchmark::State& state, const std::vector<T>& v) {
    for (auto _ : state) {
        T sum{};
        for (const T& x : v)
            sum = sum + x;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}

// Each product goes to DoNotOptimize on its own, so none can be skipped even though no result is
// kept.
template <typename T> void runMultiply(benchmark::State& state, const std::vector<T>& v, T rate) {
    for (auto _ : state) {
        for (const T& x : v)
            benchmark::DoNotOptimize(x * rate);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}

template <typename T> void runDivide(benchmark::State& state, const std::vector<T>& v, T divisor) {
    for (auto _ : state) {
        for (const T& x : v)
            benchmark::DoNotOptimize(x / divisor);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}

void BM_AddDecimal(benchmark::State& s) {
    runAdd(s, values().decimals);
}
void BM_AddDouble(benchmark::State& s) {
    runAdd(s, values().doubles);
}
void BM_AddCents(benchmark::State& s) {
    runAdd(s, values().cents);
}
void BM_MultiplyDecimal(benchmark::State& s) {
    // The rate is parsed before the timed loop, so parsing is not counted.
    runMultiply(s, values().decimals, Decimal::fromString("1.0825").value());
}
void BM_MultiplyDouble(benchmark::State& s) {
    runMultiply(s, values().doubles, 1.0825);
}
void BM_MultiplyCents(benchmark::State& s) {
    // The explicit type is needed because 10825 is an int and would not match the vector's int64
    // for T; the cents product stays in ten-thousandths of a cent, e.g. 8118 × 10825 = 87,877,350,
    // and is not scaled back.
    runMultiply<std::int64_t>(s, values().cents, 10825);
}
void BM_DivideDecimal(benchmark::State& s) {
    runDivide(s, values().decimals, Decimal(3));
}
void BM_DivideDouble(benchmark::State& s) {
    runDivide(s, values().doubles, 3.0);
}
void BM_DivideCents(benchmark::State& s) {
    runDivide<std::int64_t>(s, values().cents, 3);
}

// The taxed values are made before timing, so only the rounding to two places is measured.
void BM_RoundBankersDecimal(benchmark::State& state) {
    std::vector<Decimal> taxed;
    for (const Decimal& x : values().decimals)
        taxed.push_back(x * Decimal::fromString("1.0825").value());
    for (auto _ : state) {
        for (const Decimal& x : taxed)
            benchmark::DoNotOptimize(x.rounded(2, RoundingMode::bankers));
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}

// The multiply by the rate happens inside the loop here, so this time includes it; under the
// default rounding mode nearbyint sends ties to even.
void BM_RoundBankersDouble(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : values().doubles)
            benchmark::DoNotOptimize(std::nearbyint(x * 1.0825 * 100.0) / 100.0);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}

BENCHMARK(BM_AddDouble);
BENCHMARK(BM_AddCents);
BENCHMARK(BM_AddDecimal);
BENCHMARK(BM_MultiplyDouble);
BENCHMARK(BM_MultiplyCents);
BENCHMARK(BM_MultiplyDecimal);
BENCHMARK(BM_DivideDouble);
BENCHMARK(BM_DivideCents);
BENCHMARK(BM_DivideDecimal);
BENCHMARK(BM_RoundBankersDouble);
BENCHMARK(BM_RoundBankersDecimal);

// Prints each Decimal operation's time as a ratio of the double and int64-cents times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Each run's time is kept by its full name; a later run of the same name replaces it.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* op : {"Add", "Multiply", "Divide", "RoundBankers"}) {
            std::string name = op;
            double decimal = m_times["BM_" + name + "Decimal"];
            double dbl = m_times["BM_" + name + "Double"];
            // No RoundBankersCents benchmark exists, so cents stays 0 for that operation and only
            // the Decimal/double ratio prints.
            double cents = m_times.count("BM_" + name + "Cents") ? m_times["BM_" + name + "Cents"] : 0;
            // For example, 5.0 ns for Decimal against 0.5 ns for double prints 10.0x.
            std::printf("ratio %-13s Decimal/double %7.1fx", op, decimal / dbl);
            if (cents > 0)
                std::printf("   Decimal/int64-cents %7.1fx", decimal / cents);
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// A paste build and a redaction of pasted project descriptions of 1 KB, 100 KB and 10 MB. The goal is a
// 1 KB build within one 16 ms frame and time growing in line with the size.
#include "services/AIPrivacyService.h"
#include "services/PastePromptProjectBuilderService.h"

#include <benchmark/benchmark.h>

#include <QString>

using namespace tallowmere;

namespace {

// A realistic description: a title line, a size, and paragraphs with contacts, numbers and addresses.
QString pastedText(qsizetype bytes) {
    const QString paragraph = QStringLiteral(
        "Customer Ann Lee (ann.lee@example.com, 503-555-0182) wants the sign delivered to 42 Oak Street by "
        "Friday. Use matte white vinyl on a stained pine board, 3 colors, order 1042, deposit paid by card "
        "4111 1111 1111 1111.\n");
    QString text = QStringLiteral("Porch Welcome Sign\n24 x 36 inches\n");
    while (text.size() < bytes) {
        text += paragraph;
    }
    text.truncate(bytes);
    return text;
}

void BM_PasteBuild(benchmark::State& state) {
    const QString text = pastedText(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PastePromptProjectBuilderService::build(text));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Redaction(benchmark::State& state) {
    const QString text = pastedText(state.range(0));
    for (auto _ : state) {
        // What a pasted project goes through before its prompt is built.
        benchmark::DoNotOptimize(AIPrivacyService::redactedAsIdea(text));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_PasteBuild)->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redaction)->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

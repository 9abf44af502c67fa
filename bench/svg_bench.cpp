// The designer's cut-file path (build the SVG, validate it, build the handoff package and write it to
// disk) for designs of 200 and 2,000 elements, and the paste-build handoff for 20 and 200 panels.
// Goal: linear growth (2,000 elements cost at most 12× what 200 cost).
#include "platform/Desktop.h"
#include "services/AppCricutHandoffService.h"
#include "services/CricutHandoffPackage.h"
#include "services/DesignExportService.h"
#include "services/SVGValidator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

using namespace tallowmere;

namespace {

// Answers every folder dialog with a new folder below `root`, and ignores the rest of the desktop.
class BenchDesktop : public SaveDialog,
                     public FolderChooser,
                     public Clipboard,
                     public FileBrowser,
                     public ApplicationLauncher,
                     public Printer {
public:
    // The QTemporaryDir removes its folder, with everything the exports wrote into it, when the
    // BenchDesktop is destroyed.
    QTemporaryDir root;
    int runs = 0;
    // Members are initialised in declaration order, so `root` and `runs` exist before Desktop
    // takes this object in all six roles.
    Desktop desktop{*this, *this, *this, *this, *this, *this};

    // Every save dialog counts as cancelled.
    std::optional<QString> chooseSaveLocation(QWidget*, const SaveRequest&) override { return std::nullopt; }
    // Each call returns a new path below root: run-1, run-2, and so on. Every export iteration
    // therefore targets its own folder instead of the previous one.
    std::optional<QString> chooseFolder(QWidget*, const FolderRequest&) override {
        return QDir(root.path()).filePath(QStringLiteral("run-%1").arg(++runs));
    }
    // The remaining roles find nothing, launch nothing and do nothing, so they add no work to the
    // timings.
    std::optional<QString> text() const override { return std::nullopt; }
    void setText(const QString&) override {}
    void revealFolder(const QString&) override {}
    bool activateRunningApplication(const QString&) override { return false; }
    std::optional<QString> findApplication(const QString&, const QString&) const override {
        return std::nullopt;
    }
    bool openApplication(const QString&) override { return false; }
    void printText(QWidget*, const QString&, const QString&) override {}
};

Decimal units(int value) {
    return Decimal(value);
}

// A 48 by 48 inch design of texts, rectangles, ellipses and lines spread over the canvas.
std::vector<DesignElementDTO> design(int count) {
    std::vector<DesignElementDTO> elements;
    // Reserving space for `count` elements keeps the vector from growing while the design is
    // built.
    elements.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The kinds cycle through the first four enumeration values in turn.
        const auto kind = DesignElementKind(i % 4);
        // (i × 37) % 3400 and (i × 53) % 3400 scatter the positions over 0 to 3399. For example, i
        // = 100 gives 300 and 1900. Sizes run 20 to 119 and 10 to 69. Every seventh element gets
        // 15 instead of 0, and every eleventh gets true. The colour is i in six hex digits, so i =
        // 255 gives #0000ff.
        elements.push_back(DesignElementDTO{
            QUuid::createUuid(), kind, QStringLiteral("Layer %1").arg(i % 50), units((i * 37) % 3400),
            units((i * 53) % 3400), units(20 + i % 100), units(10 + i % 60), units(i % 7 == 0 ? 15 : 0),
            false, i % 11 == 0, QStringLiteral("Name %1 & Co").arg(i), QStringLiteral("Helvetica Neue"),
            QStringLiteral("#%1").arg(i % 0xFFFFFF, 6, 16, QChar(u'0'))});
    }
    return elements;
}

// A paste build of four layers cut into `panelCount` panels, drawn in inches.
PastePromptBuildResult pasteBuild(int panelCount) {
    PastePromptBuildResult build;
    build.title = QStringLiteral("Wall Sign");
    build.finishedWidthInches = 96;
    build.finishedHeightInches = 34;
    // The viewBox matches the 96 by 34 inch size, so one SVG unit is one inch. One small
    // registration mark sits in a group of its own.
    QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96in\" height=\"34in\" "
                       "viewBox=\"0 0 96 34\">"),
        QStringLiteral("  <g id=\"marks\" data-name=\"Registration Marks\">"),
        QStringLiteral("    <rect x=\"0.25\" y=\"0.25\" width=\"0.35\" height=\"0.35\" fill=\"#111111\" />"),
        QStringLiteral("  </g>")};
    for (int layer = 0; layer < 4; ++layer) {
        const QString name = QStringLiteral("Layer %1").arg(layer);
        PastePromptBuildLayer buildLayer;
        buildLayer.id = QStringLiteral("layer-%1").arg(layer);
        buildLayer.name = name;
        build.layers.push_back(buildLayer);
        lines << QStringLiteral("  <g id=\"layer_%1\" data-name=\"%2\">").arg(layer).arg(name);
        // Each shape is a triangle. For example, layer 2, shape 5 gives the points (5,16), (6,16)
        // and (6,22).
        for (int shape = 0; shape < 40; ++shape)
            lines << QStringLiteral("    <path d=\"M%1 %2 L%3 %2 L%3 %4 Z\" fill=\"#222222\" />")
                         .arg(shape)
                         .arg(layer * 8)
                         .arg(shape + 1)
                         .arg(layer * 8 + 6);
        lines << QStringLiteral("  </g>");
    }
    lines << QStringLiteral("</svg>");
    build.svgString = lines.join(u'\n');
    // Panels go round the four layers in turn, with column i / 4 + 1 and row 1. For example, i = 9
    // gives layer 1, the id "layer-1-C03-R01", column 3 and an offset of 2 × 11.5 = 23.
    for (int i = 0; i < panelCount; ++i) {
        const int layer = i % 4;
        build.panels.push_back(PastePromptBuildPanel{
            QStringLiteral("layer-%1-C%2-R01").arg(layer).arg(i / 4 + 1, 2, 10, QChar(u'0')),
            QStringLiteral("Layer %1").arg(layer), i / 4 + 1, 1,
            Decimal(i / 4) * Decimal::fromString("11.5").value(), 0, Decimal::fromString("11.5").value(),
            Decimal::fromString("11.5").value()});
    }
    return build;
}

void BM_DesignHandoff(benchmark::State& state) {
    // The design and the layer names are built before the timed loop, so they are not measured.
    const std::vector<DesignElementDTO> elements = design(int(state.range(0)));
    const DesignSize size{48, 48, MeasurementUnit::inches};
    QStringList layerNames;
    // Only elements whose isHidden is false contribute their names.
    for (const DesignElementDTO& element : elements)
        if (!element.isHidden)
            layerNames << element.name;
    BenchDesktop bench;
    // The timed work is: write the SVG, validate it, package it, and write the package into a new
    // run folder.
    for (auto _ : state) {
        const QString svg = DesignExportService::svgString(size, elements);
        // DoNotOptimize keeps the validation result from being discarded as unused, so the call
        // stays measured.
        benchmark::DoNotOptimize(SVGValidator::validate(svg, size));
        const CricutHandoffPackage package = CricutHandoffPackageService::package(
            QStringLiteral("Bench Design"), svg, size, layerNames, QString());
        benchmark::DoNotOptimize(AppCricutHandoffService::exportPackage(package, bench.desktop));
    }
    // Items per second then counts design elements, which lets the two sizes be compared per
    // element.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PasteBuildHandoff(benchmark::State& state) {
    const PastePromptBuildResult build = pasteBuild(int(state.range(0)));
    BenchDesktop bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SVGValidator::validate(
            build.svgString,
            DesignSize{build.finishedWidthInches, build.finishedHeightInches, MeasurementUnit::inches}));
        const CricutHandoffPackage package = CricutHandoffPackageService::package(build);
        benchmark::DoNotOptimize(AppCricutHandoffService::exportPackage(package, bench.desktop));
    }
    // Here the items are panels.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Medians of five runs, so that a busy machine disturbs the ratios less.
BENCHMARK(BM_DesignHandoff)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PasteBuildHandoff)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Prints the growth from the small to the large case of each benchmark, from the median times.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    // Besides printing as usual, it records each median's real time under "function/args", for
    // example "BM_DesignHandoff/2000". Both medians of a pair share the millisecond unit, so their
    // ratio is unaffected by it.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                m_milliseconds[run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
    }
    // Runs once, after every benchmark has reported.
    void Finalize() override {
        ConsoleReporter::Finalize();
        report("design 2,000 / 200 elements", "BM_DesignHandoff/2000", "BM_DesignHandoff/200",
               "goal: at most 12x");
        report("paste build 200 / 20 panels", "BM_PasteBuildHandoff/200", "BM_PasteBuildHandoff/20",
               "linear: 10x");
    }

private:
    // A missing key makes operator[] insert 0, so the growth line is skipped whenever either
    // median is absent, for example when a filter ran only one case. Medians of 30 ms and 4 ms
    // print 7.5x.
    void report(const char* label, const std::string& large, const std::string& small, const char* goal) {
        const double a = m_milliseconds[large];
        const double b = m_milliseconds[small];
        if (a > 0 && b > 0)
            std::printf("growth %-30s %6.1fx (%s)\n", label, a / b, goal);
    }
    std::map<std::string, double> m_milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    // The Qt application object exists for the whole run, before any benchmark uses Qt classes.
    QCoreApplication application(argc, argv);
    // Initialize takes the benchmark flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The exit code is 0 whatever the timings show.
    return 0;
}

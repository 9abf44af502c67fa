// One edit in the designer on a design of 500 elements: the element changes, the SVG check is made
// afresh from the whole design (canvas, SVG text, validation) and shown, and the to-scale preview is
// painted again. Goal: one 16 ms frame.
#include "viewmodels/designer/DesignerScreenModel.h"
#include "views/designer/CanvasPreview.h"
#include "views/designer/SVGCheckPanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

using namespace tallowmere;

namespace {

// A 24 by 24 inch design of texts, rectangles, ellipses and lines spread over the canvas.
std::vector<DesignElementDTO> design(int count) {
    std::vector<DesignElementDTO> elements;
    elements.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto kind = DesignElementKind(i % 4);
        elements.push_back(
            DesignElementDTO{QUuid::createUuid(), kind, QStringLiteral("Layer %1").arg(i),
                             Decimal((i * 37) % 1600), Decimal((i * 53) % 1600), Decimal(20 + i % 100),
                             Decimal(10 + i % 60), Decimal(i % 7 == 0 ? 15 : 0), i % 13 == 0, i % 11 == 0,
                             QStringLiteral("Name %1").arg(i), QStringLiteral("Helvetica Neue"),
                             QStringLiteral("#%1").arg((i * 7919) % 0xFFFFFF, 6, 16, QChar(u'0'))});
    }
    return elements;
}

void BM_DesignerEdit(benchmark::State& state) {
    DesignerScreenModel model;
    model.setWidth(24);
    model.setHeight(24);
    model.setElements(design(int(state.range(0))));
    model.select(model.elements()[model.elements().size() / 2].id);
    CanvasPreview preview;
    preview.resize(800, 600);
    SVGCheckPanel check;
    QImage frame(preview.size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        DesignElementDTO element = *model.selectedElement();
        element.x = Decimal(100 + (++step % 50));
        model.replaceElement(element);
        check.showReport(model.validationReport());
        preview.showDesign(model.canvas(), model.elements(), model.selectedID());
        QPainter painter(&frame);
        preview.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

BENCHMARK(BM_DesignerEdit)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

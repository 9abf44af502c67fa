// The paste builder on any text: every build completes, stays within the size caps, writes an SVG that
// parses as XML and gives a one-line title.
#include "services/PastePromptProjectBuilderService.h"

#include <QCoreApplication>
#include <QString>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tallowmere;

namespace {

// The input is cut to its first 2000 UTF-8 bytes so a long case still prints readably before the
// abort.
[[noreturn]] void fail(const char* what, const QString& input) {
    std::fprintf(stderr, "paste build fuzz: %s\n  input: %s\n", what, input.toUtf8().left(2000).constData());
    std::abort();
}

} // namespace

// One QCoreApplication is made once per process, before any input is built.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString pasted = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const PastePromptBuildResult build = PastePromptProjectBuilderService::build(pasted);
    // Reading every token to the end is what lets hasError report any XML fault in the whole SVG.
    QXmlStreamReader svg(build.svgString);
    while (!svg.atEnd()) {
        svg.readNext();
    }
    if (svg.hasError()) {
        fail("the SVG does not parse", pasted);
    }
    if (build.finishedWidthInches > PastePromptProjectBuilderService::maxSideInches ||
        build.finishedHeightInches > PastePromptProjectBuilderService::maxSideInches) {
        fail("size above the cap", pasted);
    }
    // A build must give at least one panel and at most 42 × 42 = 1764.
    if (build.panels.empty() || build.panels.size() > 42u * 42u) {
        fail("panel count out of range", pasted);
    }
    if (build.title.isEmpty() || build.title.contains(u'\n') || build.title.contains(u'\r')) {
        fail("title empty or not one line", pasted);
    }
    // The SVG must close with its end tag and the printable packet must not be empty.
    if (!build.svgString.endsWith(QStringLiteral("</svg>")) || build.printablePacket().isEmpty()) {
        fail("incomplete texts", pasted);
    }
    return 0;
}

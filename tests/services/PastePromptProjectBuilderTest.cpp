/*
 * Tests the builder that turns pasted text into a project: its plans, panels, design elements and
 * SVG. Golden cases compare every exported text against files. Table tests cover reading the first
 * size and the title. Other tests cover how a layer is split into numbered panels, how sizes are
 * capped at 480 inches, and how the sample is recognised by three words. A seeded random test
 * checks that any pasted text still gives parseable SVG, a single-line title and at least one
 * panel.
 */
#include "DecimalText.h"
#include "GoldenFiles.h"
#include "services/PastePromptProjectBuilderService.h"
#include "services/SvgChecks.h"

#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;
using Builder = PastePromptProjectBuilderService;

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Every text a build shows or exports, in the files of a golden case.
void expectBuildGolden(const PastePromptBuildResult& build, const QDir& folder) {
    // Each text goes to its own file in the case folder.
    expectGolden(build.svgString.toUtf8(), folder.filePath(QStringLiteral("expected.svg")));
    expectGolden(build.projectPlan.toUtf8(), folder.filePath(QStringLiteral("project-plan.txt")));
    expectGolden(build.layerPlan.toUtf8(), folder.filePath(QStringLiteral("layer-plan.txt")));
    expectGolden(build.tiledPanelGuide.toUtf8(), folder.filePath(QStringLiteral("panel-guide.txt")));
    expectGolden(build.assemblyGuide.toUtf8(), folder.filePath(QStringLiteral("assembly-guide.txt")));
    expectGolden(build.printablePacket().toUtf8(), folder.filePath(QStringLiteral("packet.txt")));
    const QString width = plainNumber(build.finishedWidthInches);
    const QString height = plainNumber(build.finishedHeightInches);
    // The SVG must be readable, with the finished width and height and a view box that starts at
    // the origin and spans exactly that size.
    expectReadableSvg(build.svgString, width, height, QStringLiteral("0 0 %1 %2").arg(width, height));
}

TEST(PastePromptProjectBuilder, BuildsMatchTheirGoldenFiles) {
    const QStringList cases = goldenCases("paste-build");
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(cases.isEmpty());
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QDir folder(goldenFamily("paste-build").filePath(name));
        const std::optional<QByteArray> input = readGoldenFile(folder.filePath(QStringLiteral("input.txt")));
        ASSERT_TRUE(input);
        expectBuildGolden(Builder::build(QString::fromUtf8(*input)), folder);
    }
}

TEST(PastePromptProjectBuilder, ReadsTheFirstSizeInTheText) {
    struct Case {
        const char* text;
        const char* width; // nullptr: no size
        const char* height;
    };
    // Only digits are read as a number, so "1,000" yields its last three zeros as 0, and "1.5.3"
    // yields 5.3. The first size wins. A number of 39 digits gives no size, while one of 38 digits
    // is read.
    const Case cases[] = {
        {"24 x 36", "24", "36"},
        {"24in x 36in", "24", "36"},
        {"24 inches wide x 36 inches tall", "24", "36"},
        {"12.5×8", "12.5", "8"},
        {"12.5 × 8", "12.5", "8"},
        {"3 X 5 feet", "3", "5"},
        {"1,000 x 500", "0", "500"},
        {"10 x alone", nullptr, nullptr},
        {"Make 2 signs, 18 x 24", "18", "24"},
        {"sign 12 inch w x 4 inch h", "12", "4"},
        {"24x36 then 10 x 10", "24", "36"},
        {"0 x 5", "0", "5"},
        {"no size here", nullptr, nullptr},
        {"1.5.3 x 4", "5.3", "4"},
        {"12345678901234567890123456789012345678 x 2", "12345678901234567890123456789012345678", "2"},
        {"123456789012345678901234567890123456789 x 2", nullptr, nullptr},
        {"0.0000000000000000000000000000000000000001 x 2", "0.0000000000000000000000000000000000000001", "2"},
        {"007.500 x 2", "7.5", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto size = Builder::parsedSize(text(c.text));
        if (!c.width) {
            EXPECT_FALSE(size.has_value());
            continue;
        }
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->first, dec(c.width));
        EXPECT_EQ(size->second, dec(c.height));
    }
    // Below the smallest value a Decimal holds.
    EXPECT_FALSE(Builder::parsedSize(QStringLiteral("0.") + QString(200, u'0') + QStringLiteral("1 x 2")));
}

// Lines end at \n, \r\n or a lone \r. Control characters become spaces before trimming. Cutting
// counts user-visible characters, so a joined emoji or a letter with its marks counts as one.
TEST(PastePromptProjectBuilder, TitleIsTheFirstNonBlankLineCutToSixtyFourCharacters) {
    const QString seventy(70, u'a');
    const QString family = text("👨‍👩‍👧");
    struct Case {
        QString text;
        QString title;
    };
    const Case cases[] = {
        {QStringLiteral("\n\n   Porch Sign  \n24 x 36"), QStringLiteral("Porch Sign")},
        {QStringLiteral("Porch Sign\r\n24 x 36\r\n"), QStringLiteral("Porch Sign")},
        {QStringLiteral("\r\r  \r Old Mac line ends\rsecond"), QStringLiteral("Old Mac line ends")},
        {QStringLiteral("   \n\t\n"), QStringLiteral("Pasted Cricut Project")},
        {QStringLiteral("\x01\x1b\n Bell\x07sign\tfor\u0085Ava\u2028"), QStringLiteral("Bell sign for Ava")},
        {seventy, QString(64, u'a')},
        {family.repeated(70), family.repeated(64)},
        {QString(63, u'b') + QStringLiteral("e\u0301\u0301tail"),
         QString(63, u'b') + QStringLiteral("e\u0301\u0301")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Builder::parsedTitle(c.text), c.title) << c.text.toStdString();
    }
}

// A 24 × 36 layer is cut into 3 columns and 4 rows. Columns are 11.5, 11.5 and 1 inch wide; rows
// are 11.5, 11.5, 11.5 and 1.5 inches tall. Ids run along a row first.
TEST(PastePromptProjectBuilder, GenericBuildTilesTheLayerIntoMatSizedPanels) {
    const PastePromptBuildResult build = Builder::build(QStringLiteral("Banner\n24 x 36"));
    ASSERT_EQ(build.panels.size(), 12u);
    QStringList ids;
    for (const PastePromptBuildPanel& panel : build.panels) {
        ids << panel.id;
    }
    EXPECT_EQ(ids.mid(0, 4), (QStringList{"default-cut-layer-C01-R01", "default-cut-layer-C02-R01",
                                          "default-cut-layer-C03-R01", "default-cut-layer-C01-R02"}));
    EXPECT_EQ(build.panels[2].widthInches, dec("1"));
    const PastePromptBuildPanel& last = build.panels.back();
    EXPECT_EQ(last.id, QStringLiteral("default-cut-layer-C03-R04"));
    EXPECT_EQ(last.originXInches, dec("23"));
    EXPECT_EQ(last.originYInches, dec("34.5"));
    EXPECT_EQ(last.heightInches, dec("1.5"));

    // 23 × 11.5 fits two panels exactly. A zero-wide layer still gets one panel of width 0.
    EXPECT_EQ(Builder::build(QStringLiteral("23 x 11.5")).panels.size(), 2u);
    const auto zeroWide = Builder::build(QStringLiteral("0 x 5")).panels;
    ASSERT_EQ(zeroWide.size(), 1u);
    EXPECT_EQ(zeroWide[0].widthInches, dec("0"));

    std::vector<PastePromptBuildLayer> wide = {build.layers[0]};
    wide[0].widthInches = dec("1200");
    wide[0].heightInches = dec("1");
    // 1200 inches needs 105 columns, so column numbers go past two digits: C105.
    EXPECT_EQ(Builder::panelsFor(wide)[104].id, QStringLiteral("default-cut-layer-C105-R01"));
}

TEST(PastePromptProjectBuilder, DesignerElementScalesWithTheSize) {
    const PastePromptBuildResult porch = Builder::build(QStringLiteral("Porch Sign\n24 x 36"));
    ASSERT_EQ(porch.designElements.size(), 1u);
    const DesignElementDTO& element = porch.designElements[0];
    EXPECT_EQ(element.x, dec("207.36"));
    EXPECT_EQ(element.y, dec("1088.64"));
    EXPECT_EQ(element.width, dec("1313.28"));
    EXPECT_EQ(element.height, dec("414.72"));
    EXPECT_EQ(element.kind, DesignElementKind::text);
    EXPECT_EQ(element.name, QStringLiteral("Porch Sign"));
    EXPECT_EQ(element.text, QStringLiteral("Porch Sign"));
    EXPECT_EQ(Builder::build(QStringLiteral("10 x 1")).designElements[0].height, dec("18"));
}

// Each side is held to 480 inches, and 480 at 11.5 per panel needs 42 panels a side. A side of
// exactly 480 is not reported as capped.
TEST(PastePromptProjectBuilder, HugeSizesAreCappedAndSaySo) {
    const PastePromptBuildResult capped = Builder::build(QStringLiteral("Mural 100000 x 100000"));
    EXPECT_EQ(capped.finishedWidthInches, dec("480"));
    EXPECT_EQ(capped.finishedHeightInches, dec("480"));
    EXPECT_EQ(capped.panels.size(), 42u * 42u);
    EXPECT_TRUE(capped.projectPlan.contains(
        QStringLiteral("\nSize capped: each side of a local build is limited to 480 inches.\n")));

    const PastePromptBuildResult tall = Builder::build(QStringLiteral("Strip 2 x 481"));
    EXPECT_EQ(tall.finishedWidthInches, dec("2"));
    EXPECT_EQ(tall.finishedHeightInches, dec("480"));

    const PastePromptBuildResult atLimit = Builder::build(QStringLiteral("Wall 480 x 480"));
    EXPECT_FALSE(atLimit.projectPlan.contains(QStringLiteral("Size capped")));
}

// The sample is chosen when the text holds all three words, in any order or case. It keeps its own
// size and ignores a size given in the text.
TEST(PastePromptProjectBuilder, SampleIsRecognisedByItsThreeWords) {
    struct Case {
        const char* text;
        bool sample;
    };
    const Case cases[] = {
        {"ARDENNE OF MILLBROOK with a BRIDGE, 48 x 20", true},
        {"bridge under Millbrook, sign for ardenne of", true},
        {"ARDENNE OF MILLBROOK", false},
        {"ardenne millbrook bridge", false},
        {"millbrook bridge", false},
        {"  \n ", false},
    };
    for (const Case& c : cases) {
        const PastePromptBuildResult build = Builder::build(text(c.text));
        EXPECT_EQ(build.title == QStringLiteral("Ardenne of Millbrook Wall Sign"), c.sample) << c.text;
        // The title function alone agrees with the title of a full build.
        EXPECT_EQ(Builder::title(text(c.text)), build.title) << c.text;
    }

    const PastePromptBuildResult first = Builder::build(QStringLiteral("Ardenne of Millbrook bridge"));
    PastePromptBuildResult second = Builder::build(QStringLiteral("ardenne of millbrook BRIDGE 48 x 20"));
    EXPECT_EQ(second.finishedWidthInches, dec("96"));
    ASSERT_EQ(first.designElements.size(), 11u);
    // Element ids are new for each build, so they are copied across before the two builds are
    // compared whole.
    EXPECT_NE(first.designElements[0].id, second.designElements[0].id);
    for (std::size_t i = 0; i < second.designElements.size(); ++i) {
        second.designElements[i].id = first.designElements[i].id;
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.designElements[4].kind, DesignElementKind::line);
    EXPECT_EQ(first.designElements[4].height, dec("-475.2"));

    const auto panel =
        std::find_if(first.panels.begin(), first.panels.end(), [](const PastePromptBuildPanel& p) {
            return p.id == QStringLiteral("red-millbrook-C06-R02");
        });
    ASSERT_NE(panel, first.panels.end());
    EXPECT_EQ(panel->originXInches, dec("72.5"));
    EXPECT_EQ(panel->originYInches, dec("20.25"));
    EXPECT_EQ(panel->widthInches, dec("8.5"));
    EXPECT_EQ(panel->heightInches, dec("4.5"));
}

// A fixed seed makes the 200 random texts the same on every run.
TEST(PastePromptProjectBuilder, AnyTextGivesAWellFormedBuild) {
    QRandomGenerator random(18);
    // The pieces include controls, line breaks, the size separators, markup characters, a
    // combining mark, a lone high surrogate and a noncharacter.
    const char16_t pieces[] = {u'\0', u'\x01',   u'\x1b',   u'\r',     u'\n',   u'\t',  u' ',
                               u'x',  u'\u00d7', u'9',      u'.',      u'<',    u'&',   u'"',
                               u'\'', u'\u0301', u'\xd83d', u'\ufffe', u'\x7f', u'\x85'};
    for (int round = 0; round < 200; ++round) {
        QString pasted;
        // Texts run from 1 to 119 pieces, since the upper bound is excluded.
        const int length = random.bounded(1, 120);
        for (int i = 0; i < length; ++i) {
            pasted += QChar(pieces[random.bounded(int(std::size(pieces)))]);
        }
        const PastePromptBuildResult build = Builder::build(pasted);
        QXmlStreamReader svg(build.svgString);
        while (!svg.atEnd()) {
            svg.readNext();
        }
        EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString() << ": " << pasted.toStdString();
        EXPECT_FALSE(build.title.contains(u'\n') || build.title.contains(u'\r'));
        EXPECT_FALSE(build.panels.empty());
    }
}

} // namespace

/*
 * Checks the seeder's generated master records and its per-category plans. describe writes every
 * generated field except the id and the created, updated and validated times as text. That text is
 * compared against golden files for chosen ranges of template numbers, and between two separate
 * runs. Other tests check the numbering, the per-category counts, which records carry similarity
 * warnings, and the number of distinct titles and ids.
 */
#include "services/library/TemplateLibrarySeeder.h"
#include "GoldenFiles.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

// Every field that generation decides, one "field: value" line each; ids and times vary by run.
QByteArray describe(const TemplateMasterRecord& m) {
    QString text;
    const auto line = [&text](const char* field, const QString& value) {
        text += QLatin1String(field) + QStringLiteral(": ") + value + u'\n';
    };
    line("templateNumber", QString::number(m.templateNumber));
    line("templateId", m.templateId);
    line("displayNumber", m.displayNumber());
    line("title", m.title);
    line("categoryRawValue", m.categoryRawValue);
    line("subcategory", m.subcategory);
    line("oneSentenceDescription", m.oneSentenceDescription);
    line("recommendedMachineOrMethod", m.recommendedMachineOrMethod);
    line("primaryMaterial", m.primaryMaterial);
    line("intendedCustomer", m.intendedCustomer);
    line("similarityWarning", m.similarityWarning);
    line("statusRawValue", m.statusRawValue);
    line("isFavorite", m.isFavorite ? QStringLiteral("true") : QStringLiteral("false"));
    // lastViewedAt is printed with milliseconds when set, or as "none", so a value set in only one
    // run would show up as a difference.
    line("lastViewedAt",
         m.lastViewedAt ? m.lastViewedAt->toString(Qt::ISODateWithMs) : QStringLiteral("none"));
    line("createdBy", m.createdBy);
    line("version", QString::number(m.version));
    line("source", m.source);
    return text.toUtf8();
}

} // namespace

// Each case's input.txt names the first and last template number it shows ("1" or "1-500").
TEST(TemplateLibrarySeeder, GeneratedMastersMatchTheirGoldenTexts) {
    const std::vector<TemplateMasterRecord> masters = TemplateLibrarySeeder::generateMasterRecords();
    ASSERT_EQ(masters.size(), 500u);
    for (const QString& name : goldenCases("template-masters")) {
        SCOPED_TRACE(name.toStdString());
        const QDir folder(goldenFamily("template-masters").filePath(name));
        // A missing input.txt reads as "0", which fails the range assertion below instead of
        // silently comparing nothing.
        const QStringList range =
            QString::fromLatin1(readGoldenFile(folder.filePath(QStringLiteral("input.txt"))).value_or("0"))
                .trimmed()
                .split(u'-');
        // A single number splits into one element, so first and last are both that number.
        const int first = range.first().toInt(), last = range.last().toInt();
        ASSERT_TRUE(first >= 1 && last <= 500 && first <= last);
        QByteArray text;
        for (int number = first; number <= last; ++number)
            text += (number > first ? "\n" : "") + describe(masters[std::size_t(number - 1)]);
        expectGolden(text, folder.filePath(QStringLiteral("expected.txt")));
    }
}

TEST(TemplateLibrarySeeder, FiveHundredMastersNumberedByCategory) {
    const std::vector<TemplateMasterRecord> masters = TemplateLibrarySeeder::generateMasterRecords();
    ASSERT_EQ(masters.size(), 500u);
    std::map<CraftTemplateCategory, int> perCategory;
    QSet<QString> titles;
    QList<qint64> noted;
    QSet<QUuid> ids;
    for (std::size_t i = 0; i < masters.size(); ++i) {
        const TemplateMasterRecord& m = masters[i];
        EXPECT_EQ(m.templateNumber, qint64(i + 1));
        // Ids are "FHWL-" followed by the template number zero-padded to three digits, e.g. 7
        // gives FHWL-007.
        EXPECT_EQ(m.templateId, QStringLiteral("FHWL-%1").arg(i + 1, 3, 10, QChar(u'0')));
        EXPECT_EQ(m.createdAt.timeSpec(), Qt::UTC);
        EXPECT_TRUE(m.updatedAt.isValid() && m.lastValidatedAt && m.lastValidatedAt->isValid());
        ++perCategory[m.category()];
        titles.insert(m.title);
        ids.insert(m.id);
        if (!m.similarityWarning.isEmpty())
            noted << m.templateNumber;
    }
    // Every category must get exactly its requiredTemplateCount, with the counts together making
    // up the 500 records.
    for (CraftTemplateCategory category : allCases<CraftTemplateCategory>())
        EXPECT_EQ(perCategory[category], requiredTemplateCount(category)) << rawValue(category).toStdString();
    EXPECT_EQ(noted, (QList<qint64>{1, 38, 71, 108, 145, 161, 198, 216, 253, 276, 313, 336, 373, 381, 418,
                                    426, 463, 466, 491}));
    // Only 369 distinct titles among 500 records, so titles repeat; the check below shows master
    // 43 reusing master 1's title while its description differs.
    EXPECT_EQ(titles.size(), 369);
    EXPECT_EQ(ids.size(), 500);
    EXPECT_EQ(masters[42].title, masters[0].title);
    EXPECT_NE(masters[42].oneSentenceDescription, masters[0].oneSentenceDescription);
}

// Apart from ids and times the output must match run to run, while each record's id must differ
// between the two runs.
TEST(TemplateLibrarySeeder, TwoRunsDifferOnlyInIdsAndTimes) {
    const std::vector<TemplateMasterRecord> first = TemplateLibrarySeeder::generateMasterRecords();
    const std::vector<TemplateMasterRecord> second = TemplateLibrarySeeder::generateMasterRecords();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(describe(first[i]), describe(second[i]));
        EXPECT_NE(first[i].id, second[i].id);
    }
}

TEST(TemplateLibrarySeeder, PlansHoldTheirWordListsInOrder) {
    const TemplateCategorySeedPlan& home = TemplateLibrarySeeder::plan(CraftTemplateCategory::homeDecor);
    // Lists are compared by position, so a reordered plan fails even when it holds the same words.
    EXPECT_EQ(home.subcategories.size(), 7);
    EXPECT_EQ(home.styles.last(), QStringLiteral("Coastal"));
    const TemplateCategorySeedPlan& specialty =
        TemplateLibrarySeeder::plan(CraftTemplateCategory::specialtyCrafts);
    EXPECT_EQ(specialty.methods,
              (QStringList{QStringLiteral("resin crafts"), QStringLiteral("leather crafting"),
                           QStringLiteral("clay crafts"), QStringLiteral("glass etching"),
                           QStringLiteral("fabric crafts")}));
    EXPECT_EQ(TemplateLibrarySeeder::plan(CraftTemplateCategory::holidaysSeasonal).occasions.first(),
              QStringLiteral("Christmas"));
}

/*
 * Runs TemplateLibraryValidator::validateMasterList over altered copies of the 500 generated
 * masters and compares the report's errors and warnings as exact, ordered lists of text. The
 * unaltered library has no errors but carries one warning for its 19 masters with similarity
 * notes. An unaccented category text counts as Specialty Crafts. A decomposed accent is counted
 * under Home Décor yet still raises the missing-category message. Ids that differ only in letter
 * case count as distinct.
 */
#include "services/library/TemplateLibraryValidator.h"
#include "services/library/TemplateLibrarySeeder.h"

#include <algorithm>
#include <functional>
#include <random>

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// The generated library has 19 masters with non-blank similarity notes, and that count is part of
// the message.
const QString similarityWarning = QStringLiteral("19 master concepts include similarity review notes.");

// Builds one message per category in allCases order, each giving its required count and found 0,
// as reported for an empty list.
QStringList categoryErrorsAllMissing() {
    QStringList errors;
    for (CraftTemplateCategory category : allCases<CraftTemplateCategory>())
        errors << QStringLiteral("%1 requires %2 templates; found 0.")
                      .arg(rawValue(category), QString::number(requiredTemplateCount(category)));
    return errors;
}

} // namespace

TEST(TemplateLibraryValidator, MasterListFixturesGiveTheirExactMessages) {
    struct Case {
        const char* name;
        // Applied to a fresh copy of the generated masters before validation.
        std::function<void(std::vector<TemplateMasterRecord>&)> change;
        QStringList errors;
        QStringList warnings;
    };
    // Reported once whatever breaks the sequence: the wrong count, an offset range, or number 251
    // set to 250 so that one number repeats and one is missing.
    const QString numbering = QStringLiteral("Template numbers must run continuously from 001 through 500.");
    // Reported once however many masters share an id. The comparison is exact, so "fhwl-001"
    // beside "FHWL-001" passes.
    const QString uniqueIds = QStringLiteral("Template IDs must be unique.");
    const QString missing = QStringLiteral("One or more required categories are missing.");
    const Case cases[] = {
        {"seeded library", [](auto&) {}, {}, {similarityWarning}},
        {"shuffled",
         [](auto& m) {
             // A fixed seed makes the shuffle the same on every run, and the order of masters must
             // not change the report.
             std::mt19937 random(7);
             std::shuffle(m.begin(), m.end(), random);
         },
         {},
         {similarityWarning}},
        {"empty list",
         [](auto& m) { m.clear(); },
         QStringList{QStringLiteral("Expected exactly 500 master templates; found 0."), numbering} +
             categoryErrorsAllMissing() + QStringList{missing},
         {}},
        {"250 twice, 251 missing",
         [](auto& m) { m[250].templateNumber = 250; },
         {numbering},
         {similarityWarning}},
        {"numbers 0 to 499",
         [](auto& m) {
             // Shifts every number down by one, so the list runs 0-499: the count is right but the
             // range is wrong.
             for (auto& master : m)
                 --master.templateNumber;
         },
         {numbering},
         {similarityWarning}},
        {"two share an id",
         [](auto& m) { m[1].templateId = m[0].templateId; },
         {uniqueIds},
         {similarityWarning}},
        {"three share an id",
         [](auto& m) { m[1].templateId = m[2].templateId = m[0].templateId; },
         {uniqueIds},
         {similarityWarning}},
        {"id differing only in letter case",
         [](auto& m) { m[1].templateId = QStringLiteral("fhwl-001"); },
         {},
         {similarityWarning}},
        {"one category text names no category",
         [](auto& m) { m[5].categoryRawValue = QStringLiteral("Home Decor"); },
         {QStringLiteral("Home D\u00e9cor requires 70 templates; found 69."),
          QStringLiteral("Specialty Crafts requires 10 templates; found 11."), missing},
         {similarityWarning}},
        {"decomposed accent counts as the category but as another text",
         [](auto& m) { m[5].categoryRawValue = QStringLiteral("Home De\u0301cor"); },
         {missing},
         {similarityWarning}},
        {"501 masters",
         [](auto& m) {
             // A copy of master 0, a Home Décor master with a similarity note, so the report
             // counts 71 in that category and 20 noted masters.
             TemplateMasterRecord extra = m[0];
             extra.templateNumber = 501;
             extra.templateId = QStringLiteral("FHWL-501");
             m.push_back(extra);
         },
         {QStringLiteral("Expected exactly 500 master templates; found 501."), numbering,
          QStringLiteral("Home D\u00e9cor requires 70 templates; found 71.")},
         {QStringLiteral("20 master concepts include similarity review notes.")}},
        {"no similarity notes, one note of spaces",
         [](auto& m) {
             for (auto& master : m)
                 master.similarityWarning.clear();
             // A note made only of spaces still counts as a note, which gives the count 1.
             m[3].similarityWarning = QStringLiteral("  ");
         },
         {},
         {QStringLiteral("1 master concepts include similarity review notes.")}},
        {"no similarity notes",
         [](auto& m) {
             // With no notes at all, the warning is left out entirely rather than reported with 0.
             for (auto& master : m)
                 master.similarityWarning.clear();
         },
         {},
         {}},
    };
    // Generated once, and each case alters its own copy.
    const std::vector<TemplateMasterRecord> seeded = TemplateLibrarySeeder::generateMasterRecords();
    for (const Case& each : cases) {
        std::vector<TemplateMasterRecord> masters = seeded;
        each.change(masters);
        const TemplateValidationReport report = TemplateLibraryValidator::validateMasterList(masters);
        EXPECT_EQ(report.errors, each.errors) << each.name;
        EXPECT_EQ(report.warnings, each.warnings) << each.name;
        // A report is valid exactly when it has no errors; warnings do not affect validity.
        EXPECT_EQ(report.isValid(), each.errors.isEmpty()) << each.name;
    }
}

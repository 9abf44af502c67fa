/*
 * Checks a list of master template records against the library's fixed shape and collects every
 * problem as text in a report, without stopping at the first failure. The overloads that take
 * records or mutable pointers only build a vector of const pointers and forward it to the third
 * overload. That overload runs the count, numbering, identifier, per-category and
 * category-presence checks in turn, adding one error for each check that fails. It ends with a
 * single warning that counts the masters carrying similarity notes.
 */
#include "services/library/TemplateLibraryValidator.h"

#include "core/MoneyText.h"

#include <QSet>

#include <algorithm>

namespace tallowmere {

namespace {

// Fixed library size, used by both the count check and the numbering check.
constexpr qint64 libraryMasterCount = 500;

// True only when the sorted template numbers are exactly 1, 2, …, 500, so a duplicate, a gap, a
// zero or a wrong count fails. Example: {2, 1, 3, …, 500} sorts into place and passes, while two
// 7s with 8 missing leave a second 7 where 8 should be, so the check fails at that slot.
bool numberedOneThroughFiveHundred(const std::vector<const TemplateMasterRecord*>& masters) {
    std::vector<qint64> numbers;
    numbers.reserve(masters.size());
    for (const TemplateMasterRecord* master : masters)
        numbers.push_back(master->templateNumber);
    std::sort(numbers.begin(), numbers.end());
    // The size must match before the index loop below, which reads exactly libraryMasterCount
    // entries.
    if (qint64(numbers.size()) != libraryMasterCount)
        return false;
    for (qint64 i = 0; i < libraryMasterCount; ++i)
        if (numbers[std::size_t(i)] != i + 1)
            return false;
    return true;
}

template <class Text>
qsizetype distinctCount(const std::vector<const TemplateMasterRecord*>& masters, Text text) {
    QSet<QString> seen;
    seen.reserve(qsizetype(masters.size()));
    for (const TemplateMasterRecord* master : masters)
        seen.insert(text(*master));
    return seen.size();
}

} // namespace

TemplateValidationReport
TemplateLibraryValidator::validateMasterList(const std::vector<TemplateMasterRecord>& masters) {
    // The pointers refer into the caller's vector, which outlives this call, so no record is
    // copied.
    std::vector<const TemplateMasterRecord*> pointers;
    pointers.reserve(masters.size());
    for (const TemplateMasterRecord& master : masters)
        pointers.push_back(&master);
    return validateMasterList(pointers);
}

TemplateValidationReport
TemplateLibraryValidator::validateMasterList(const std::vector<TemplateMasterRecord*>& masters) {
    return validateMasterList(std::vector<const TemplateMasterRecord*>(masters.begin(), masters.end()));
}

TemplateValidationReport
TemplateLibraryValidator::validateMasterList(const std::vector<const TemplateMasterRecord*>& masters) {
    TemplateValidationReport report;
    const qsizetype count = qsizetype(masters.size());

    // A wrong count also fails the numbering check below, so a list of 499 masters numbered 1 to
    // 499 reports both errors.
    if (count != libraryMasterCount)
        report.errors << QStringLiteral("Expected exactly %1 master templates; found %2.")
                             .arg(plainNumberText(libraryMasterCount), plainNumberText(count));

    if (!numberedOneThroughFiveHundred(masters))
        report.errors << QStringLiteral("Template numbers must run continuously from 001 through 500.");

    if (distinctCount(masters, [](const TemplateMasterRecord& m) { return m.templateId; }) < count)
        report.errors << QStringLiteral("Template IDs must be unique.");

    // allCases and requiredTemplateCount decide which categories exist and how many masters each
    // needs; a count that is too high or too low gives one error for that category.
    for (CraftTemplateCategory category : allCases<CraftTemplateCategory>()) {
        const auto found =
            std::count_if(masters.begin(), masters.end(),
                          [category](const TemplateMasterRecord* m) { return m->category() == category; });
        const int required = requiredTemplateCount(category);
        if (found != required)
            report.errors << QStringLiteral("%1 requires %2 templates; found %3.")
                                 .arg(rawValue(category), plainNumberText(required), plainNumberText(found));
    }

    // Distinct raw category strings are compared with ten, so both fewer and more distinct values
    // add this error, separately from the per-category counts above.
    if (distinctCount(masters, [](const TemplateMasterRecord& m) { return m.categoryRawValue; }) != 10)
        report.errors << QStringLiteral("One or more required categories are missing.");

    // Notes never make the list invalid; they only produce one summary warning that carries their
    // count.
    const auto noted = std::count_if(masters.begin(), masters.end(), [](const TemplateMasterRecord* m) {
        return !m->similarityWarning.isEmpty();
    });
    if (noted > 0)
        report.warnings << QStringLiteral("%1 master concepts include similarity review notes.")
                               .arg(plainNumberText(noted));

    return report;
}

} // namespace tallowmere

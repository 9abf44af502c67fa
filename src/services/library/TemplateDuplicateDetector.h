#pragma once

#include "core/Calendar.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QSet>
#include <QString>

#include <optional>

namespace tallowmere {

// Scores how alike two master concepts read and makes a review flag for a close pair. Reads only.
struct TemplateDuplicateDetector {
    // The lower-case words of a text that are at least three characters long and not one of the
    // stop words (and, the, with, for, this, that, made, using, into): "Hand-Made Mom's Mug" gives
    // hand, mom and mug.
    static QSet<QString> tokens(const QString& text);

    // 0 to 100: the share of tokens the two profiles (title, description, material, method, customer)
    // have in common, in percent; titles equal but for case lift it to at least 95, otherwise the same
    // subcategory and primary material add 18. A profile without tokens scores 0.
    static int similarityScore(const TemplateMasterRecord& lhs, const TemplateMasterRecord& rhs);

    // "Low similarity" below 60, "Review recommended" below 75, "High duplicate risk" below 90,
    // "Probable duplicate" from 90.
    static QString reviewLevel(int score);

    // An unresolved flag for a pair that scores 60 or more, made now and not inserted; none for a
    // lower score or for two masters with the same templateId.
    static std::optional<DuplicateReviewFlag> compare(const TemplateMasterRecord& lhs,
                                                      const TemplateMasterRecord& rhs, const Clock& clock);
};

} // namespace tallowmere

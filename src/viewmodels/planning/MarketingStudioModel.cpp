/*
 * Joins the marketing draft's texts into one block the user can copy, with a fixed heading above
 * each part after the description.
 */
#include "viewmodels/planning/MarketingStudioModel.h"

#include <QStringList>

namespace tallowmere {

QString MarketingStudioModel::draftText() const {
    const MarketingAssetDraft texts = draft();
    // Empty strings become blank lines between the parts. The title and description carry no
    // heading, keywords are joined with ", ", and no newline follows the reorder reminder.
    return QStringList{texts.title,
                       QString(),
                       texts.description,
                       QString(),
                       QStringLiteral("Keywords:"),
                       texts.keywords.join(QStringLiteral(", ")),
                       QString(),
                       QStringLiteral("Social Caption:"),
                       texts.socialCaption,
                       QString(),
                       QStringLiteral("Outreach:"),
                       texts.outreachMessage,
                       QString(),
                       QStringLiteral("Reorder Reminder:"),
                       texts.reorderReminder}
        .join(u'\n');
}

} // namespace tallowmere

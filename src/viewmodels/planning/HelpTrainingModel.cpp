/*
 * Supplies the help screen's fixed list of training topic titles. guidesBadgeText counts whatever
 * list it is given, so adding or removing an entry here changes the badge's number.
 */
#include "viewmodels/planning/HelpTrainingModel.h"

namespace tallowmere {

QStringList defaultTutorials() {
    // The list order is the display order, and the sixteen entries give the "16 guides" badge.
    return {
        QStringLiteral("Getting started with Tallowmere"),
        QStringLiteral("Creating the first project"),
        QStringLiteral("Pricing a product"),
        QStringLiteral("Building a bundle"),
        QStringLiteral("Creating a customer proof"),
        QStringLiteral("Exporting an SVG"),
        QStringLiteral("Importing an SVG into Cricut Design Space"),
        QStringLiteral("Managing inventory"),
        QStringLiteral("Tracking an order"),
        QStringLiteral("Using the AI Project Builder"),
        QStringLiteral("Protecting customer privacy"),
        QStringLiteral("Understanding AI costs"),
        QStringLiteral("Backing up data"),
        QStringLiteral("Restoring data"),
        QStringLiteral("Growing toward $10,000 per month"),
        QStringLiteral("Growing toward $15,000 per month"),
    };
}

} // namespace tallowmere

/*
 * Gives canned help for a half-filled project description: clarifying questions for blank answers,
 * a material list parsed from the materials text, and three fixed concept seeds. The seeds reuse
 * the product type and that material list. Because conceptSeeds goes through materialList, a blank
 * materials answer gives every concept the single confirm-material placeholder.
 */
#include "services/ProjectRecommendationService.h"

#include "core/StoredList.h"

namespace tallowmere {

QStringList ProjectRecommendationService::clarifyingQuestions(const AIProjectInput& input) {
    // Pairs pointers to the input's answers with their questions. The array order is the order the
    // questions are asked, and it decides which ones survive the cap.
    const std::pair<const QString*, const char*> checks[] = {
        {&input.idea, "What product or finished item do you want to create?"},
        {&input.productType, "Which blank or product category should this be designed for?"},
        {&input.exactWording, "What exact wording should appear on the design?"},
        {&input.dimensions, "What finished size should the design or product be?"},
        {&input.materials,
         "Which material, blank, vinyl, sublimation, acrylic, wood, or paper should be used?"},
        {&input.colors, "Are there required colors, brand colors, or colors to avoid?"},
        {&input.deadline, "When does the customer need the finished item?"},
    };
    // With all seven answers blank, only the questions for idea, product, wording, size and
    // material are returned.
    constexpr qsizetype maxQuestions = 5;
    QStringList questions;
    for (const auto& [answer, question] : checks) {
        // An answer of only white space counts as missing. After the cap is reached the loop keeps
        // scanning but appends nothing.
        if (answer->trimmed().isEmpty() && questions.size() < maxQuestions) {
            questions.append(QString::fromUtf8(question));
        }
    }
    return questions;
}

QStringList ProjectRecommendationService::materialList(const QString& text) {
    const QStringList materials = splitStoredList(text);
    // An empty parse becomes a one-item list, so callers always have something to show.
    return materials.isEmpty() ? QStringList{QStringLiteral("Confirm material before production")}
                               : materials;
}

std::vector<AIConceptRecommendation> ProjectRecommendationService::conceptSeeds(const AIProjectInput& input) {
    const QString trimmedProduct = input.productType.trimmed();
    // A blank or all-space product type falls back to a generic base, giving titles such as
    // "Simpler Custom Craft Project".
    const QString base = trimmedProduct.isEmpty() ? QStringLiteral("Custom Craft Project") : trimmedProduct;
    const QStringList materials = materialList(input.materials);
    // Each seed gets a fresh id from createUuid, so repeated calls for the same input give
    // different ids.
    return {
        {QUuid::createUuid(), QStringLiteral("Best Overall ") + base, QStringLiteral("Best"),
         QStringLiteral(
             "Balanced design with strong personalization, clean layering, and room for a profitable "
             "retail price."),
         materials, QStringLiteral("Moderate"),
         QStringLiteral("Use the normal target margin and include design time in labor.")},
        {QUuid::createUuid(), QStringLiteral("Simpler ") + base, QStringLiteral("Simpler"),
         QStringLiteral("Reduced colors and fewer small details for faster production and easier weeding."),
         materials, QStringLiteral("Easy"),
         QStringLiteral("Good for a lower-cost option while protecting labor time.")},
        {QUuid::createUuid(), QStringLiteral("Premium ") + base, QStringLiteral("Premium"),
         QStringLiteral(
             "Higher-end finish with richer materials, layered details, and an upsell-ready proof."),
         materials, QStringLiteral("Advanced"),
         QStringLiteral("Add a premium labor and materials allowance before discounting.")},
    };
}

} // namespace tallowmere

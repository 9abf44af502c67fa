/*
 * Builds and reads the stored records for AI settings, AI project ideas and AI prompt templates.
 * Typed values are kept in stored forms: enums as raw values, string lists joined into one string,
 * and concepts encoded as data. Constructors convert typed arguments into those forms, and
 * accessors parse them back, with a fixed enum value or an empty list wherever parsing fails. Each
 * type's declaration() pairs field names with members and is built once, on first call, in a
 * function-local static.
 */
#include "models/AIProjectModels.h"

#include "core/StoredList.h"

#include <limits>

namespace tallowmere {

// Each call makes a new id, so two default configurations never share one. The month counters
// start at zero against the month of `now`, and the creation and update times are the same
// instant.
AIConfiguration AIConfiguration::defaults(const QDateTime& now) {
    AIConfiguration configuration;
    configuration.id = QUuid::createUuid();
    configuration.isEnabled = false;
    configuration.endpointModeRawValue = rawValue(AIEndpointMode::ownerBackend);
    configuration.selectedModel = QStringLiteral("gpt-5.6");
    configuration.monthlyBudget = Decimal(25);
    configuration.monthlyRequestLimit = 500;
    configuration.monthlyTokenLimit = 1000000;
    // The cost is parsed from text, so the Decimal reads it from its decimal digits.
    configuration.estimatedAverageCostPerRequest = *Decimal::fromString("0.05");
    configuration.currentMonthIdentifier = monthIdentifier(now);
    configuration.lastConnectionStatus = QStringLiteral("Not connected");
    configuration.createdAt = now;
    configuration.updatedAt = now;
    return configuration;
}

// Converts to local time before taking the date, so the month follows the user's clock. An instant
// early in a month in UTC can still fall in the previous month in a zone west of UTC, and this
// gives that previous month. With a four-digit year, "yyyy-MM" identifiers sort as text in month
// order.
QString AIConfiguration::monthIdentifier(const QDateTime& date) {
    // QDate formats with ASCII digits whatever the locale.
    return date.toLocalTime().date().toString(QStringLiteral("yyyy-MM"));
}

// An empty or unknown stored value reads as ownerBackend, the same mode defaults() stores.
AIEndpointMode AIConfiguration::endpointMode() const {
    return parseRawValue<AIEndpointMode>(endpointModeRawValue).value_or(AIEndpointMode::ownerBackend);
}

// A URL of only spaces counts as no URL.
bool AIConfiguration::hasBackendURL() const {
    return !backendServiceURL.trimmed().isEmpty();
}

// A sum of two qint64 values can only overflow when both have the same sign, so the sign of the
// input count gives the direction. The result is clamped to the largest or smallest qint64 instead
// of wrapping: the largest value plus one gives the largest value, not a negative number.
qint64 AIConfiguration::tokenUsageCount() const {
    qint64 sum = 0;
    if (__builtin_add_overflow(currentMonthInputTokens, currentMonthOutputTokens, &sum)) {
        return currentMonthInputTokens > 0 ? std::numeric_limits<qint64>::max()
                                           : std::numeric_limits<qint64>::min();
    }
    return sum;
}

// The static is initialised once, and C++ makes that first initialisation thread-safe. Each string
// names a stored field and is paired with the member it reads and writes.
const RecordDeclaration<AIConfiguration>& AIConfiguration::declaration() {
    using C = AIConfiguration;
    static const auto declaration =
        RecordDeclaration<C>("AIConfiguration")
            .field("isEnabled", &C::isEnabled)
            .field("endpointModeRawValue", &C::endpointModeRawValue)
            .field("backendServiceURL", &C::backendServiceURL)
            .field("selectedModel", &C::selectedModel)
            .field("monthlyBudget", &C::monthlyBudget)
            .field("monthlyRequestLimit", &C::monthlyRequestLimit)
            .field("monthlyTokenLimit", &C::monthlyTokenLimit)
            .field("estimatedAverageCostPerRequest", &C::estimatedAverageCostPerRequest)
            .field("currentMonthIdentifier", &C::currentMonthIdentifier)
            .field("currentMonthRequestCount", &C::currentMonthRequestCount)
            .field("currentMonthInputTokens", &C::currentMonthInputTokens)
            .field("currentMonthOutputTokens", &C::currentMonthOutputTokens)
            .field("estimatedMonthCost", &C::estimatedMonthCost)
            .field("singleOwnerModeEnabled", &C::singleOwnerModeEnabled)
            .field("lastConnectionTestAt", &C::lastConnectionTestAt)
            .field("lastConnectionStatus", &C::lastConnectionStatus)
            .field("createdAt", &C::createdAt)
            .field("updatedAt", &C::updatedAt);
    return declaration;
}

// Strings are taken by value and moved into the members. The status, concepts and tags are turned
// into their stored forms here, so the typed accessors read back what was given. A missing
// selected concept stays nullopt rather than being encoded as an empty value.
AIProjectIdea::AIProjectIdea(QUuid id, QString title, QString originalDescription, QString customerContext,
                             QString productContext, QString occasion, QString dimensionsContext,
                             QString materialsContext, QString colorContext, QString styleContext,
                             QString budgetContext, QString deadlineContext, AIProjectStatus status,
                             const std::vector<AIConceptRecommendation>& generatedConcepts,
                             const std::optional<AIConceptRecommendation>& selectedConcept,
                             QString finalPrompt, QString responseWorkspace, QString proofWording,
                             QString pricingNotes, const QStringList& tags,
                             std::optional<QUuid> associatedOrderID, QDateTime dateCreated,
                             QDateTime dateModified)
    : Record(id), title(std::move(title)), originalDescription(std::move(originalDescription)),
      customerContext(std::move(customerContext)), productContext(std::move(productContext)),
      occasion(std::move(occasion)), dimensionsContext(std::move(dimensionsContext)),
      materialsContext(std::move(materialsContext)), colorContext(std::move(colorContext)),
      styleContext(std::move(styleContext)), budgetContext(std::move(budgetContext)),
      deadlineContext(std::move(deadlineContext)), statusRawValue(rawValue(status)),
      generatedConceptsData(encodeConcepts(generatedConcepts)),
      selectedConceptData(selectedConcept ? std::optional(encodeConcept(*selectedConcept)) : std::nullopt),
      finalPrompt(std::move(finalPrompt)), responseWorkspace(std::move(responseWorkspace)),
      proofWording(std::move(proofWording)), pricingNotes(std::move(pricingNotes)),
      tagsRawValue(joinStoredList(tags)), associatedOrderID(associatedOrderID),
      dateCreated(std::move(dateCreated)), dateModified(std::move(dateModified)) {}

// An empty or unknown stored status reads as idea.
AIProjectStatus AIProjectIdea::status() const {
    return parseRawValue<AIProjectStatus>(statusRawValue).value_or(AIProjectStatus::idea);
}

// Also stamps dateModified with the caller's time, so changing the status alone counts as a
// modification.
void AIProjectIdea::setStatus(AIProjectStatus status, const QDateTime& now) {
    statusRawValue = rawValue(status);
    dateModified = now;
}

// A failed decode gives an empty list, so to callers corrupt concept data looks the same as having
// no concepts.
std::vector<AIConceptRecommendation> AIProjectIdea::generatedConcepts() const {
    return decodeConcepts(generatedConceptsData).value_or(std::vector<AIConceptRecommendation>{});
}

// Splits the string that joinStoredList wrote in the constructor, giving the tags back as a list.
QStringList AIProjectIdea::tags() const {
    return splitStoredList(tagsRawValue);
}

// Built the same way as the AIConfiguration declaration: once, on first call. The names pair each
// stored field with the member it reads and writes.
const RecordDeclaration<AIProjectIdea>& AIProjectIdea::declaration() {
    using I = AIProjectIdea;
    static const auto declaration = RecordDeclaration<I>("AIProjectIdea")
                                        .field("title", &I::title)
                                        .field("originalDescription", &I::originalDescription)
                                        .field("customerContext", &I::customerContext)
                                        .field("productContext", &I::productContext)
                                        .field("occasion", &I::occasion)
                                        .field("dimensionsContext", &I::dimensionsContext)
                                        .field("materialsContext", &I::materialsContext)
                                        .field("colorContext", &I::colorContext)
                                        .field("styleContext", &I::styleContext)
                                        .field("budgetContext", &I::budgetContext)
                                        .field("deadlineContext", &I::deadlineContext)
                                        .field("statusRawValue", &I::statusRawValue)
                                        .field("generatedConceptsData", &I::generatedConceptsData)
                                        .field("selectedConceptData", &I::selectedConceptData)
                                        .field("finalPrompt", &I::finalPrompt)
                                        .field("responseWorkspace", &I::responseWorkspace)
                                        .field("proofWording", &I::proofWording)
                                        .field("pricingNotes", &I::pricingNotes)
                                        .field("tagsRawValue", &I::tagsRawValue)
                                        .field("associatedOrderID", &I::associatedOrderID)
                                        .field("dateCreated", &I::dateCreated)
                                        .field("dateModified", &I::dateModified);
    return declaration;
}

// The category and mode are stored as raw values and both input lists are joined into single
// strings. The accessors below parse and split them back.
AIPromptTemplate::AIPromptTemplate(QUuid id, QString name, AIPromptTemplateCategory category, QString purpose,
                                   QString baseInstructions, QString outputRequirements,
                                   const QStringList& requiredInputs, const QStringList& optionalInputs,
                                   AIPromptMode mode, bool isFavorite, bool isArchived, QDateTime dateCreated,
                                   QDateTime dateModified)
    : Record(id), name(std::move(name)), categoryRawValue(rawValue(category)), purpose(std::move(purpose)),
      baseInstructions(std::move(baseInstructions)), outputRequirements(std::move(outputRequirements)),
      requiredInputsRawValue(joinStoredList(requiredInputs)),
      optionalInputsRawValue(joinStoredList(optionalInputs)), modeRawValue(rawValue(mode)),
      isFavorite(isFavorite), isArchived(isArchived), dateCreated(std::move(dateCreated)),
      dateModified(std::move(dateModified)) {}

// An empty or unknown stored category reads as custom.
AIPromptTemplateCategory AIPromptTemplate::category() const {
    return parseRawValue<AIPromptTemplateCategory>(categoryRawValue)
        .value_or(AIPromptTemplateCategory::custom);
}

// Splits the joined string written from requiredInputs in the constructor.
QStringList AIPromptTemplate::requiredInputs() const {
    return splitStoredList(requiredInputsRawValue);
}

// Splits the joined string written from optionalInputs in the constructor.
QStringList AIPromptTemplate::optionalInputs() const {
    return splitStoredList(optionalInputsRawValue);
}

// The field names pair each stored field with its member. The static is built once, on the first
// call.
const RecordDeclaration<AIPromptTemplate>& AIPromptTemplate::declaration() {
    using T = AIPromptTemplate;
    static const auto declaration = RecordDeclaration<T>("AIPromptTemplate")
                                        .field("name", &T::name)
                                        .field("categoryRawValue", &T::categoryRawValue)
                                        .field("purpose", &T::purpose)
                                        .field("baseInstructions", &T::baseInstructions)
                                        .field("outputRequirements", &T::outputRequirements)
                                        .field("requiredInputsRawValue", &T::requiredInputsRawValue)
                                        .field("optionalInputsRawValue", &T::optionalInputsRawValue)
                                        .field("modeRawValue", &T::modeRawValue)
                                        .field("isFavorite", &T::isFavorite)
                                        .field("isArchived", &T::isArchived)
                                        .field("dateCreated", &T::dateCreated)
                                        .field("dateModified", &T::dateModified);
    return declaration;
}

} // namespace tallowmere

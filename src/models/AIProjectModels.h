#pragma once

#include "core/Decimal.h"
#include "core/Enumeration.h"
#include "models/AIPromptInputs.h"
#include "models/Record.h"
#include "models/StoredFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

// How a backend would be reached; nothing in the program sends a request.
enum class AIEndpointMode { ownerBackend, singleOwnerKeychain };

template <>
inline constexpr EnumCase<AIEndpointMode> enumCases<AIEndpointMode>[] = {
    {AIEndpointMode::ownerBackend, "Owner-Controlled Backend"},
    {AIEndpointMode::singleOwnerKeychain, "Single-Owner Keychain"},
};

// The owner's AI settings and this month's usage counters. The system keeps one; readers take the first.
class AIConfiguration : public Record {
public:
    AIConfiguration() = default;

    // A new record with the defaults, created and updated at `now`.
    static AIConfiguration defaults(const QDateTime& now);
    // The usage month of a moment: "yyyy-MM" in local time.
    static QString monthIdentifier(const QDateTime& date);

    bool isEnabled = false;
    QString endpointModeRawValue;
    QString backendServiceURL;
    QString selectedModel;
    Decimal monthlyBudget;
    qint64 monthlyRequestLimit = 0;
    qint64 monthlyTokenLimit = 0;
    Decimal estimatedAverageCostPerRequest;
    QString currentMonthIdentifier;
    qint64 currentMonthRequestCount = 0;
    qint64 currentMonthInputTokens = 0;
    qint64 currentMonthOutputTokens = 0;
    Decimal estimatedMonthCost;
    bool singleOwnerModeEnabled = false;
    std::optional<QDateTime> lastConnectionTestAt;
    QString lastConnectionStatus;
    QDateTime createdAt;
    QDateTime updatedAt;

    // An unknown stored text reads as the owner's backend.
    AIEndpointMode endpointMode() const;
    // True when the address holds more than white space; it is not otherwise checked.
    bool hasBackendURL() const;
    // Input plus output tokens; saturates instead of overflowing.
    qint64 tokenUsageCount() const;

    static const RecordDeclaration<AIConfiguration>& declaration();
};

enum class AIProjectStatus { idea, needsDetails, promptReady, conceptGenerated, planned, archived };

template <>
inline constexpr EnumCase<AIProjectStatus> enumCases<AIProjectStatus>[] = {
    {AIProjectStatus::idea, "Idea"},
    {AIProjectStatus::needsDetails, "Needs Details"},
    {AIProjectStatus::promptReady, "Prompt Ready"},
    {AIProjectStatus::conceptGenerated, "Concept Generated"},
    {AIProjectStatus::planned, "Planned"},
    {AIProjectStatus::archived, "Archived"},
};

// One project idea with the answers it came from, its concepts and its prompt.
class AIProjectIdea : public Record {
public:
    AIProjectIdea() = default;
    // Lists are stored joined with "," exactly as given; concepts as compact JSON.
    AIProjectIdea(QUuid id, QString title, QString originalDescription, QString customerContext,
                  QString productContext, QString occasion, QString dimensionsContext,
                  QString materialsContext, QString colorContext, QString styleContext, QString budgetContext,
                  QString deadlineContext, AIProjectStatus status,
                  const std::vector<AIConceptRecommendation>& generatedConcepts,
                  const std::optional<AIConceptRecommendation>& selectedConcept, QString finalPrompt,
                  QString responseWorkspace, QString proofWording, QString pricingNotes,
                  const QStringList& tags, std::optional<QUuid> associatedOrderID, QDateTime dateCreated,
                  QDateTime dateModified);

    QString title;
    QString originalDescription;
    QString customerContext;
    QString productContext;
    QString occasion;
    QString dimensionsContext;
    QString materialsContext;
    QString colorContext;
    QString styleContext;
    QString budgetContext;
    QString deadlineContext;
    QString statusRawValue;
    QByteArray generatedConceptsData;
    std::optional<QByteArray> selectedConceptData;
    QString finalPrompt;
    QString responseWorkspace;
    QString proofWording;
    QString pricingNotes;
    QString tagsRawValue;
    std::optional<QUuid> associatedOrderID;
    QDateTime dateCreated;
    QDateTime dateModified;

    // An unknown stored text reads as an idea.
    AIProjectStatus status() const;
    // Stores the status and stamps `dateModified` with `now`, also when the status is unchanged.
    void setStatus(AIProjectStatus status, const QDateTime& now);
    // Empty when the stored data does not decode as a whole.
    std::vector<AIConceptRecommendation> generatedConcepts() const;
    QStringList tags() const;

    static const RecordDeclaration<AIProjectIdea>& declaration();
};

enum class AIPromptTemplateCategory {
    cricutSVG,
    customerProof,
    pricing,
    productListing,
    socialPost,
    businessWorkflow,
    custom,
};

template <>
inline constexpr EnumCase<AIPromptTemplateCategory> enumCases<AIPromptTemplateCategory>[] = {
    {AIPromptTemplateCategory::cricutSVG, "Cricut SVG"},
    {AIPromptTemplateCategory::customerProof, "Customer Proof"},
    {AIPromptTemplateCategory::pricing, "Pricing"},
    {AIPromptTemplateCategory::productListing, "Product Listing"},
    {AIPromptTemplateCategory::socialPost, "Social Post"},
    {AIPromptTemplateCategory::businessWorkflow, "Business Workflow"},
    {AIPromptTemplateCategory::custom, "Custom"},
};

// A reusable prompt with its inputs and mode.
class AIPromptTemplate : public Record {
public:
    AIPromptTemplate() = default;
    // Input lists are stored joined with "," exactly as given.
    AIPromptTemplate(QUuid id, QString name, AIPromptTemplateCategory category, QString purpose,
                     QString baseInstructions, QString outputRequirements, const QStringList& requiredInputs,
                     const QStringList& optionalInputs, AIPromptMode mode, bool isFavorite, bool isArchived,
                     QDateTime dateCreated, QDateTime dateModified);

    QString name;
    QString categoryRawValue;
    QString purpose;
    QString baseInstructions;
    QString outputRequirements;
    QString requiredInputsRawValue;
    QString optionalInputsRawValue;
    QString modeRawValue;
    bool isFavorite = false;
    bool isArchived = false;
    QDateTime dateCreated;
    QDateTime dateModified;

    // An unknown stored text reads as custom.
    AIPromptTemplateCategory category() const;
    QStringList requiredInputs() const;
    QStringList optionalInputs() const;

    static const RecordDeclaration<AIPromptTemplate>& declaration();
};

} // namespace tallowmere

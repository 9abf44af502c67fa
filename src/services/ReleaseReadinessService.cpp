/*
 * Supplies the fixed pre-release checklist as fresh ProductionChecklistItem values built by a
 * small lambda. Each call creates new ids, so items from different calls cannot be matched by id.
 * The two bundle identifiers are read from BundleIdentifiers and written into one detail text.
 */
#include "services/ReleaseReadinessService.h"

#include "core/BundleIdentifiers.h"

namespace tallowmere {

std::vector<ProductionChecklistItem> ReleaseReadinessService::checklist() {
    // The lambda defaults isRequired to true, so only the item that passes false, "Distribution
    // signing pending", is optional. Every item starts incomplete.
    const auto item = [](const char* title, const QString& detail, bool isRequired = true) {
        return ProductionChecklistItem{QUuid::createUuid(), QString::fromUtf8(title), detail, isRequired,
                                       false};
    };
    // The texts name the tooling of the platform the application first shipped on; they are kept as
    // the owner's checklist has always read.
    return {
        item("Build succeeds", QStringLiteral("Run Xcode build-for-testing on My Mac.")),
        item("Automated tests pass", QStringLiteral("Run the XCTest suite before each release.")),
        item("No API keys bundled",
             QStringLiteral(
                 "Confirm AI credentials are not in source, bundle, UserDefaults, logs, or fixtures.")),
        item("Bundle-ID migration reviewed",
             QStringLiteral("Confirm old local data is backed up or migrated from ") +
                 QLatin1String(BundleIdentifiers::legacy) + QStringLiteral(" before distributing ") +
                 QLatin1String(BundleIdentifiers::current) + u'.'),
        item("Local data backup verified",
             QStringLiteral("Export a backup JSON snapshot before migration-sensitive releases.")),
        item("Sample data optional",
             QStringLiteral("Starter records are inserted only by explicit user action.")),
        item("Commercial safety reviewed",
             QStringLiteral("Template Library avoids protected logos, characters, lyrics, slogans, and "
                            "unsupported safety claims.")),
        item("Proof approval wording reviewed",
             QStringLiteral("Approval terms are visible before production.")),
        item("Distribution signing pending",
             QStringLiteral("Developer ID signing and notarization require Apple credentials outside this "
                            "workspace."),
             false),
    };
}

} // namespace tallowmere

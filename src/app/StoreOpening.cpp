/*
 * Opens a ModelContainer for every record type of the schema. A StoreError thrown while opening
 * becomes a message box and a null result. The background-load overload also connects the main
 * context's loadFailed to the same kind of message, followed by the caller's callback.
 */
#include "app/StoreOpening.h"

#include "app/StartupNotice.h"
#include "models/TallowmereSchema.h"

namespace tallowmere {

namespace {

// The load arguments are forwarded to the ModelContainer constructor, so both overloads share one
// body. With none, the constructor is called without a load.
template <class... Load>
std::unique_ptr<ModelContainer> openOrExplain(const QString& folder, const QString& alsoToTell,
                                              Load&&... load) {
    try {
        return std::make_unique<ModelContainer>(folder, recordTypes(TallowmereSchema()),
                                                std::forward<Load>(load)...);
    } catch (const StoreError& error) {
        explainStoreFailure(error, alsoToTell);
        return nullptr;
    }
}

} // namespace

std::unique_ptr<ModelContainer> openStoreOrExplain(const QString& folder) {
    return openOrExplain(folder, QString());
}

std::unique_ptr<ModelContainer> openStoreOrExplain(const QString& folder, BackgroundLoad load,
                                                   std::function<void()> afterLoadFailure,
                                                   const QString& alsoToTell) {
    std::unique_ptr<ModelContainer> container = openOrExplain(folder, alsoToTell, std::move(load));
    if (container) {
        ModelContext& context = container->mainContext();
        // The context is both sender and receiver, so the connection lasts as long as the context
        // does. The lambda owns the moved-in callback.
        QObject::connect(&context, &ModelContext::loadFailed, &context,
                         [afterLoadFailure = std::move(afterLoadFailure)](const StoreError& error) {
                             // The load-failure message does not include alsoToTell.
                             explainStoreFailure(error);
                             afterLoadFailure();
                         });
    }
    return container;
}

void explainStoreFailure(const StoreError& error, const QString& alsoToTell) {
    // madeNewStore decides which of the two sentences is used.
    const QString whatChanged = error.madeNewStore()
                                    ? QStringLiteral("A new, empty store was made; nothing else was changed.")
                                    : QStringLiteral("Nothing was changed.");
    QString text = QStringLiteral("Tallowmere cannot open its data.\n\n%1\n\n%2 Tallowmere will now quit.")
                       .arg(error.message(), whatChanged);
    // The extra text is appended after a blank line, and only when it is not empty.
    if (!alsoToTell.isEmpty())
        text += QStringLiteral("\n\n") + alsoToTell;
    explainStartFailure(text);
}

} // namespace tallowmere

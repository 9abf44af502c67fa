#include "app/StoreOpening.h"

#include "models/TallowmereSchema.h"

#include <QMessageBox>

namespace tallowmere {

namespace {

template <class... Load>
std::unique_ptr<ModelContainer> openOrExplain(const QString& folder, Load&&... load) {
    try {
        return std::make_unique<ModelContainer>(folder, recordTypes(TallowmereSchema()),
                                                std::forward<Load>(load)...);
    } catch (const StoreError& error) {
        explainStoreFailure(error);
        return nullptr;
    }
}

} // namespace

std::unique_ptr<ModelContainer> openStoreOrExplain(const QString& folder) {
    return openOrExplain(folder);
}

std::unique_ptr<ModelContainer> openStoreOrExplain(const QString& folder, BackgroundLoad load,
                                                   std::function<void()> afterLoadFailure) {
    std::unique_ptr<ModelContainer> container = openOrExplain(folder, std::move(load));
    if (container) {
        ModelContext& context = container->mainContext();
        QObject::connect(&context, &ModelContext::loadFailed, &context,
                         [afterLoadFailure = std::move(afterLoadFailure)](const StoreError& error) {
                             explainStoreFailure(error);
                             afterLoadFailure();
                         });
    }
    return container;
}

void explainStoreFailure(const StoreError& error) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallowmere Workshop"), QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(
        QStringLiteral("Tallowmere cannot open its data.\n\n%1\n\nNothing was changed. Tallowmere will "
                       "now quit.")
            .arg(error.message()));
    box.exec();
}

} // namespace tallowmere

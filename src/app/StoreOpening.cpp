#include "app/StoreOpening.h"

#include "models/TallowmereSchema.h"

#include <QMessageBox>

namespace tallowmere {

std::unique_ptr<ModelContainer> openStoreOrExplain(const QString& folder) {
    try {
        return std::make_unique<ModelContainer>(folder, recordTypes(TallowmereSchema()));
    } catch (const StoreError& error) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallowmere Workshop"), QString(),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setText(
            QStringLiteral("Tallowmere cannot open its data.\n\n%1\n\nNothing was changed. Tallowmere will "
                           "now quit.")
                .arg(error.message()));
        box.exec();
        return nullptr;
    }
}

} // namespace tallowmere

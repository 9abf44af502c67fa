#pragma once

#include <QFrame>

class QLabel;

namespace tallowmere {

class ModelContext;

// A bar at the top of a window that tells the owner when changes could not be written: that saving
// failed, why in plain words, and that the changes are kept and saving is retried. It shows on the
// first failure, follows the reason of the latest one, and stays until a save succeeds.
class SaveFailureBanner : public QFrame {
    Q_OBJECT
public:
    explicit SaveFailureBanner(ModelContext& context, QWidget* parent = nullptr);
    QString text() const;

private:
    void showFailure(const QString& reason);

    QString m_storePath;
    QLabel* m_label;
};

} // namespace tallowmere

#pragma once

#include <QFrame>

class QLabel;

namespace tallowmere {

class ModelContext;

// A bar at the top of a window that tells the owner when changes could not be written. It shows
// on the first failure and stays (the store keeps retrying) until a save succeeds.
class SaveFailureBanner : public QFrame {
    Q_OBJECT
public:
    explicit SaveFailureBanner(ModelContext& context, QWidget* parent = nullptr);
    QString text() const;

private:
    void showFailure(const QString& message);

    QLabel* m_label;
};

} // namespace tallowmere

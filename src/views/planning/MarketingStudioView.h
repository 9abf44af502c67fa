#pragma once

#include "viewmodels/planning/MarketingStudioModel.h"

#include <QWidget>

class QPlainTextEdit;

namespace tallowmere {

class StatusBadge;

// Marketing texts for a product, written live from its name, category and channel, to select and copy.
class MarketingStudioView : public QWidget {
    Q_OBJECT
public:
    explicit MarketingStudioView(QWidget* parent = nullptr);

private:
    void refresh();

    MarketingStudioModel m_model;
    StatusBadge* m_badge;
    QPlainTextEdit* m_draft;
};

} // namespace tallowmere

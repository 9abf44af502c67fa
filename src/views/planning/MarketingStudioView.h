#pragma once

#include "viewmodels/planning/MarketingStudioModel.h"

#include <QWidget>

namespace tallowmere {

class LongTextEdit;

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
    LongTextEdit* m_draft;
};

} // namespace tallowmere

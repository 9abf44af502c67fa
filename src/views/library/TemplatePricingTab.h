#pragma once

#include <QWidget>

class QLineEdit;

namespace tallowmere {

struct TemplatePricingRecord;

// The Pricing tab: the supplier note, the material cost to recalculate with, "Calculate Profit", six
// figures of the template's pricing and the outcome of the last recalculation.
class TemplatePricingTab : public QWidget {
    Q_OBJECT
public:
    TemplatePricingTab(const TemplatePricingRecord& pricing, const QString& costText, const QString& message,
                       const QString& fieldProblem, QWidget* parent = nullptr);

signals:
    void costEdited(const QString& text);
    void calculateRequested();

private:
    QLineEdit* m_cost;
};

} // namespace tallowmere

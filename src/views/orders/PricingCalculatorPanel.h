#pragma once

#include "viewmodels/orders/PricingPanelModel.h"

#include <QFrame>

#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QToolButton;

namespace tallowmere {

class BusinessSettings;
class DecimalField;
class InfoRow;
class StatusBadge;

// The what-if pricing calculator at the foot of the orders screen: a preset, costs, times, fees, a
// target margin and a candidate price in; costs, prices, profit, margin and a target-margin badge
// out. Collapsed when first shown; each time it comes on screen it takes the settings' defaults.
class PricingCalculatorPanel : public QFrame {
    Q_OBJECT
public:
    explicit PricingCalculatorPanel(const BusinessSettings* settings, QWidget* parent = nullptr);

    void setSettings(const BusinessSettings* settings) { m_settings = settings; }
    const PricingPanelModel& model() const { return m_model; }
    bool isExpanded() const;
    void setExpanded(bool expanded);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DecimalField* addField(QGridLayout* grid, int row, int column, const QString& title,
                           Decimal PricingPanelModel::*value, bool money);
    InfoRow* addResult(QGridLayout* grid, int row, int column, const QString& label);
    void showModel();
    void showResults();

    const BusinessSettings* m_settings;
    PricingPanelModel m_model;
    QToolButton* m_disclosure;
    QWidget* m_content;
    QComboBox* m_preset;
    std::vector<std::pair<Decimal PricingPanelModel::*, DecimalField*>> m_fields;
    InfoRow* m_totalCost;
    InfoRow* m_breakEven;
    InfoRow* m_suggestedRetail;
    InfoRow* m_suggestedWholesale;
    InfoRow* m_grossProfit;
    InfoRow* m_grossMargin;
    InfoRow* m_netAfterFees;
    StatusBadge* m_badge;
};

} // namespace tallowmere

#pragma once

#include "core/Calendar.h"
#include "viewmodels/orders/OrderEditorModel.h"
#include "views/EditorSheet.h"

#include <vector>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QVBoxLayout;

namespace tallowmere {

class DecimalField;
class InfoRow;
class ModelContext;

// The sheet in which the owner takes a new order or changes one: customer, dates, statuses, lines,
// notes, discount and deposit, with the totals recomputed on every change. Nothing reaches the store
// until Save succeeds; Cancel drops every change.
class OrderEditorView : public EditorSheet {
    Q_OBJECT
public:
    OrderEditorView(ModelContext& context, Clock clock, OrderEditorInputs inputs, QWidget* parent = nullptr);

    CustomerOrder* order() const { return m_editor.inputs().order; }
    const OrderEditorModel& editor() const { return m_editor; }

    // Adds a custom line and its row.
    void addLine();

protected:
    // Checks and writes the order; a refusal shows the save's message.
    bool submit() override;

private:
    QWidget* orderSection();
    QWidget* productsSection();
    QWidget* notesSection();
    QWidget* pricingSection();
    void addRow(const OrderLineItemDraft& line);
    void showTotals();

    ModelContext& m_context;
    const Clock m_clock;
    OrderEditorModel m_editor;
    QComboBox* m_customer = nullptr;
    QVBoxLayout* m_rows = nullptr;
    DecimalField* m_discount = nullptr;
    DecimalField* m_deposit = nullptr;
    std::vector<std::pair<InfoRow*, Decimal OrderTotalsResult::*>> m_totals;
};

} // namespace tallowmere

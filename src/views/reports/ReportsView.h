#pragma once

#include "viewmodels/reports/ReportsScreenModel.h"
#include "views/ScreenEnvironment.h"

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QTableView;

namespace tallowmere {

class DateField;
class EmptyStateView;
class ReportTableModel;
class StatusBadge;
class StatusLine;

// The business reports: a report kind and a date range chosen by the owner, the row count, four cards
// over the range, and the report's title, summary and rows, saved as CSV through the save dialog or
// printed. It redraws when an order, its lines or reservations, a customer, product, material or
// settings record changes; the chosen kind, range and message last until the section is left.
class ReportsView : public QWidget {
    Q_OBJECT
public:
    explicit ReportsView(ScreenEnvironment& environment, QWidget* parent = nullptr);

private:
    QWidget* makeHeaderButtons();
    QWidget* makeControls();
    QWidget* makeReportPanel();
    void reloadRecords();
    void showReport();
    void showCards();
    void exportCSV();
    void printReport();

    ModelContext& m_context;
    Desktop& m_desktop;
    ReportsScreenModel m_model;
    QComboBox* m_kind = nullptr;
    DateField* m_from = nullptr;
    DateField* m_to = nullptr;
    StatusBadge* m_badge = nullptr;
    QHBoxLayout* m_cards = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_summary = nullptr;
    EmptyStateView* m_empty = nullptr;
    ReportTableModel* m_rows = nullptr;
    QTableView* m_table = nullptr;
    StatusLine* m_status = nullptr;
};

} // namespace tallowmere

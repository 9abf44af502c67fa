#pragma once

#include "viewmodels/studio/StudioToolsScreenModel.h"

#include <QColor>
#include <QFrame>

#include <vector>

class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace tallowmere {

class InfoRow;
class StatusBadge;

QColor studioTintColor(StudioTint tint);

// A titled panel of the studio tools on the thin material, at least `minimumHeight` high, its content
// at the top.
class StudioPanel : public QFrame {
    Q_OBJECT
public:
    StudioPanel(const QString& title, int minimumHeight, QWidget* parent = nullptr);
    void add(QWidget* widget);
    void add(QLayout* layout);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_column;
};

// A column of label and value rows: made by the first setRows, their values replaced by the next.
class StudioInfoRows : public QWidget {
    Q_OBJECT
public:
    explicit StudioInfoRows(QWidget* parent = nullptr);
    void setRows(const std::vector<StudioInfoRow>& rows);

private:
    std::vector<InfoRow*> m_rows;
};

// "Setup & Maintenance": a note and the three maintenance buttons.
class MaintenancePanel : public StudioPanel {
    Q_OBJECT
public:
    explicit MaintenancePanel(QWidget* parent = nullptr);
    QPushButton* insertStarterData;
    QPushButton* seedLibrary;
    QPushButton* exportBackup;
};

// "Template Library Health": the library's figures, the masters against 500 and the master check.
class LibraryHealthPanel : public StudioPanel {
    Q_OBJECT
public:
    explicit LibraryHealthPanel(QWidget* parent = nullptr);
    void showFigures(const StudioToolsScreenModel& model);

private:
    StudioInfoRows* m_rows;
    QProgressBar* m_progress;
    StatusBadge* m_validBadge;
    QLabel* m_errors;
};

// "Release Readiness": the checklist, a check for each required item and a dashed circle otherwise.
class ReleasePanel : public StudioPanel {
    Q_OBJECT
public:
    explicit ReleasePanel(const std::vector<StudioReleaseRow>& rows, QWidget* parent = nullptr);
};

// "Local Data Snapshot": record counts and the two money totals.
class DataSnapshotPanel : public StudioPanel {
    Q_OBJECT
public:
    explicit DataSnapshotPanel(QWidget* parent = nullptr);
    void showFigures(const StudioToolsScreenModel& model);

private:
    StudioInfoRows* m_rows;
};

} // namespace tallowmere

#pragma once

#include "core/Calendar.h"
#include "viewmodels/studio/StudioToolsScreenModel.h"

#include <QWidget>

class QHBoxLayout;

namespace tallowmere {

class DataSnapshotPanel;
class LibraryHealthPanel;
class ModelContext;
class SaveDialog;
class StatusLine;
struct ScreenEnvironment;

// Studio Tools: the record counts, the maintenance actions (starter data, seeding the template
// library, the backup JSON through the save dialog), the library's health, the release checklist and
// a snapshot of the local data. The status line under the maintenance buttons tells how the last
// action went.
class StudioToolsView : public QWidget {
    Q_OBJECT
public:
    explicit StudioToolsView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    const StudioToolsScreenModel& model() const { return m_model; }

    void insertStarterData();
    void seedTemplateLibrary();
    // Proposes "tallowmere-backup-<UTC date>.json"; a cancelled dialog changes nothing.
    void exportBackup();

private:
    QWidget* header();
    QWidget* panels();
    void refresh();
    void showCards();
    void showStatus();

    ModelContext& m_context;
    SaveDialog& m_saveDialog;
    const Clock m_clock;
    StudioToolsScreenModel m_model;

    QHBoxLayout* m_cards;
    LibraryHealthPanel* m_health;
    DataSnapshotPanel* m_snapshot;
    StatusLine* m_status;
};

} // namespace tallowmere

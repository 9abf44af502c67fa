#pragma once

#include "core/Calendar.h"
#include "viewmodels/designer/DesignerScreenModel.h"

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace tallowmere {

class CanvasPreview;
class DesignerLeftColumn;
class ElementInspector;
class ModelContext;
class SVGCheckPanel;
class StatusBadge;
class StatusLine;
struct Desktop;
struct ScreenEnvironment;

// The designer: one exact-size design built from text and shape layers, seen to scale beside the SVG
// check of what an export would write. Its header saves the design as a template, creates a Cricut
// handoff folder and exports SVG or PNG, JPEG and PDF proofs; each action reports in the status line.
// The screen works on a design it is handed and that outlives it; nothing of it is written anywhere
// until one of these actions writes it.
class DesignerView : public QWidget {
    Q_OBJECT
public:
    DesignerView(ScreenEnvironment& environment, DesignerScreenModel& design, QWidget* parent = nullptr);

    const DesignerScreenModel& design() const { return m_design; }

    void saveTemplate();
    void prepareExport(DesignerExportKind kind);
    void createCricutHandoff();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* header();
    QWidget* canvasColumn();
    QWidget* rightColumn();
    // Redraws everything derived from the design.
    void refresh();
    void setStatusMessage(const QString& message);

    ModelContext& m_context;
    Desktop& m_desktop;
    const Clock m_clock;
    DesignerScreenModel& m_design;

    DesignerLeftColumn* m_left;
    QLabel* m_name;
    StatusBadge* m_exportBadge;
    CanvasPreview* m_preview;
    QLabel* m_finishedSize;
    QStackedWidget* m_inspectorPane;
    ElementInspector* m_inspector;
    SVGCheckPanel* m_check;
    StatusLine* m_status;
};

} // namespace tallowmere

#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;

namespace tallowmere {

class DesignerScreenModel;
class InfoRow;
class LayerListModel;
class LeadingNumberField;

// The designer's left column: the canvas settings (name, unit, finished width and height, the view
// box), the buttons that add elements, and the layer list with its Up, Down, Duplicate and Delete
// commands. It changes the design directly and says so.
class DesignerLeftColumn : public QWidget {
    Q_OBJECT
public:
    explicit DesignerLeftColumn(DesignerScreenModel& design, QWidget* parent = nullptr);

    // Shows the design's settings, layers and selection.
    void showDesign();
    // After fields of elements changed elsewhere: redraws the rows only.
    void refreshRows();

    QListView* layerList() const { return m_list; }
    LayerListModel* layers() const { return m_layers; }

signals:
    // Something of the design changed, its selection included.
    void designChanged();

private:
    QWidget* canvasSection();
    QWidget* addSection();
    QWidget* layersBlock();
    void showSelection();
    // The view box, and what size a width or height below 1 is exported at.
    void showSize();
    void change(const std::function<void()>& edit);

    DesignerScreenModel& m_design;
    QLineEdit* m_name;
    QComboBox* m_unit;
    LeadingNumberField* m_width;
    LeadingNumberField* m_height;
    QLabel* m_sizeNote;
    InfoRow* m_viewBox;
    QListView* m_list;
    LayerListModel* m_layers;
    bool m_showing = false;
};

} // namespace tallowmere

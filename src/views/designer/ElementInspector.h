#pragma once

#include "models/DesignTemplate.h"
#include "views/TypingPause.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace tallowmere {

class LongTextEdit;

class ColorSwatch;
class LeadingNumberField;

// The form that edits the selected design element in place: layer name, visibility and lock; position,
// size and rotation; text and font (texts and artwork only) and the fill colour with its swatch. Every
// change is handed on at once as the whole changed element. While the element is locked only the layer
// rows can be changed. What is typed into the text fields is handed on when the typing pauses, when the
// focus leaves the field, and before another element is shown.
class ElementInspector : public QWidget {
    Q_OBJECT
public:
    explicit ElementInspector(QWidget* parent = nullptr);

    // Shows `element` in every field, except in a field holding typing not yet handed on for it.
    void setElement(const DesignElementDTO& element);
    const DesignElementDTO& element() const { return m_element; }

signals:
    void elementEdited(const DesignElementDTO& element);

private:
    void edit(const std::function<void(DesignElementDTO&)>& change);
    void updateRows();

    DesignElementDTO m_element;
    bool m_showing = false;

    QLineEdit* m_name;
    QCheckBox* m_visible;
    QCheckBox* m_locked;
    LeadingNumberField* m_x;
    LeadingNumberField* m_y;
    LeadingNumberField* m_width;
    LeadingNumberField* m_height;
    LeadingNumberField* m_rotation;
    QLabel* m_sizeNote;
    QFormLayout* m_appearance;
    LongTextEdit* m_text;
    QLineEdit* m_font;
    QLineEdit* m_color;
    ColorSwatch* m_swatch;
    TypingPause m_typing;
};

} // namespace tallowmere

#pragma once

#include "core/Calendar.h"
#include "views/EditorSheet.h"

class QComboBox;
class QLineEdit;

namespace tallowmere {

class DecimalField;
class DesignTemplate;
class ModelContext;

// The sheet in which the owner makes a starter template or changes a template's name, category, tags,
// finished size and the wording of its first text layer. Save checks the fields, writes the record,
// saves the store and closes; Cancel writes nothing.
class DesignTemplateEditorView : public EditorSheet {
    Q_OBJECT
public:
    // `designTemplate` is the record to edit, or none for a new template.
    DesignTemplateEditorView(ModelContext& context, Clock clock, DesignTemplate* designTemplate,
                             QWidget* parent = nullptr);

    DesignTemplate* designTemplate() const { return m_template; }

protected:
    bool submit() override;

private:
    ModelContext& m_context;
    const Clock m_clock;
    DesignTemplate* m_template;
    QLineEdit* m_name;
    QComboBox* m_category;
    QLineEdit* m_tags;
    QComboBox* m_unit;
    DecimalField* m_width;
    DecimalField* m_height;
    QLineEdit* m_starterText;
};

} // namespace tallowmere

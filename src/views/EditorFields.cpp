#include "views/EditorFields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace tallowmere {

QGroupBox* formSection(const QString& title, QFormLayout*& form) {
    auto* box = new QGroupBox(title);
    form = new QFormLayout(box);
    return box;
}

DecimalField* decimalField(DecimalField::Style style, const Decimal& value) {
    auto* field = new DecimalField(style);
    field->setValue(value);
    return field;
}

QPlainTextEdit* growingTextField(const QString& text, int minimumLines, int maximumLines) {
    auto* field = new QPlainTextEdit(text);
    field->setTabChangesFocus(true);
    auto fit = [field, minimumLines, maximumLines] {
        const int lines = std::clamp(field->document()->blockCount(), minimumLines, maximumLines);
        const int margins = int(field->document()->documentMargin() * 2) + field->frameWidth() * 2;
        field->setFixedHeight(lines * field->fontMetrics().lineSpacing() + margins);
    };
    QObject::connect(field->document(), &QTextDocument::contentsChanged, field, fit);
    fit();
    return field;
}

} // namespace tallowmere

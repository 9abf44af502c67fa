#include "views/prompts/PromptCardDelegate.h"

#include "views/BadgeDelegate.h"
#include "views/Symbols.h"
#include "views/cards/CappedTextEdit.h"
#include "views/cards/WrappedText.h"
#include "views/prompts/PromptCardModels.h"
#include "views/shared/Typography.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int gap = 10;
constexpr int starSize = 16;

int badgeHeight() {
    return badgeCapsuleSize(QString()).height();
}

// The open form of a saved card: every change is reported at once.
class PromptCardEditor : public QFrame {
public:
    explicit PromptCardEditor(QWidget* parent) : QFrame(parent) {
        setAutoFillBackground(true);
        setFrameShape(QFrame::StyledPanel);
        name = new QLineEdit;
        name->setPlaceholderText(QObject::tr("Name"));
        name->setFont(textStyleFont(TextStyle::headline));
        purpose = new CappedTextEdit;
        purpose->setPlaceholderText(QObject::tr("Purpose"));
        purpose->setTabChangesFocus(true);
        instructions = new CappedTextEdit;
        instructions->setPlaceholderText(QObject::tr("Instructions"));
        instructions->setTabChangesFocus(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(6);
        layout->addWidget(name);
        layout->addWidget(purpose, 2);
        layout->addWidget(instructions, 4);
        setFocusPolicy(Qt::StrongFocus);
    }

    QLineEdit* name;
    QPlainTextEdit* purpose;
    QPlainTextEdit* instructions;
    bool filled = false;

protected:
    // The name takes the focus with its cursor at the end, so typing adds to the name rather than
    // replacing it.
    void focusInEvent(QFocusEvent* event) override {
        QFrame::focusInEvent(event);
        name->setFocus();
        name->deselect();
    }
};

} // namespace

PromptCardDelegate::PromptCardDelegate(bool savedCards, QObject* parent)
    : CardDelegate(parent), m_savedCards(savedCards) {}

int PromptCardDelegate::contentHeight() const {
    const int headline = std::max(QFontMetrics(textStyleFont(TextStyle::headline)).height(), starSize);
    const int purpose = linesHeight(textStyleFont(TextStyle::body), m_savedCards ? 3 : 2);
    const int detail = m_savedCards ? linesHeight(textStyleFont(TextStyle::body), 4)
                                    : linesHeight(textStyleFont(TextStyle::callout), 3);
    return headline + gap + badgeHeight() + gap + purpose + gap + detail;
}

std::vector<CardAction> PromptCardDelegate::actions(const QModelIndex& index) const {
    const QString copy = tr("Copy");
    if (index.data(promptIsSavedRole).toBool()) {
        return {{copy, QStringLiteral("doc.on.doc"), std::nullopt},
                {tr("Favorite"), QString(), index.data(promptFavoriteRole).toBool()},
                {tr("Archive"), QString(), index.data(promptArchivedRole).toBool()}};
    }
    return {{copy, QStringLiteral("doc.on.doc"), std::nullopt},
            {tr("Save"), QStringLiteral("square.and.arrow.down"), std::nullopt}};
}

void PromptCardDelegate::paintCard(QPainter* painter, const Row& row, const QRect& content) const {
    const QModelIndex& index = row.index;
    const QFont headline = textStyleFont(TextStyle::headline);
    const int headlineHeight = std::max(QFontMetrics(headline).height(), starSize);
    int textRight = content.right();
    if (index.data(promptFavoriteRole).toBool()) {
        const QRect star(content.right() - starSize + 1, content.top() + (headlineHeight - starSize) / 2,
                         starSize, starSize);
        Symbols::icon(QStringLiteral("star.fill"), namedColor(NamedColor::yellow)).paint(painter, star);
        textRight = star.left() - 8;
    }
    QString name = index.data(Qt::DisplayRole).toString();
    if (name.isEmpty() && index.data(promptIsSavedRole).toBool()) {
        name = tr("Name");
    }
    drawElidedText(painter, QRect(content.left(), content.top(), textRight - content.left(), headlineHeight),
                   name, headline, row.primary);
    int top = content.top() + headlineHeight + gap;

    const QString category = index.data(promptCategoryRole).toString();
    const QSize badge = badgeCapsuleSize(category);
    paintBadgeCapsule(painter, QRect(QPoint(content.left(), top), badge), category,
                      namedColor(NamedColor::blue));
    top += badgeHeight() + gap;

    const bool saved = index.data(promptIsSavedRole).toBool();
    const QFont body = textStyleFont(TextStyle::body);
    const int purposeLines = m_savedCards ? 3 : 2;
    drawWrappedText(painter, QRect(content.left(), top, content.width(), linesHeight(body, purposeLines)),
                    index.data(promptPurposeRole).toString(), body, saved ? row.primary : row.secondary,
                    purposeLines);
    top += linesHeight(body, purposeLines) + gap;
    const QFont detailFont = saved ? body : textStyleFont(TextStyle::callout);
    const int detailLines = saved ? 4 : 3;
    drawWrappedText(painter,
                    QRect(content.left(), top, content.width(), linesHeight(detailFont, detailLines)),
                    index.data(promptDetailRole).toString(), detailFont, row.primary, detailLines);
}

QWidget* PromptCardDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    Q_UNUSED(option);
    if (!index.data(promptIsSavedRole).toBool()) {
        return nullptr;
    }
    auto* editor = new PromptCardEditor(parent);
    const QPersistentModelIndex at(index);
    connect(editor->name, &QLineEdit::textEdited, this,
            [this, at](const QString& text) { emit textEdited(at, PromptTemplateText::name, text); });
    connect(editor->purpose, &QPlainTextEdit::textChanged, this, [this, at, editor] {
        if (editor->filled) {
            emit textEdited(at, PromptTemplateText::purpose, editor->purpose->toPlainText());
        }
    });
    connect(editor->instructions, &QPlainTextEdit::textChanged, this, [this, at, editor] {
        if (editor->filled) {
            emit textEdited(at, PromptTemplateText::instructions, editor->instructions->toPlainText());
        }
    });
    ++m_openEditors;
    return editor;
}

void PromptCardDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* card = static_cast<PromptCardEditor*>(editor);
    // Filled once: the record changes with every keystroke and must not move the cursor.
    if (card->filled) {
        return;
    }
    card->name->setText(index.data(Qt::DisplayRole).toString());
    card->purpose->setPlainText(index.data(promptPurposeRole).toString());
    card->instructions->setPlainText(index.data(promptDetailRole).toString());
    card->filled = true;
}

void PromptCardDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    // Every change was written as it was typed.
    Q_UNUSED(editor);
    Q_UNUSED(model);
    Q_UNUSED(index);
}

void PromptCardDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    const std::vector<QRect> rects = actionRects(option.rect, index, option.widget);
    const int bottom = rects.empty() ? option.rect.bottom() : rects.front().top() - 4;
    editor->setGeometry(QRect(option.rect.topLeft(), QPoint(option.rect.right(), bottom)));
}

void PromptCardDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    CardDelegate::destroyEditor(editor, index);
    --m_openEditors;
    emit editingFinished();
}

} // namespace tallowmere

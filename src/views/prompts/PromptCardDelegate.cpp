/*
 * Lays out, paints and edits prompt cards: a header with the name and an optional star, a category
 * badge, then two text areas. Every rectangle comes from the same helpers (headerHeight, starRect,
 * badgeRect, fieldRect), so painting, hit testing and editor placement line up. In saved-cards
 * mode, a saved prompt is drawn with outlined fields. A left press in one of those fields stores
 * the field and the point in m_click, emits openRequested and then clears m_click. Because of
 * that, only an editor created during the emit starts typing at the click. Edits leave through
 * textEdited as they are typed, not through setModelData. Leaving the editor commits it and then
 * closes it.
 */
#include "views/prompts/PromptCardDelegate.h"

#include "views/BadgeDelegate.h"
#include "views/Symbols.h"
#include "views/cards/WrappedText.h"
#include "views/prompts/PromptCardEditor.h"
#include "views/prompts/PromptCardModels.h"
#include "views/shared/Typography.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace tallowmere {

namespace {

// Gap between the header, badge and fields, and the side of the square star icon.
constexpr int gap = 10;
constexpr int starSize = 16;
// The space between a saved card's field outline and its text.
constexpr int fieldInset = 4;
// Line counts of a saved card's purpose and instructions fields; other cards use 2 body lines and
// 3 callout lines.
constexpr int purposeLines = 3;
constexpr int instructionLines = 4;

int badgeHeight() {
    return badgeCapsuleSize(QString()).height();
}

// The card's rectangle shrunk by the card padding on every side.
QRect contentOf(const QRect& card) {
    return card.adjusted(CardDelegate::padding, CardDelegate::padding, -CardDelegate::padding,
                         -CardDelegate::padding);
}

// A saved card's field drawn closed: an outlined box on the base colour, as an open field looks.
void paintFieldBox(QPainter* painter, const QRect& rect, const QPalette& palette) {
    painter->save();
    QColor border = palette.color(QPalette::Mid);
    // The border is the palette's mid colour at 60 % opacity.
    border.setAlphaF(0.6);
    painter->setPen(border);
    painter->setBrush(palette.color(QPalette::Base));
    // The half-pixel inset keeps the one-pixel pen on whole pixels inside the rectangle.
    painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter->restore();
}

} // namespace

PromptCardDelegate::PromptCardDelegate(bool savedCards, QObject* parent)
    : CardDelegate(parent), m_savedCards(savedCards) {
    // Leaving the editor commits it before closing it, in that order, with no hint to move to
    // another item.
    connect(this, &PromptCardDelegate::editorLeft, this, [this](QWidget* editor) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    });
}

int PromptCardDelegate::headerHeight() const {
    const int headline = QFontMetrics(textStyleFont(TextStyle::headline)).height();
    // In saved mode the header grows by the field inset above and below to fit the outline; either
    // way it is at least as tall as the star. A 20-pixel headline gives 28 saved and 20 otherwise,
    // and a 14-pixel headline unsaved gives 16.
    return std::max(m_savedCards ? headline + 2 * fieldInset : headline, starSize);
}

int PromptCardDelegate::fieldHeight(const QFont& font, int lines) const {
    return linesHeight(font, lines) + 2 * fieldInset;
}

// The height depends only on the mode, not on each card. In saved mode every card gets the taller
// field layout, even one that paintCard draws plain.
int PromptCardDelegate::contentHeight() const {
    const QFont body = textStyleFont(TextStyle::body);
    const int fields = m_savedCards
                           ? fieldHeight(body, purposeLines) + gap + fieldHeight(body, instructionLines)
                           : linesHeight(body, 2) + gap + linesHeight(textStyleFont(TextStyle::callout), 3);
    return headerHeight() + gap + badgeHeight() + gap + fields;
}

QRect PromptCardDelegate::starRect(const QRect& card) const {
    const QRect content = contentOf(card);
    // Right-aligned in the content area (the +1 because a QRect's right edge is inclusive) and
    // centred in the header. With content.right() at 299 the star covers 284 to 299.
    return {content.right() - starSize + 1, content.top() + (headerHeight() - starSize) / 2, starSize,
            starSize};
}

QRect PromptCardDelegate::badgeRect(const QRect& card, const QModelIndex& index) const {
    const QRect content = contentOf(card);
    // Sits at the left under the header, sized to its category text.
    return {QPoint(content.left(), content.top() + headerHeight() + gap),
            badgeCapsuleSize(index.data(promptCategoryRole).toString())};
}

QRect PromptCardDelegate::fieldRect(const QRect& card, const QModelIndex& index,
                                    PromptTemplateText field) const {
    Q_UNUSED(index);
    const QRect content = contentOf(card);
    const QFont body = textStyleFont(TextStyle::body);
    // The purpose field starts below the header, the badge and two gaps, the same offsets
    // contentHeight adds up.
    const int purposeTop = content.top() + headerHeight() + gap + badgeHeight() + gap;
    switch (field) {
    case PromptTemplateText::name:
        // The star's place stays free whether or not the card is a favourite.
        return {content.left(), content.top(), starRect(card).left() - 8 - content.left(), headerHeight()};
    case PromptTemplateText::purpose:
        return {content.left(), purposeTop, content.width(), fieldHeight(body, purposeLines)};
    case PromptTemplateText::instructions:
        return {content.left(), purposeTop + fieldHeight(body, purposeLines) + gap, content.width(),
                fieldHeight(body, instructionLines)};
    }
    // Reached only for a value outside the three fields; it gives an empty rectangle that contains
    // no point.
    return {};
}

std::vector<CardAction> PromptCardDelegate::actions(const QModelIndex& index) const {
    const QString copy = tr("Copy");
    // A saved card's Favorite and Archive actions carry its current favourite and archived flags;
    // Copy and Save carry none.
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
    const QRect card = row.option.rect;
    const QFont headline = textStyleFont(TextStyle::headline);
    // Outlined fields need both the mode and a saved card; anything else gets the plain layout.
    const bool saved = m_savedCards && index.data(promptIsSavedRole).toBool();
    int nameRight = content.right();
    // The star is drawn only for favourites, and the plain name then stops 8 pixels before it.
    if (index.data(promptFavoriteRole).toBool()) {
        const QRect star = starRect(card);
        Symbols::icon(QStringLiteral("star.fill"), namedColor(NamedColor::yellow)).paint(painter, star);
        nameRight = star.left() - 8;
    }
    const QString category = index.data(promptCategoryRole).toString();
    paintBadgeCapsule(painter, badgeRect(card, index), category, namedColor(NamedColor::blue));

    const QFont body = textStyleFont(TextStyle::body);
    const QString name = index.data(Qt::DisplayRole).toString();
    if (!saved) {
        drawElidedText(painter,
                       QRect(content.left(), content.top(), nameRight - content.left(), headerHeight()), name,
                       headline, row.primary);
        // The purpose takes two body lines below the badge, then the detail takes three callout
        // lines after another gap.
        const int top = badgeRect(card, index).bottom() + 1 + gap;
        drawWrappedText(painter, QRect(content.left(), top, content.width(), linesHeight(body, 2)),
                        index.data(promptPurposeRole).toString(), body, row.secondary, 2);
        const QFont callout = textStyleFont(TextStyle::callout);
        drawWrappedText(
            painter,
            QRect(content.left(), top + linesHeight(body, 2) + gap, content.width(), linesHeight(callout, 3)),
            index.data(promptDetailRole).toString(), callout, row.primary, 3);
        return;
    }
    // An empty field shows its placeholder, dimmed, as the open field does.
    const auto shownText = [&](const QString& text, const QString& placeholder) {
        return std::pair(text.isEmpty() ? placeholder : text, text.isEmpty() ? row.secondary : row.primary);
    };
    const QRect nameBox = fieldRect(card, index, PromptTemplateText::name);
    paintFieldBox(painter, nameBox, row.option.palette);
    const auto [nameText, nameColor] = shownText(name, tr("Name"));
    // The name is inset only sideways; it fills the header's height.
    drawElidedText(painter, nameBox.adjusted(fieldInset, 0, -fieldInset, 0), nameText, headline, nameColor);
    const std::pair<PromptTemplateText, int> boxes[] = {{PromptTemplateText::purpose, purposeLines},
                                                        {PromptTemplateText::instructions, instructionLines}};
    for (const auto& [field, lines] : boxes) {
        const QRect box = fieldRect(card, index, field);
        paintFieldBox(painter, box, row.option.palette);
        const bool purpose = field == PromptTemplateText::purpose;
        // The purpose box shows the purpose role and the instructions box the detail role, each
        // with its own placeholder.
        const auto [text, color] =
            shownText(index.data(purpose ? promptPurposeRole : promptDetailRole).toString(),
                      purpose ? tr("Purpose") : tr("Instructions"));
        drawWrappedText(painter, box.adjusted(fieldInset, fieldInset, -fieldInset, -fieldInset), text, body,
                        color, lines);
    }
}

bool PromptCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Only left presses on a saved card in saved mode are taken here; every other event goes to
    // the base delegate.
    if (m_savedCards && event->type() == QEvent::MouseButtonPress && index.data(promptIsSavedRole).toBool()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        for (PromptTemplateText field :
             {PromptTemplateText::name, PromptTemplateText::purpose, PromptTemplateText::instructions}) {
            // The first field that contains the point wins; a press outside all three falls
            // through to the base handling.
            if (mouse->button() == Qt::LeftButton && fieldRect(option.rect, index, field).contains(point)) {
                m_click = Click{field, point};
                emit openRequested(index);
                // The click is cleared once the signal returns, so a later editor created by other
                // means starts without it.
                m_click.reset();
                return true;
            }
        }
    }
    return RowDelegate::editorEvent(event, model, option, index);
}

QWidget* PromptCardDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    Q_UNUSED(option);
    // Cards that are not saved are never edited in place.
    if (!index.data(promptIsSavedRole).toBool()) {
        return nullptr;
    }
    auto* editor = new PromptCardEditor(parent);
    if (m_click) {
        editor->startTypingIn(m_click->field, m_click->point);
    }
    // Leaving raises editorLeft, which commits and closes. Each edit is sent with a persistent
    // index, which Qt keeps pointing at the same row if rows move.
    editor->left = [this, editor] { emit editorLeft(editor); };
    const QPersistentModelIndex at(index);
    editor->typed = [this, at](PromptTemplateText field, const QString& text) {
        emit textEdited(at, field, text);
    };
    // Counts editors opened here; destroyEditor takes one off for each.
    ++m_openEditors;
    return editor;
}

void PromptCardDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<PromptCardEditor*>(editor)->fill(index.data(Qt::DisplayRole).toString(),
                                                 index.data(promptPurposeRole).toString(),
                                                 index.data(promptDetailRole).toString());
}

void PromptCardDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    // What was typed is handed on as it is typed (textEdited).
    Q_UNUSED(editor);
    Q_UNUSED(model);
    Q_UNUSED(index);
}

void PromptCardDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    const QRect card = option.rect;
    const QRect instructions = fieldRect(card, index, PromptTemplateText::instructions);
    // The editor covers the card's full width, from its top to the bottom of the instructions
    // field. The field rectangles move into the editor's own coordinates: with the card at (0,
    // 100), a name field at (14, 114) becomes (14, 14).
    const QRect area(card.topLeft(), QPoint(card.right(), instructions.bottom()));
    editor->setGeometry(area);
    const QPoint origin = area.topLeft();
    static_cast<PromptCardEditor*>(editor)->placeFields(
        fieldRect(card, index, PromptTemplateText::name).translated(-origin),
        fieldRect(card, index, PromptTemplateText::purpose).translated(-origin),
        instructions.translated(-origin));
}

void PromptCardDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // The base delegate removes the editor first; the count then drops and editingFinished is
    // emitted.
    CardDelegate::destroyEditor(editor, index);
    --m_openEditors;
    emit editingFinished();
}

} // namespace tallowmere

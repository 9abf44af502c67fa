#pragma once

#include "services/PromptActions.h"
#include "views/cards/CardDelegate.h"

#include <optional>

namespace tallowmere {

// Draws a prompt card: the name with a star for a favourite, the category badge, the purpose and, on
// a saved card, the instructions (on a starter card, the output requirements). A saved card draws its
// name, purpose and instructions as fields: a click on one opens the card for typing there, in place,
// with its badge and star still in view, and the card closes when the focus leaves it (F2 opens it
// at its name). A saved card's actions are Copy, Favorite and Archive; a starter card's are Copy and
// Save.
class PromptCardDelegate : public CardDelegate {
    Q_OBJECT
public:
    enum SavedAction { copySaved, favorite, archive };
    enum StarterAction { copyStarter, save };

    PromptCardDelegate(bool savedCards, QObject* parent = nullptr);

    bool isEditing() const { return m_openEditors > 0; }

    // Where a card drawn in `card` has a saved card's field, its category badge and its star.
    QRect fieldRect(const QRect& card, const QModelIndex& index, PromptTemplateText field) const;
    QRect badgeRect(const QRect& card, const QModelIndex& index) const;
    QRect starRect(const QRect& card) const;

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

signals:
    // A click on a field of a closed saved card: the view opens the card for editing.
    void openRequested(const QModelIndex& index);
    // A text typed into an open card, when the typing pauses and before the card closes.
    void textEdited(const QModelIndex& index, PromptTemplateText field, const QString& text) const;
    void editingFinished() const;
    // An open card the focus has left.
    void editorLeft(QWidget* editor) const;

protected:
    void paintCard(QPainter* painter, const Row& row, const QRect& content) const override;
    int contentHeight() const override;
    std::vector<CardAction> actions(const QModelIndex& index) const override;

private:
    struct Click {
        PromptTemplateText field;
        QPoint point;
    };

    int headerHeight() const;
    int fieldHeight(const QFont& font, int lines) const;

    bool m_savedCards;
    mutable int m_openEditors = 0;
    // The field clicked on a closed card, until the card opens.
    mutable std::optional<Click> m_click;
};

} // namespace tallowmere

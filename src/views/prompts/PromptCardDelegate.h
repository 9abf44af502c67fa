#pragma once

#include "services/PromptActions.h"
#include "views/cards/CardDelegate.h"

namespace tallowmere {

// Draws a prompt card: the name with a star for a favourite, the category badge, the purpose and, on
// a saved card, the instructions (on a starter card, the output requirements). A saved card's actions
// are Copy, Favorite and Archive, and a double-click (or F2) opens its name, purpose and instructions
// for typing over the card; a starter card's are Copy and Save.
class PromptCardDelegate : public CardDelegate {
    Q_OBJECT
public:
    enum SavedAction { copySaved, favorite, archive };
    enum StarterAction { copyStarter, save };

    PromptCardDelegate(bool savedCards, QObject* parent = nullptr);

    bool isEditing() const { return m_openEditors > 0; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

signals:
    // A text typed into an open card, at every change.
    void textEdited(const QModelIndex& index, PromptTemplateText field, const QString& text) const;
    void editingFinished() const;

protected:
    void paintCard(QPainter* painter, const Row& row, const QRect& content) const override;
    int contentHeight() const override;
    std::vector<CardAction> actions(const QModelIndex& index) const override;

private:
    bool m_savedCards;
    mutable int m_openEditors = 0;
};

} // namespace tallowmere

#pragma once

#include "models/AIProjectModels.h"
#include "views/RecordListModel.h"
#include "views/RowDelegate.h"

#include <QColor>

namespace tallowmere {

// The colour of an idea's status badge.
QColor ideaStatusColor(AIProjectStatus status);

// The rows of the ideas list: one per idea in the order given.
class IdeaListModel : public RecordListModel<AIProjectIdea> {
    Q_OBJECT
public:
    enum Role {
        statusRole = Qt::UserRole + 1, // the status's display text
        statusColorRole,
        productRole,
        tagsRole, // the tags two spaces apart
    };

    using RecordListModel::RecordListModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Draws an idea row: the title with the status badge, then the product and the tags when there are any.
class IdeaRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using RowDelegate::RowDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintRow(QPainter* painter, const Row& row) const override;
};

} // namespace tallowmere

#pragma once

#include "services/PastePromptBuildResult.h"
#include "views/cards/CardDelegate.h"

#include <QAbstractListModel>

#include <vector>

namespace tallowmere {

// One card per cut layer of a build, in layer order; display is the layer's name.
class LayerCardModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        colorNameRole = Qt::UserRole + 1,
        badgeColorRole,
        optionalRole,
        materialRole,
        placementRole, // "34 in x 4.5 in at x 31, y 1.25"
        notesRole,
    };

    using QAbstractListModel::QAbstractListModel;
    void setLayers(std::vector<PastePromptBuildLayer> layers);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<PastePromptBuildLayer> m_layers;
};

// A layer card: the name with its colour badge (and "Optional"), the material, the size and place, and
// the notes.
class LayerCardDelegate : public CardDelegate {
    Q_OBJECT
public:
    using CardDelegate::CardDelegate;

protected:
    void paintCard(QPainter* painter, const Row& row, const QRect& content) const override;
    int contentHeight() const override;
};

} // namespace tallowmere

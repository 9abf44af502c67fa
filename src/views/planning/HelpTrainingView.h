#pragma once

#include "viewmodels/planning/HelpTrainingModel.h"

#include <QStringList>
#include <QWidget>

namespace tallowmere {

class CardGrid;

// The built-in training topics as tiles, with a badge that counts them. The tiles open nothing.
class HelpTrainingView : public QWidget {
    Q_OBJECT
public:
    explicit HelpTrainingView(const QStringList& tutorials = defaultTutorials(), QWidget* parent = nullptr);

    const CardGrid* tiles() const { return m_tiles; }

private:
    CardGrid* m_tiles;
};

} // namespace tallowmere

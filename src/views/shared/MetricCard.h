#pragma once

#include "views/shared/Labels.h"

#include <QColor>
#include <QFrame>
#include <QString>

namespace tallowmere {

// One figure in a card: the symbol in the tint, the value, and the title under it.
class MetricCard : public QFrame {
    Q_OBJECT
public:
    MetricCard(const QString& title, const QString& value, const QString& systemImage, const QColor& tint,
               QWidget* parent = nullptr);
    QString title() const { return m_title; }
    QString value() const { return m_value->text(); }
    const FittingLabel* valueLabel() const { return m_value; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    FittingLabel* m_value;
};

} // namespace tallowmere

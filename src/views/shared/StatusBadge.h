#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace tallowmere {

// A short label on a capsule of its colour at 16 percent opacity.
class StatusBadge : public QWidget {
    Q_OBJECT
public:
    StatusBadge(const QString& text, const QColor& color, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    QColor color() const { return m_color; }
    void setBadge(const QString& text, const QColor& color);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_color;
};

} // namespace tallowmere

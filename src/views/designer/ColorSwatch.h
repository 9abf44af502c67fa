#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace tallowmere {

// The screen colour of an element's colour text in the designer: the palette's text colour where the
// text does not read as a colour.
QColor designerColor(const QString& colorText);

// A rounded 44 by 24 point sample of an element's colour.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);
    void setColorText(const QString& colorText);
    QColor color() const { return designerColor(m_colorText); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_colorText;
};

} // namespace tallowmere

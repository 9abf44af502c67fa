#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

namespace tallowmere {

// A titled panel of short fixed texts, each after a check mark, on the thin material. With no items
// it shows its title alone.
class CommercialListPanel : public QFrame {
    Q_OBJECT
public:
    CommercialListPanel(const QString& title, const QStringList& items, QWidget* parent = nullptr);
    QString title() const { return m_title; }
    QStringList items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QStringList m_items;
};

} // namespace tallowmere

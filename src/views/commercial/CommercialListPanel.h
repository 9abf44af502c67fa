#pragma once

#include <QFrame>
#include <QStringList>

class QStringListModel;

namespace tallowmere {

class CardGrid;

// A titled panel of short texts on the thin material, each after a check mark and drawn by a delegate;
// long texts wrap. With no items it shows its title alone.
class CommercialListPanel : public QFrame {
    Q_OBJECT
public:
    CommercialListPanel(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    QStringList items() const;
    void setItems(const QStringList& items);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QStringListModel* m_items;
};

} // namespace tallowmere

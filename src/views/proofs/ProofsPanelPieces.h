#pragma once

#include <QFrame>
#include <QString>

class QVBoxLayout;

namespace tallowmere {

class ElidedLabel;

// The row a panel of the proofs screen opens with: a bold title, a flexible space, a secondary subtitle.
class SectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit SectionHeader(const QString& title, QWidget* parent = nullptr);
    QString subtitle() const;
    void setSubtitle(const QString& subtitle);

private:
    ElidedLabel* m_subtitle;
};

// A rounded card holding a column of widgets, padded 14 on every side.
class PanelCard : public QFrame {
    Q_OBJECT
public:
    explicit PanelCard(int spacing, QWidget* parent = nullptr);
    QVBoxLayout* column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_column;
};

// Removes and deletes every item of a layout, for rows rebuilt on each refresh.
void clearLayout(QVBoxLayout* layout);

} // namespace tallowmere

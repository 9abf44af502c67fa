#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace tallowmere {

// The placeholder where a list or panel has nothing to show.
class EmptyStateView : public QWidget {
    Q_OBJECT
public:
    EmptyStateView(const QString& title, const QString& message, const QString& systemImage,
                   QWidget* parent = nullptr);
    QString title() const;
    QString message() const;

private:
    QLabel* m_title;
    QLabel* m_message;
};

} // namespace tallowmere

#pragma once

#include "views/AppSection.h"

#include <QWidget>

class QLabel;

namespace tallowmere {

// What a section that shows records holds while the store is still reading them: a short text in the
// middle of the page.
class LoadingScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoadingScreen(AppSection section, QWidget* parent = nullptr);
    AppSection section() const { return m_section; }
    QString text() const;

private:
    AppSection m_section;
    QLabel* m_label;
};

} // namespace tallowmere

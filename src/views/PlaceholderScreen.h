#pragma once

#include "views/AppSection.h"

#include <QWidget>

namespace tallowmere {

// The page of a section whose screen is not built yet.
class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderScreen(AppSection section, QWidget* parent = nullptr);
    AppSection section() const { return m_section; }

private:
    AppSection m_section;
};

} // namespace tallowmere

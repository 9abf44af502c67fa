#pragma once

#include <QWidget>

class QBoxLayout;

namespace tallowmere {

// Two parts side by side, aligned to the top, `spacing` apart; where the width is less than
// `sideBySideWidth` the trailing part goes under the leading one, so neither is squeezed.
class AdaptiveColumns : public QWidget {
    Q_OBJECT
public:
    AdaptiveColumns(QWidget* leading, int leadingStretch, QWidget* trailing, int trailingStretch, int spacing,
                    int sideBySideWidth, QWidget* parent = nullptr);

    bool sideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* m_layout;
    int m_sideBySideWidth;
};

} // namespace tallowmere

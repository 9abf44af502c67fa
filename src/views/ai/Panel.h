#pragma once

#include <QFrame>

namespace tallowmere {

// A card of the builder's columns: its content on a softly tinted panel with rounded corners.
class Panel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tallowmere

#pragma once

#include <QFrame>

class QVBoxLayout;

namespace tallowmere {

// A rounded, softly filled card holding a column of widgets.
class LibraryCard : public QFrame {
    Q_OBJECT
public:
    LibraryCard(int padding, int spacing, QWidget* parent = nullptr);
    QVBoxLayout* column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_column;
};

// Empties a layout, nested layouts included; its widgets are hidden and deleted once control returns
// to the event loop.
void clearLibraryLayout(QLayout* layout);

} // namespace tallowmere

#pragma once

#include <QListView>

namespace tallowmere {

class TemplateCardDelegate;

// The library's masters as a grid of cards: as many columns of at least the card's least width as
// fit, widened to fill the row. Cards are painted by one delegate, so a long library builds no widget
// per card.
class TemplateGridView : public QListView {
    Q_OBJECT
public:
    explicit TemplateGridView(QWidget* parent = nullptr);
    TemplateCardDelegate* cardDelegate() const { return m_delegate; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    TemplateCardDelegate* m_delegate;
};

} // namespace tallowmere

#include "views/commercial/CommercialListPanel.h"

#include "views/Symbols.h"
#include "views/shared/PageLayout.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tallowmere {

CommercialListPanel::CommercialListPanel(const QString& title, const QStringList& items, QWidget* parent)
    : QFrame(parent), m_title(title), m_items(items) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QLabel* heading = plainLabel(title, TextStyle::headline, this);
    heading->setWordWrap(true);
    column->addWidget(heading);
    const QFont body = textStyleFont(TextStyle::body);
    const int symbolSize = QFontMetrics(body).height();
    for (const QString& item : items) {
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addWidget(Symbols::label(QStringLiteral("checkmark.circle"), QColor(), symbolSize, this), 0,
                        Qt::AlignTop);
        QLabel* text = plainLabel(item, TextStyle::body, this);
        text->setWordWrap(true);
        line->addWidget(text, 1);
        column->addLayout(line);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CommercialListPanel::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

} // namespace tallowmere

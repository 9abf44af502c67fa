#include "views/shared/EmptyStateView.h"

#include "views/Symbols.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int emptyStateSymbolSize = 38;

} // namespace

EmptyStateView::EmptyStateView(const QString& title, const QString& message, const QString& systemImage,
                               QWidget* parent)
    : QWidget(parent) {
    m_title = plainLabel(title, TextStyle::headline, this);
    m_title->setAlignment(Qt::AlignHCenter);
    m_message = plainLabel(message, TextStyle::callout, this);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    m_message->setMaximumWidth(420);
    applySecondaryStyle(m_message);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(Symbols::label(systemImage, secondaryTextColor(), emptyStateSymbolSize, this), 0,
                      Qt::AlignHCenter);
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    // The message takes the width it is offered up to 420 points, centred between two spacers
    // that get the rest, and wraps inside it: a narrow panel gets more lines, never a wider view.
    auto* messageRow = new QHBoxLayout;
    messageRow->addStretch();
    messageRow->addWidget(m_message, 1);
    messageRow->addStretch();
    column->addLayout(messageRow);
    column->addStretch(1);
    setMinimumHeight(220 + 2 * 28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(title + QStringLiteral(", ") + message);
}

QString EmptyStateView::title() const {
    return m_title->text();
}

QString EmptyStateView::message() const {
    return m_message->text();
}

} // namespace tallowmere

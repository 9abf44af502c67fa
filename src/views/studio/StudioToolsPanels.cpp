/*
 * Builds the studio tools panels on a shared StudioPanel: a titled, top-aligned column of widgets
 * and layouts on the panel background. The maintenance panel only exposes its buttons for the
 * owner to connect. The health and snapshot panels fill StudioInfoRows from a
 * StudioToolsScreenModel on each showFigures; the first call makes the rows and later calls only
 * replace their values. The release panel is built once from the rows it is given.
 */
#include "views/studio/StudioToolsPanels.h"

#include "views/Symbols.h"
#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Minimum heights, each shared by both panels of one row of the studio grid.
constexpr int firstRowHeight = 230;
constexpr int secondRowHeight = 320;
constexpr int releaseSymbolSize = 18;

QLabel* wrappedLabel(const QString& text, TextStyle style) {
    QLabel* label = plainLabel(text, style);
    label->setWordWrap(true);
    return label;
}

QLabel* secondaryNote(const QString& text) {
    QLabel* note = wrappedLabel(text, TextStyle::body);
    applySecondaryStyle(note);
    return note;
}

QPushButton* symbolButton(const QString& text, const QString& symbol) {
    return new QPushButton(Symbols::icon(symbol), text);
}

// One checklist item: its tinted symbol pinned to the top, beside a medium-weight title over a
// dimmed detail, with the texts taking all the width left.
QWidget* releaseRow(const StudioReleaseRow& row) {
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("releaseItem"));
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(Symbols::label(row.symbol, studioTintColor(row.tint), releaseSymbolSize, widget), 0,
                      Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    QLabel* title = wrappedLabel(row.item.title, TextStyle::callout);
    QFont medium = title->font();
    medium.setWeight(QFont::Medium);
    title->setFont(medium);
    QLabel* detail = wrappedLabel(row.item.detail, TextStyle::callout);
    applySecondaryStyle(detail);
    texts->addWidget(title);
    texts->addWidget(detail);
    layout->addLayout(texts, 1);
    return widget;
}

} // namespace

// Maps a tint to a named colour; secondary, and any value outside the cases, falls back to the
// secondary text colour.
QColor studioTintColor(StudioTint tint) {
    switch (tint) {
    case StudioTint::blue:
        return namedColor(NamedColor::blue);
    case StudioTint::indigo:
        return namedColor(NamedColor::indigo);
    case StudioTint::green:
        return namedColor(NamedColor::green);
    case StudioTint::orange:
        return namedColor(NamedColor::orange);
    case StudioTint::secondary:
        break;
    }
    return secondaryTextColor();
}

StudioPanel::StudioPanel(const QString& title, int minimumHeight, QWidget* parent) : QFrame(parent) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(12);
    // Top alignment keeps the content together at the top when the minimum height is more than the
    // content needs.
    m_column->setAlignment(Qt::AlignTop);
    QLabel* heading = wrappedLabel(title, TextStyle::title2);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    m_column->addWidget(heading);
    setMinimumHeight(minimumHeight);
    // Takes all the width offered, while its height rests on the minimum height and its content.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StudioPanel::add(QWidget* widget) {
    m_column->addWidget(widget);
}

void StudioPanel::add(QLayout* layout) {
    m_column->addLayout(layout);
}

// Only the panel background is painted, so QFrame's own frame is not drawn.
void StudioPanel::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

StudioInfoRows::StudioInfoRows(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
}

// Rows are made only while none exist. After that, values are replaced by index and the labels are
// kept; rows beyond the shorter of the two lists are left as they are. An empty first list makes
// no rows, so the next call builds them.
void StudioInfoRows::setRows(const std::vector<StudioInfoRow>& rows) {
    if (m_rows.empty()) {
        for (const StudioInfoRow& row : rows) {
            m_rows.push_back(new InfoRow(row.label, row.value, this));
            // layout() is the column made in the constructor.
            layout()->addWidget(m_rows.back());
        }
        return;
    }
    for (std::size_t i = 0; i < rows.size() && i < m_rows.size(); ++i)
        m_rows[i]->setValue(rows[i].value);
}

MaintenancePanel::MaintenancePanel(QWidget* parent)
    : StudioPanel(QStringLiteral("Setup & Maintenance"), firstRowHeight, parent) {
    add(secondaryNote(QStringLiteral("Use starter data for demos, seed the 500-template catalog, and export "
                                     "a local backup before larger changes.")));
    insertStarterData =
        symbolButton(QStringLiteral("Insert Starter Data"), QStringLiteral("tray.and.arrow.down"));
    seedLibrary = symbolButton(QStringLiteral("Seed Library"), QStringLiteral("books.vertical"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(insertStarterData);
    buttons->addWidget(seedLibrary);
    buttons->addStretch(1);
    add(buttons);
    exportBackup = symbolButton(QStringLiteral("Export Full Backup"), QStringLiteral("externaldrive"));
    exportBackup->setDefault(true);
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(exportBackup);
    exportRow->addStretch(1);
    add(exportRow);
}

LibraryHealthPanel::LibraryHealthPanel(QWidget* parent)
    : StudioPanel(QStringLiteral("Template Library Health"), firstRowHeight, parent),
      m_rows(new StudioInfoRows), m_progress(new QProgressBar),
      m_validBadge(new StatusBadge(QString(), namedColor(NamedColor::green))),
      m_errors(wrappedLabel(QString(), TextStyle::callout)) {
    add(m_rows);
    const QString progressTitle = QStringLiteral("500-project library");
    add(plainLabel(progressTitle, TextStyle::callout));
    // With the text hidden, the bar's accessible name is the title shown above it.
    m_progress->setRange(0, StudioToolsScreenModel::libraryTarget);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(progressTitle);
    add(m_progress);
    auto* badgeRow = new QHBoxLayout;
    badgeRow->addWidget(m_validBadge);
    badgeRow->addStretch(1);
    add(badgeRow);
    // The errors label draws its text in orange through WindowText.
    QPalette orange = m_errors->palette();
    orange.setColor(QPalette::WindowText, namedColor(NamedColor::orange));
    m_errors->setPalette(orange);
    m_errors->setObjectName(QStringLiteral("libraryErrors"));
    add(m_errors);
}

void LibraryHealthPanel::showFigures(const StudioToolsScreenModel& model) {
    m_rows->setRows(model.libraryHealthRows());
    m_progress->setValue(model.libraryProgress());
    const StudioLibraryValidity validity = model.libraryValidity();
    // When valid, the badge shows the validity text and the errors label is emptied and hidden.
    // When not valid, the badge is emptied and hidden and the same text shows as orange errors. So
    // the text appears in exactly one of the two places.
    m_validBadge->setBadge(validity.valid ? validity.text : QString(), namedColor(NamedColor::green));
    m_validBadge->setVisible(validity.valid);
    m_errors->setText(validity.valid ? QString() : validity.text);
    m_errors->setVisible(!validity.valid);
}

ReleasePanel::ReleasePanel(const std::vector<StudioReleaseRow>& rows, QWidget* parent)
    : StudioPanel(QStringLiteral("Release Readiness"), secondRowHeight, parent) {
    // The rows are fixed at construction; this panel has no showFigures.
    for (const StudioReleaseRow& row : rows)
        add(releaseRow(row));
}

DataSnapshotPanel::DataSnapshotPanel(QWidget* parent)
    : StudioPanel(QStringLiteral("Local Data Snapshot"), secondRowHeight, parent),
      m_rows(new StudioInfoRows) {
    add(m_rows);
    // A sunken horizontal rule separates the figures from the note.
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    add(divider);
    add(secondaryNote(QStringLiteral(
        "Backup exports are local JSON snapshots for review, archive, or migration preparation.")));
}

// Only the row values change; the divider and the note stay.
void DataSnapshotPanel::showFigures(const StudioToolsScreenModel& model) {
    m_rows->setRows(model.dataSnapshotRows());
}

} // namespace tallowmere

/*
 * Builds the content of a main window: a single-selection sidebar list with one row per
 * AppSection, and a detail area whose scroll area holds the screen of the current section. A
 * change of sidebar selection runs through takeSelectionFromSidebar, then showScreenFor, then
 * replaceScreen, which discards the old screen and gets a new one from makeSectionScreen, or a
 * LoadingScreen while the store is not loaded yet. The store's loaded signal later swaps such a
 * loading screen for the real one. m_shownSection keeps the screen already on show from being
 * built again, and m_selectedSection drives the title.
 */
#include "views/RootView.h"

#include "views/LoadingScreen.h"
#include "views/SectionScreens.h"
#include "views/Symbols.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>

#include <algorithm>

namespace tallowmere {

namespace {

const QString editionTitle = QStringLiteral("Tallowmere Workshop");

// The sidebar rows are added in allCases order, and takeSelectionFromSidebar maps a row back
// through that same list, so this cast gives the right row only while allCases lists the sections
// in enum order.
int rowOf(AppSection section) {
    return static_cast<int>(section);
}

// Room the window frame and the splitter handle take beside the sidebar and the detail area.
constexpr int frameAllowance = 24;
// Room the title bar, the menu bar and the window frame take above and below the detail area.
constexpr int chromeAllowance = 80;

} // namespace

QSize RootView::detailLeastSize(const QSize& available) {
    // Each side is the smaller of the fixed minimum and what is left after the allowances. On a
    // 1440×900 free area this gives min(840, 1440−210−24 = 1206) = 840 wide and min(620, 900−80 =
    // 820) = 620 high. On 1024×700 it gives 790 wide and 620 high.
    return {std::min(detailMinimumWidth, available.width() - sidebarMinimumWidth - frameAllowance),
            std::min(detailMinimumHeight, available.height() - chromeAllowance)};
}

RootView::RootView(SharedServices services, QWidget* parent)
    : QWidget(parent),
      m_navigation(new ScreenNavigation(this)), m_environment{services.modelContext, services.desktop,
                                                              *m_navigation, services.clock} {
    m_sidebar = new QListWidget;
    m_sidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sidebar->setIconSize(QSize(18, 18));
    m_sidebar->setMinimumWidth(sidebarMinimumWidth);
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setSpacing(1);
    m_sidebar->setAccessibleName(QStringLiteral("Sections"));
    // Each item is built with m_sidebar as its parent, which appends it, so the row index equals
    // the section's position in allCases.
    for (const AppSection section : allCases<AppSection>()) {
        auto* item = new QListWidgetItem(Symbols::icon(systemImage(section), namedColor(NamedColor::blue)),
                                         rawValue(section), m_sidebar);
        item->setData(Qt::AccessibleTextRole, rawValue(section));
        item->setSizeHint(QSize(0, 28));
    }

    m_detail = new QWidget;
    m_detail->setBackgroundRole(QPalette::Window);
    m_detail->setAutoFillBackground(true);
    m_screenArea = new QScrollArea(m_detail);
    m_screenArea->setWidgetResizable(true);
    m_screenArea->setFrameShape(QFrame::NoFrame);
    m_screenArea->setFocusPolicy(Qt::NoFocus);
    auto* detailLayout = new QHBoxLayout(m_detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->addWidget(m_screenArea);
    // Takes the free area of the screen this widget is on while it is being constructed.
    fitScreenArea(screen()->availableGeometry().size());

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_sidebar);
    splitter->addWidget(m_detail);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // These are only starting widths. The stretch factors above give every later gain in width to
    // the detail area, and neither pane can be collapsed.
    splitter->setSizes({sidebarDefaultWidth, detailMinimumWidth});

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // The dashboard is selected and shown before itemSelectionChanged is connected, so this first
    // selection does not reach takeSelectionFromSidebar. m_selectedSection already starts as
    // dashboard.
    m_sidebar->setCurrentRow(rowOf(AppSection::dashboard));
    showScreenFor(AppSection::dashboard);
    connect(m_sidebar, &QListWidget::itemSelectionChanged, this, &RootView::takeSelectionFromSidebar);
    connect(m_navigation, &ScreenNavigation::newOrderRequested, this, &RootView::openOrderEditor);
    connect(&m_environment.modelContext, &ModelContext::loaded, this, &RootView::replaceLoadingScreen);
}

// The screens go first: the designer's screen works on the design kept here.
RootView::~RootView() {
    // The direct children of the detail area are the scroll area, which holds the shown screen,
    // and any replaced screens still waiting for deleteLater. Deleting them in the destructor body
    // ends them before m_designerWork and m_builderWork are destroyed.
    for (QWidget* screen : m_detail->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete screen;
}

void RootView::fitScreenArea(const QSize& available) {
    m_detail->setMinimumSize(detailLeastSize(available));
}

void RootView::setSelectedSection(std::optional<AppSection> section) {
    if (section)
        m_sidebar->setCurrentRow(rowOf(*section), QItemSelectionModel::ClearAndSelect);
    else
        m_sidebar->clearSelection();
    // This is called directly because reselecting the current row emits no selection signal. When
    // the signal did fire, this second run finds the section unchanged and returns early.
    takeSelectionFromSidebar();
}

QString RootView::title() const {
    return m_selectedSection ? rawValue(*m_selectedSection) : editionTitle;
}

void RootView::takeSelectionFromSidebar() {
    const QList<QListWidgetItem*> selected = m_sidebar->selectedItems();
    std::optional<AppSection> section;
    if (!selected.isEmpty())
        section = allCases<AppSection>()[static_cast<std::size_t>(m_sidebar->row(selected.first()))];
    // Compares the two optionals as a whole, so two empty selections also count as no change.
    if (section == m_selectedSection)
        return;
    m_selectedSection = section;
    // With nothing selected, the dashboard screen stays or comes back, while the title switches to
    // the edition title.
    showScreenFor(section.value_or(AppSection::dashboard));
    emit titleChanged(title());
}

void RootView::showScreenFor(AppSection section) {
    // m_shownSection starts empty, so the first call always builds a screen.
    if (m_shownSection == section)
        return;
    replaceScreen(section);
}

void RootView::replaceLoadingScreen() {
    // Acts only while a loading screen is on show. If the loaded signal arrives while a real
    // screen is shown, nothing changes.
    if (m_shownSection && qobject_cast<LoadingScreen*>(m_screen))
        replaceScreen(*m_shownSection);
}

void RootView::replaceScreen(AppSection section) {
    if (m_screen != nullptr) {
        // The old screen may be the sender of the change (a screen can switch sections), so
        // it goes at the next turn of the event loop, or with the detail area if that comes first.
        m_screenArea->takeWidget();
        m_screen->hide();
        m_screen->setParent(m_detail);
        m_screen->deleteLater();
    }
    m_shownSection = section;
    // A section that reads the store gets a LoadingScreen until the context reports it is loaded.
    // replaceLoadingScreen then rebuilds the same section.
    if (!m_environment.modelContext.isLoaded() && readsRecords(section))
        m_screen = new LoadingScreen(section);
    else
        m_screen = makeSectionScreen(section, m_environment, m_designerWork, m_builderWork);
    m_screenArea->setWidget(m_screen);
}

// The orders section is where orders are edited.
void RootView::openOrderEditor() {
    // The orders section is selected first, so m_screen names the orders screen before the request
    // goes out. If orders was already shown, the existing screen is kept and gets the request.
    setSelectedSection(AppSection::orders);
    emit m_navigation->newOrderEditorRequested(m_screen);
}

} // namespace tallowmere

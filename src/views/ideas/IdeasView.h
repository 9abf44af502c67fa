#pragma once

#include "viewmodels/ideas/IdeasScreenModel.h"

#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace tallowmere {

class IdeaDetailView;
class IdeaListModel;
class ModelContext;
struct ScreenEnvironment;

// The owner's saved ideas: a quick idea from a title, a searchable list of the ideas that are not
// archived, newest first, and the shown idea's editor beside it.
class IdeasView : public QWidget {
    Q_OBJECT
public:
    explicit IdeasView(ScreenEnvironment& environment, QWidget* parent = nullptr);

private:
    QWidget* makeHeaderControls();
    QWidget* makeSplit();
    void refresh();
    void refreshList();
    void refreshDetail();
    void takeSelectionFromList();
    void createQuickIdea();
    void archive(const QUuid& ideaID);

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    IdeasScreenModel m_screen;
    bool m_fillingList = false;

    QLineEdit* m_search;
    QLineEdit* m_quickTitle;
    QPushButton* m_addIdea;
    QStackedWidget* m_content;
    QStackedWidget* m_listPane;
    QListView* m_list;
    IdeaListModel* m_listModel;
    QStackedWidget* m_detailPane;
    QScrollArea* m_detailScroll;
    IdeaDetailView* m_detail = nullptr;
};

} // namespace tallowmere

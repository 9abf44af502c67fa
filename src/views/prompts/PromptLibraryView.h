#pragma once

#include "viewmodels/prompts/PromptLibraryScreenModel.h"

#include <QWidget>

class QLineEdit;

namespace tallowmere {

class CardGridView;
class ModelContext;
class PromptCardDelegate;
class SavedPromptListModel;
class StarterPromptListModel;
class StatusLine;
struct ScreenEnvironment;

// The prompt library: the owner's saved prompt templates as cards to edit, favour, archive and copy,
// and the five starters to copy or save, both searched by one field.
class PromptLibraryView : public QWidget {
    Q_OBJECT
public:
    explicit PromptLibraryView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    QString statusMessage() const;

private:
    QWidget* makeHeaderControls();
    QWidget* makeSavedSection();
    QWidget* makeStarterSection();
    void refresh();
    void relist();
    void copy(const QString& text);
    void showStatus(const QString& message);
    void savedCardAction(const QModelIndex& index, int action);
    void starterCardAction(const QModelIndex& index, int action);

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    PromptLibraryScreenModel m_screen;
    bool m_stale = false;

    QLineEdit* m_search;
    StatusLine* m_status;
    QWidget* m_savedSection;
    CardGridView* m_savedGrid;
    SavedPromptListModel* m_savedModel;
    PromptCardDelegate* m_savedDelegate;
    CardGridView* m_starterGrid;
    StarterPromptListModel* m_starterModel;
};

} // namespace tallowmere

#pragma once

#include "services/IdeaActions.h"

#include <QUuid>
#include <QWidget>

class QComboBox;
class QFormLayout;

namespace tallowmere {

class AIProjectIdea;
class ModelContext;

// The editor of one idea: every change in a field is written into the idea at once, with no Save, and
// stamps no date. Archive asks the screen to archive the idea.
class IdeaDetailView : public QWidget {
    Q_OBJECT
public:
    IdeaDetailView(ModelContext& context, AIProjectIdea& idea, QWidget* parent = nullptr);

    QUuid ideaID() const { return m_ideaID; }

signals:
    void archiveRequested(const QUuid& ideaID);

private:
    QWidget* makeHeader(const AIProjectIdea& idea);
    QWidget* makeProjectSection(const AIProjectIdea& idea);
    QWidget* makeConcepts(const AIProjectIdea& idea);
    void write(IdeaText field, const QString& text);

    ModelContext& m_context;
    QUuid m_ideaID;
    QComboBox* m_status = nullptr;
};

} // namespace tallowmere

#pragma once

#include "services/IdeaActions.h"
#include "views/TypingPause.h"

#include <QUuid>
#include <QWidget>

class QComboBox;
class QFormLayout;

namespace tallowmere {

class AIProjectIdea;
class ModelContext;

// The editor of one idea: what is typed into a field is written into the idea when the typing pauses
// (and at once when the field is left or the editor hidden), with no Save, and stamps no date. Archive
// asks the screen to archive the idea.
class IdeaDetailView : public QWidget {
    Q_OBJECT
public:
    IdeaDetailView(ModelContext& context, AIProjectIdea& idea, QWidget* parent = nullptr);

    QUuid ideaID() const { return m_ideaID; }
    // Writes what was typed and is not yet in the idea.
    void writeTyping() { m_typing.writeNow(); }

signals:
    void archiveRequested(const QUuid& ideaID);

private:
    QWidget* makeHeader(const AIProjectIdea& idea);
    QWidget* makeProjectSection(const AIProjectIdea& idea);
    QWidget* makeConcepts(const AIProjectIdea& idea);
    // Writes what is typed into `field` into the idea's `text` when the typing pauses.
    template <class Field> void writeWhenTyped(Field* field, IdeaText text);
    void write(IdeaText field, const QString& text);

    ModelContext& m_context;
    QUuid m_ideaID;
    QComboBox* m_status = nullptr;
    TypingPause m_typing;
};

} // namespace tallowmere

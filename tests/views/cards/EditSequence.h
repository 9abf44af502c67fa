#pragma once

// Drives a LongTextEdit beside a plain QPlainTextEdit through the same random edits - typed keys,
// Return, Backspace and Delete by character and by word, cursor and word moves, clicks, double and
// triple clicks, input method commits, pastes, drops from another program, drag-moves of the selection,
// cuts, copies, undo and redo - and checks after every step that the long-line editor holds what the
// plain one holds: the same lines, cursor, selection and undo steps, and its text as typed or pasted,
// line ends included, where the plain editor keeps only line breaks. The suite runs it on a few fixed
// seeds, and steps given by hand for named cases; tests/fuzz/long_text_edit_fuzz.cpp on the fuzzer's
// bytes.

#include "views/cards/LongTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>

#include <functional>
#include <vector>

namespace tallowmere {

class EditSequence {
public:
    // Where each choice comes from: a number below `bound`.
    using Choose = std::function<int(int bound)>;

    EditSequence() {
        for (QPlainTextEdit* shown : {static_cast<QPlainTextEdit*>(&m_editor), &m_plain}) {
            shown->resize(420, 300);
            shown->show();
        }
        QObject::connect(m_plain.document(), &QTextDocument::undoCommandAdded,
                         [this] { ++m_plainStepsAdded; });
        QObject::connect(m_plain.document(), &QTextDocument::contentsChange,
                         [this](int, int removed, int added) { m_plainChanged |= removed + added > 0; });
    }

    // Starts again from empty editors whose lines are shown in parts of `partLength` characters.
    void reset(qsizetype partLength) {
        m_editor.setText(QString());
        m_editor.document()->clearUndoRedoStacks();
        m_editor.document()->setModified(false);
        m_editor.setPartLength(partLength);
        m_plain.setPlainText(QString());
        m_plain.document()->setModified(false);
        m_reference = {};
        m_undone.clear();
        m_redone.clear();
        m_log.clear();
        m_doubleClickedAt[0] = m_doubleClickedAt[1] = QPoint(-100, -100);
        m_pastes = pasteTexts(partLength);
    }

    // Runs one step chosen by `choose`; returns what differs between the editors after it, or an empty
    // string when nothing does.
    QString step(const Choose& choose) {
        m_choose = &choose;
        const Operation operation = pickOperation();
        switch (operation) {
        case Operation::type: {
            static const QString typable = QStringLiteral("abcxyz QW.,-'");
            return type(typable[below(int(typable.size()))]);
        }
        case Operation::lineEnd: {
            static const struct {
                const char* name;
                int key;
                Qt::KeyboardModifiers modifiers;
            } lineEnds[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                            {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
                            {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier}};
            const auto& chosen = lineEnds[below(3)];
            return edited(operation, [this, &chosen](Change&) {
                note(chosen.name);
                // Shift+Return breaks the line in both, a plain editor with a line separator inside its
                // block.
                key(&m_editor, chosen.key, chosen.modifiers, QStringLiteral("\r"));
                key(&m_plain, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                m_insertedLineEnds = {QStringLiteral("\n")};
                return QString();
            });
        }
        case Operation::remove: {
            static const struct {
                int key;
                Qt::KeyboardModifiers modifiers;
            } removals[] = {{Qt::Key_Backspace, Qt::NoModifier},
                            {Qt::Key_Delete, Qt::NoModifier},
                            {Qt::Key_Backspace, Qt::ControlModifier},
                            {Qt::Key_Delete, Qt::ControlModifier}};
            const auto& chosen = removals[below(4)];
            return press(chosen.key, chosen.modifiers);
        }
        case Operation::move: {
            static const struct {
                const char* name;
                QKeySequence::StandardKey key;
            } moves[] = {{"Right", QKeySequence::MoveToNextChar},
                         {"Left", QKeySequence::MoveToPreviousChar},
                         {"Shift+Right", QKeySequence::SelectNextChar},
                         {"Shift+Left", QKeySequence::SelectPreviousChar},
                         {"Ctrl+Right", QKeySequence::MoveToNextWord},
                         {"Ctrl+Left", QKeySequence::MoveToPreviousWord},
                         {"Ctrl+Shift+Right", QKeySequence::SelectNextWord},
                         {"Ctrl+Shift+Left", QKeySequence::SelectPreviousWord},
                         {"Ctrl+Home", QKeySequence::MoveToStartOfDocument},
                         {"Ctrl+End", QKeySequence::MoveToEndOfDocument}};
            const auto& chosen = moves[below(int(std::size(moves)))];
            return edited(operation, [this, &chosen](Change&) {
                note(chosen.name);
                bothStandardKey(chosen.key);
                return QString();
            });
        }
        case Operation::place: {
            const int anchor = pickPosition();
            return placeBoth(anchor, below(3) == 0 ? anchor : pickPosition());
        }
        case Operation::click: {
            const int at = pickPosition();
            const int clicks = 2 + below(2);
            return edited(operation, [this, at, clicks](Change&) {
                note(QStringLiteral("%1 clicks at %2").arg(clicks).arg(at));
                click(at, clicks);
                return QString();
            });
        }
        case Operation::paste: {
            QString pasted = m_pastes[below(int(m_pastes.size()))];
            if (below(3) == 0 && !pasted.isEmpty()) {
                const int from = below(int(pasted.size()));
                pasted = pasted.mid(from, 1 + below(int(pasted.size()) - from));
            }
            return paste(pasted);
        }
        case Operation::drop: {
            QString dropped = m_pastes[below(int(m_pastes.size()))];
            if (below(2) == 0 && !dropped.isEmpty()) {
                dropped = dropped.mid(below(int(dropped.size())), 1 + below(3));
            }
            return dropBoth(pickPosition(), dropped);
        }
        case Operation::dragMove:
            return dragBoth(pickPosition());
        case Operation::cut:
        case Operation::copy:
            return copy(operation == Operation::cut);
        case Operation::inputMethod: {
            // On-screen keyboards and dictation commit line ends too, alone or within what they commit.
            static const QString commits[] = {QStringLiteral("é"),
                                              QStringLiteral("ñ"),
                                              QStringLiteral("漢字"),
                                              QString::fromUtf8("\U0001F600"),
                                              QString::fromUtf8("\U0001F44D\U0001F3FD"),
                                              QString::fromUtf8("\U0001F1E9\U0001F1EA"),
                                              QStringLiteral("e\u0301"),
                                              QStringLiteral("\u0301"),
                                              QStringLiteral("\n"),
                                              QStringLiteral("\n"),
                                              QStringLiteral("\r"),
                                              QStringLiteral("\r\n"),
                                              QStringLiteral("\u2029"),
                                              QStringLiteral("Dear Ann,\n"),
                                              QStringLiteral("\nP.S."),
                                              QStringLiteral("one\ntwo\r\nthree\rfour\u2029five\uFDD0six")};
            return commit(commits[below(int(std::size(commits)))], 0);
        }
        case Operation::undo:
        case Operation::redo:
            return undoOrRedo(operation == Operation::undo);
        }
        return {};
    }

    // The steps above with what they do given, for cases a test names; each returns what differs after
    // it, as step() does. Where two parts of the long-line editor meet, a position given is the end of
    // the earlier part there with `endOfPart`, else the start of the later one.

    // Selects from `anchor` to `position`, a cursor where the two are one.
    QString place(int anchor, int position, bool endOfPart) {
        return atPartEnds(endOfPart, [this, anchor, position] { return placeBoth(anchor, position); });
    }
    // Types `typed`, a letter, a blank or a mark, over the selection.
    QString type(QChar typed) {
        return edited(Operation::type, [this, typed](Change&) {
            note(QStringLiteral("type ") + typed);
            const int code =
                typed.isLetter() ? Qt::Key_A + (typed.toUpper().unicode() - u'A') : typed.unicode();
            for (QWidget* widget : {static_cast<QWidget*>(&m_editor), static_cast<QWidget*>(&m_plain)}) {
                key(widget, code, typed.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(typed));
            }
            return QString();
        });
    }
    // Pastes `text` over the selection.
    QString paste(const QString& text) {
        return edited(Operation::paste, [this, text](Change&) {
            note(QStringLiteral("paste %1 characters: %2").arg(text.size()).arg(shown(text)));
            QApplication::clipboard()->setText(text);
            bothStandardKey(QKeySequence::Paste);
            m_insertedLineEnds = lineEndsOf(text);
            return QString();
        });
    }
    // Presses Backspace or Delete (`key`), by word with Ctrl.
    QString press(int key, Qt::KeyboardModifiers modifiers) {
        const bool backspace = key == Qt::Key_Backspace;
        const bool byCharacter = !(modifiers & Qt::ControlModifier);
        const bool overPartBreak = byCharacter && reachesOverPartBreak(backspace);
        const auto act = [this, key, modifiers, backspace, byCharacter](Change&) {
            note(QString(byCharacter ? "" : "Ctrl+") + (backspace ? "Backspace" : "Delete"));
            const QString text = !byCharacter ? QString()
                                 : backspace  ? QStringLiteral("\b")
                                              : QStringLiteral("\x7f");
            for (QWidget* widget : {static_cast<QWidget*>(&m_editor), static_cast<QWidget*>(&m_plain)}) {
                this->key(widget, key, modifiers, text);
            }
            return QString();
        };
        return edited(Operation::remove, act, [this, byCharacter, overPartBreak] {
            const bool newStep = m_plainStepsAdded > 0;
            if (byCharacter && newStep && m_reference.afterCharacterPress &&
                (overPartBreak || m_reference.pressRunOverPartBreak)) {
                // The plain editor keeps apart presses that remove text put in at different times. Where
                // a part break stands between, the editor cannot tell: undo takes the presses back
                // together there. Both editors start afresh from here.
                note("  (undo steps start afresh: the plain editor did not merge this press over a part "
                     "break)");
                for (QPlainTextEdit* shown : {static_cast<QPlainTextEdit*>(&m_editor), &m_plain}) {
                    shown->document()->clearUndoRedoStacks();
                }
                m_undone.clear();
                m_redone.clear();
            }
            m_reference.pressRunOverPartBreak =
                byCharacter && (overPartBreak || (!newStep && m_reference.pressRunOverPartBreak));
            m_reference.afterCharacterPress = byCharacter;
        });
    }
    // Drops `text` from another program at `at`.
    QString drop(int at, const QString& text, bool endOfPart) {
        return atPartEnds(endOfPart, [this, at, &text] { return dropBoth(at, text); });
    }
    // Drags the selection to `at`, which moves it there.
    QString dragTo(int at, bool endOfPart) {
        return atPartEnds(endOfPart, [this, at] { return dragBoth(at); });
    }
    // Copies the selection, or cuts it.
    QString copy(bool cut) {
        return edited(cut ? Operation::cut : Operation::copy, [this, cut](Change& change) {
            note(cut ? "cut" : "copy");
            const QString expected =
                referenceText(change.before, change.start, change.start + change.selected);
            QApplication::clipboard()->clear();
            standardKey(&m_editor, cut ? QKeySequence::Cut : QKeySequence::Copy);
            if (change.selected > 0 && QApplication::clipboard()->text() != expected) {
                return QStringLiteral("the clipboard holds %1, not %2")
                    .arg(shown(QApplication::clipboard()->text()), shown(expected));
            }
            standardKey(&m_plain, cut ? QKeySequence::Cut : QKeySequence::Copy);
            return QString();
        });
    }
    // An input method commits `text` in place of the selection and of the `replaced` characters before
    // the cursor.
    QString commit(const QString& text, int replaced) {
        return edited(Operation::inputMethod, [this, text, replaced](Change& change) {
            note(QStringLiteral("input method commits %1 over %2 characters").arg(shown(text)).arg(replaced));
            for (QWidget* widget : {static_cast<QWidget*>(&m_editor), static_cast<QWidget*>(&m_plain)}) {
                QInputMethodEvent event;
                event.setCommitString(text, -replaced, replaced);
                QApplication::sendEvent(widget, &event);
            }
            change.from -= replaced;
            change.length += replaced;
            m_insertedLineEnds = lineEndsOf(text);
            return QString();
        });
    }
    QString undo() { return undoOrRedo(true); }
    QString redo() { return undoOrRedo(false); }

    const QStringList& log() const { return m_log; }

private:
    enum class Operation {
        type,
        lineEnd,
        remove,
        move,
        place,
        click,
        paste,
        drop,
        dragMove,
        cut,
        copy,
        inputMethod,
        undo,
        redo
    };

    // The plain editor's text as its document holds it (a block separator between its blocks) and the
    // line end each separator stands for, in order; and whether its last undo step then is a run of
    // Backspace or Delete presses by character, and whether that run reached over a part break in the
    // long-line editor.
    struct Reference {
        QString raw;
        QStringList lineEnds;
        bool afterCharacterPress = false;
        bool pressRunOverPartBreak = false;
    };

    // A number below `bound`, as `choose` picks it; the first where a scripted step chooses nothing.
    int below(int bound) { return bound <= 1 || m_choose == nullptr ? 0 : (*m_choose)(bound); }

    // What an edit starts from: the reference and the plain editor's selection; and what its last
    // change went into: that reference, or what a move left of it, and where the change replaced what.
    struct Change {
        Reference before;
        int start;
        int selected;
        Reference changed;
        int from;
        int length;
    };

    // Runs `act` on both editors, then brings the reference along with the plain editor, runs `settle`
    // and compares; `act` returns what went wrong on the way, if anything.
    QString edited(Operation operation, const std::function<QString(Change&)>& act,
                   const std::function<void()>& settle = {}) {
        const int start = m_plain.textCursor().selectionStart();
        const int selected = m_plain.textCursor().selectionEnd() - start;
        Change change = {m_reference, start, selected, m_reference, start, selected};
        m_plainStepsAdded = 0;
        m_splitsBefore = splitClusters().size();
        m_plainChanged = false;
        m_insertedLineEnds.clear();
        const QString wrong = act(change);
        if (!wrong.isEmpty()) {
            return failure(wrong);
        }
        const QString unfollowed = followPlainEditor(operation, change);
        if (!unfollowed.isEmpty()) {
            return failure(unfollowed);
        }
        if (m_plainChanged && settle) {
            settle();
        } else if (m_plainChanged) {
            m_reference.afterCharacterPress = false;
            m_reference.pressRunOverPartBreak = false;
        }
        return compare(false);
    }

    // True when Backspace (or Delete) in the long-line editor removes a character beyond a part break.
    bool reachesOverPartBreak(bool backward) const {
        const QTextCursor cursor = m_editor.textCursor();
        if (cursor.hasSelection()) {
            return false;
        }
        return backward ? cursor.atBlockStart() && LongTextParts::isPartStart(cursor.block())
                        : cursor.atBlockEnd() && LongTextParts::isPartStart(cursor.block().next());
    }

    // Runs `scripted` with each position where two parts meet taken as the end of the earlier part
    // (`endOfPart`) or the start of the later one.
    QString atPartEnds(bool endOfPart, const std::function<QString()>& scripted) {
        const Choose side = [endOfPart](int bound) { return endOfPart ? 0 : bound - 1; };
        m_choose = &side;
        const QString result = scripted();
        m_choose = nullptr;
        return result;
    }

    QString placeBoth(int anchor, int position) {
        return edited(Operation::place, [this, anchor, position](Change&) {
            note(QStringLiteral("place %1..%2").arg(anchor).arg(position));
            QTextCursor cursor = m_editor.textCursor();
            cursor.setPosition(editorPosition(anchor));
            cursor.setPosition(editorPosition(position), QTextCursor::KeepAnchor);
            m_editor.setTextCursor(cursor);
            QTextCursor plainCursor = m_plain.textCursor();
            plainCursor.setPosition(anchor);
            plainCursor.setPosition(position, QTextCursor::KeepAnchor);
            m_plain.setTextCursor(plainCursor);
            return QString();
        });
    }

    QString dropBoth(int at, const QString& text) {
        return edited(Operation::drop, [this, at, &text](Change& change) {
            note(QStringLiteral("drop %1 characters at %2: %3").arg(text.size()).arg(at).arg(shown(text)));
            if (!dropFromOutside(at, text)) {
                note("  (no drop)");
            }
            change.from = at;
            change.length = 0;
            m_insertedLineEnds = lineEndsOf(text);
            return QString();
        });
    }

    QString dragBoth(int at) {
        return edited(Operation::dragMove, [this, at](Change& change) {
            const int end = change.start + change.selected;
            const QString moved = referenceText(change.before, change.start, end);
            note(
                QStringLiteral("drag %1..%2 to %3: %4").arg(change.start).arg(end).arg(at).arg(shown(moved)));
            if (change.selected == 0) {
                note("  (nothing selected)");
                return QString();
            }
            dragMove(at, moved);
            // As the plain editor moves it: the selection goes, then the text goes in where the drop
            // point stands after that.
            change.changed = without(change.before, change.start, end);
            change.from = at < change.start ? at : at > end ? at - change.selected : change.start;
            change.length = 0;
            m_insertedLineEnds = lineEndsOf(moved);
            return QString();
        });
    }

    QString undoOrRedo(bool undo) {
        note(undo ? "undo" : "redo");
        const bool available =
            undo ? m_plain.document()->isUndoAvailable() : m_plain.document()->isRedoAvailable();
        bothStandardKey(undo ? QKeySequence::Undo : QKeySequence::Redo);
        if (available) {
            std::vector<Reference>& from = undo ? m_undone : m_redone;
            std::vector<Reference>& to = undo ? m_redone : m_undone;
            if (from.empty()) {
                return failure("the plain editor has a step the driver did not see");
            }
            to.push_back(m_reference);
            m_reference = from.back();
            from.pop_back();
            if (m_reference.raw != rawText(m_plain)) {
                return failure(
                    QStringLiteral("the plain editor's %1 gave %2, not %3")
                        .arg(undo ? "undo" : "redo", shown(rawText(m_plain)), shown(m_reference.raw)));
            }
            if (m_reference.raw == to.back().raw && m_reference.lineEnds == to.back().lineEnds) {
                // A step that changed formats only (Return on an empty line makes such steps): where undo
                // leaves the cursor then depends on how the document holds the text in pieces, which the
                // parts change. The cursor goes where the plain editor's went.
                followPlainCursor();
            }
        }
        return compare(true);
    }

    Operation pickOperation() {
        static const struct {
            Operation operation;
            int weight;
        } weights[] = {{Operation::type, 8},        {Operation::lineEnd, 3}, {Operation::remove, 10},
                       {Operation::move, 6},        {Operation::place, 6},   {Operation::click, 2},
                       {Operation::paste, 5},       {Operation::drop, 3},    {Operation::dragMove, 3},
                       {Operation::cut, 2},         {Operation::copy, 1},    {Operation::undo, 5},
                       {Operation::inputMethod, 3}, {Operation::redo, 2}};
        int total = 0;
        for (const auto& entry : weights) {
            total += entry.weight;
        }
        int pick = below(total);
        for (const auto& entry : weights) {
            if (pick < entry.weight) {
                return entry.operation;
            }
            pick -= entry.weight;
        }
        return Operation::type;
    }

    // Texts to paste: long lines with and without blanks, emoji and clusters where a part fills up,
    // line ends of every kind, and the characters a plain editor turns into line breaks.
    static std::vector<QString> pasteTexts(qsizetype partLength) {
        QString words;
        for (int i = 0; words.size() < 2 * partLength + 37; ++i) {
            words += QStringLiteral("word%1 ").arg(i % 97);
        }
        const QString blankless = QString(2 * partLength + 11, u'x');
        std::vector<QString> texts = {
            words,
            blankless,
            QStringLiteral("one\r\ntwo\rthree\nfour"),
            QStringLiteral("\r"),
            QStringLiteral("\n"),
            QStringLiteral("\r\n"),
            QStringLiteral("tail\r"),
            QStringLiteral("x\ry"),
            QStringLiteral("a\rb\nc"),
            QStringLiteral("\nhead"),
            QStringLiteral("a\u2029b\uFDD0c\uFDD1d\u2028e\u00A0f"),
            QString(),
            QStringLiteral("(x) y-z. w"),
            words.left(partLength / 2) + QStringLiteral("\r\n") + blankless.left(partLength + 3),
        };
        const QString clusters[] = {
            QString::fromUtf8("\U0001F600"), QString::fromUtf8("\U0001F44D\U0001F3FD"),
            QString::fromUtf8("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"),
            QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"), QStringLiteral("e\u0301\u0302")};
        for (const QString& cluster : clusters) {
            for (qsizetype before : {partLength - 1, partLength - 2, partLength - 3}) {
                texts.push_back(QString(std::max<qsizetype>(before, 0), u'a') + cluster +
                                QString(partLength / 2 + 5, u'b'));
            }
        }
        return texts;
    }

    static QStringList lineEndsOf(const QString& text) {
        QStringList ends;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar c = text[at];
            if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') {
                ends.append(QStringLiteral("\r\n"));
                ++at;
            } else if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 ||
                       c.unicode() == 0xFDD1) {
                ends.append(QString(c));
            }
        }
        return ends;
    }

    static QString rawText(const QPlainTextEdit& plain) { return plain.document()->toRawText(); }

    // The text between two positions of the plain editor, each block separator as the line end it
    // stands for; a line feed right after a lone carriage return as CRLF, so that the two line ends
    // the plain editor shows read back as two.
    static QString referenceText(const Reference& reference, int from, int to) {
        QString text;
        qsizetype separator = reference.raw.left(from).count(QChar::ParagraphSeparator);
        for (int at = from; at < to; ++at) {
            const QChar c = reference.raw[at];
            if (c != QChar::ParagraphSeparator) {
                text += c;
                continue;
            }
            const QString& lineEnd = reference.lineEnds[separator++];
            text += lineEnd == u"\n" && text.endsWith(u'\r') ? QStringLiteral("\r\n") : lineEnd;
        }
        return text;
    }

    // `reference` without the text between two plain positions and the line ends in it.
    static Reference without(const Reference& reference, int from, int to) {
        Reference rest = reference;
        rest.lineEnds.remove(reference.raw.left(from).count(QChar::ParagraphSeparator),
                             reference.raw.mid(from, to - from).count(QChar::ParagraphSeparator));
        rest.raw.remove(from, to - from);
        return rest;
    }

    // Brings the reference to the plain editor's new text: the line ends removed with the text it
    // removed, the ones it inserted after them.
    QString followPlainEditor(Operation operation, const Change& change) {
        const QString raw = rawText(m_plain);
        if (!m_plainChanged) {
            return {};
        }
        const Reference& before = change.before;
        const Reference& changed = change.changed;
        qsizetype from = change.from;
        qsizetype removed = change.length;
        QString inserted;
        const bool removes = operation == Operation::remove || operation == Operation::cut;
        if (removes) {
            from = m_plain.textCursor().position();
            removed = changed.raw.size() - raw.size();
        } else {
            inserted = raw.mid(from, raw.size() - changed.raw.size() + removed);
        }
        if (raw != changed.raw.left(from) + inserted + changed.raw.mid(from + removed) ||
            inserted.count(QChar::ParagraphSeparator) != m_insertedLineEnds.size()) {
            return QStringLiteral("the plain editor changed %1 into %2, which the driver does not follow")
                .arg(shown(changed.raw), shown(raw));
        }
        const qsizetype first = changed.raw.left(from).count(QChar::ParagraphSeparator);
        m_reference = changed;
        m_reference.raw = raw;
        m_reference.lineEnds.remove(first, changed.raw.mid(from, removed).count(QChar::ParagraphSeparator));
        for (qsizetype i = 0; i < m_insertedLineEnds.size(); ++i) {
            m_reference.lineEnds.insert(first + i, m_insertedLineEnds[i]);
        }
        // The text before each undo step the edit made, read by undoing the steps in the plain editor and
        // redoing them: an edit may make several (Return on an empty line, Delete of a cluster typed in
        // two goes) and merge its first change into the step before it.
        const int anchor = m_plain.textCursor().anchor();
        const int position = m_plain.textCursor().position();
        std::vector<QString> stepStarts;
        for (int step = 0; step < m_plainStepsAdded; ++step) {
            m_plain.document()->undo();
            stepStarts.insert(stepStarts.begin(), rawText(m_plain));
        }
        for (const QString& text : stepStarts) {
            m_plain.document()->redo();
            // No step inside an edit and no change merged into the step before changes a line end.
            m_undone.push_back(
                {text, before.lineEnds, before.afterCharacterPress, before.pressRunOverPartBreak});
            if (text.count(QChar::ParagraphSeparator) != m_undone.back().lineEnds.size()) {
                return QStringLiteral("an edit of several undo steps changed line ends in between");
            }
        }
        QTextCursor kept = m_plain.textCursor();
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        m_plain.setTextCursor(kept);
        if (!m_plain.document()->isRedoAvailable()) {
            m_redone.clear();
        }
        return {};
    }

    // The long-line editor's blocks: where each starts in its document and in the plain editor's, and
    // whether it goes on the line of the block before it.
    struct Part {
        int position;
        int plainPosition;
        int length;
        bool continuesLine;
    };

    std::vector<Part> parts() const {
        std::vector<Part> parts;
        int plain = 0;
        for (QTextBlock block = m_editor.document()->begin(); block.isValid(); block = block.next()) {
            const bool continues = LongTextParts::isPartStart(block);
            if (block != m_editor.document()->begin() && !continues) {
                ++plain;
            }
            parts.push_back({block.position(), plain, block.length() - 1, continues});
            plain += block.length() - 1;
        }
        return parts;
    }

    int plainPosition(int position) const {
        int plain = 0;
        for (const Part& part : parts()) {
            if (part.position > position) {
                break;
            }
            plain = part.plainPosition + std::min(position - part.position, part.length);
        }
        return plain;
    }

    // A position of the long-line editor showing plain position `plain`: where two parts meet, the end
    // of the one or the start of the other.
    int editorPosition(int plain) {
        const std::vector<Part> all = parts();
        std::vector<int> candidates;
        for (const Part& part : all) {
            if (plain >= part.plainPosition && plain <= part.plainPosition + part.length) {
                candidates.push_back(part.position + plain - part.plainPosition);
            }
        }
        return candidates.empty() ? 0 : candidates[std::size_t(below(int(candidates.size())))];
    }

    // A plain position, often where two parts of the long-line editor meet or near a line's ends, and
    // where a cursor can stand: between two grapheme clusters, as clicks and keys put it.
    int pickPosition() {
        const int length = int(m_reference.raw.size());
        std::vector<int> near;
        for (const Part& part : parts()) {
            near.push_back(part.plainPosition);
        }
        int at = below(length + 1);
        if (below(2) == 0 && !near.empty()) {
            at = std::clamp(near[std::size_t(below(int(near.size())))] + below(5) - 2, 0, length);
        }
        if (at == 0 || at == length) {
            return at;
        }
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, m_reference.raw);
        clusters.setPosition(at);
        return clusters.isAtBoundary() ? at : int(clusters.toPreviousBoundary());
    }

    void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }

    void standardKey(QWidget* widget, QKeySequence::StandardKey standard) {
        const QKeyCombination combination = QKeySequence::keyBindings(standard).constFirst()[0];
        key(widget, combination.key(), combination.keyboardModifiers(), QString());
    }

    void bothStandardKey(QKeySequence::StandardKey standard) {
        standardKey(&m_editor, standard);
        standardKey(&m_plain, standard);
    }

    // Drops `text` from another program at plain position `at`: into the long-line editor as the
    // platform delivers it, where the drag enters, moves and drops at a point that shows that position
    // (the cursors go there first, so that it is in view), and into the plain editor as its own drop
    // does. False, having dropped nothing, where no point shows that position.
    bool dropFromOutside(int at, const QString& text) {
        QTextCursor plainCursor = m_plain.textCursor();
        plainCursor.setPosition(at);
        m_plain.setTextCursor(plainCursor);
        QTextCursor cursor = m_editor.textCursor();
        cursor.setPosition(editorPosition(at));
        m_editor.setTextCursor(cursor);
        m_editor.ensureCursorVisible();
        const QPoint point = m_editor.cursorRect().center();
        if (plainPosition(m_editor.cursorForPosition(point).position()) != at) {
            return false;
        }
        QMimeData data;
        data.setText(text);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_editor.viewport(), &enter);
        QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_editor.viewport(), &move);
        QDropEvent drop(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_editor.viewport(), &drop);
        dropInPlainEditor(at, text, false);
        return true;
    }

    // Moves the selection, whose text is `moved`, to plain position `at` by dragging it there. The
    // offscreen platform runs no drag, and a drop tells a move of the editor's own selection by the
    // drag that runs: the long-line editor takes the drop of its own drag here.
    void dragMove(int at, const QString& moved) {
        m_editor.dropText(moved, editorPosition(at), true);
        dropInPlainEditor(at, moved, true);
    }

    // Drops `text` at `at` in the plain editor as its own drop does: one edit, begun at the drop point,
    // which removes the selection first where the drop moves it. The cursor goes after the text once
    // the edit is done: the plain editor's own drop puts it there inside the edit, which reads the
    // layout of lines not yet laid out again and crashes where a drop lengthens a long wrapped line.
    void dropInPlainEditor(int at, const QString& text, bool moveSelection) {
        QTextCursor dropPoint(m_plain.document());
        dropPoint.setPosition(at);
        dropPoint.beginEditBlock();
        if (moveSelection) {
            m_plain.textCursor().removeSelectedText();
        }
        QTextCursor inserted = dropPoint;
        inserted.insertFragment(QTextDocumentFragment::fromPlainText(text));
        dropPoint.endEditBlock();
        m_plain.setTextCursor(inserted);
    }

    // Clicks two or three times where the editors show plain position `at`. The cursors go there first;
    // the clicks are left out where a point does not show that position in both, or where a click
    // would count as the third after the last double click in one of them only.
    void click(int at, int clicks) {
        QPlainTextEdit* edits[] = {&m_editor, &m_plain};
        for (int i = 0; i < 2; ++i) {
            QTextCursor cursor = edits[i]->textCursor();
            cursor.setPosition(i == 0 ? editorPosition(at) : at);
            edits[i]->setTextCursor(cursor);
            edits[i]->ensureCursorVisible();
        }
        QPoint points[2];
        for (int i = 0; i < 2; ++i) {
            points[i] = edits[i]->cursorRect().center();
            const int hit = edits[i]->cursorForPosition(points[i]).position();
            const bool nearLastDoubleClick =
                (points[i] - m_doubleClickedAt[i]).manhattanLength() < QApplication::startDragDistance() + 2;
            if ((i == 0 ? plainPosition(hit) : hit) != at || nearLastDoubleClick) {
                note("  (no click)");
                return;
            }
        }
        for (int i = 0; i < 2; ++i) {
            const QPoint point = points[i];
            QWidget* viewport = edits[i]->viewport();
            const auto send = [viewport, point](QEvent::Type type, Qt::MouseButtons buttons) {
                QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton, buttons,
                                  Qt::NoModifier);
                QApplication::sendEvent(viewport, &event);
            };
            send(QEvent::MouseButtonPress, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
            send(QEvent::MouseButtonPress, Qt::LeftButton);
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
            if (clicks == 3) {
                send(QEvent::MouseButtonPress, Qt::LeftButton);
                send(QEvent::MouseButtonRelease, Qt::NoButton);
            }
            m_doubleClickedAt[i] = clicks == 3 ? QPoint(-100, -100) : point;
        }
        const QTextCursor plain = m_plain.textCursor();
        const QTextCursor editor = m_editor.textCursor();
        if (at < plain.selectionStart() || at > plain.selectionEnd() ||
            at < plainPosition(editor.selectionStart()) || at > plainPosition(editor.selectionEnd())) {
            // A view scrolled between the clicks (a double click selected a word longer than the view
            // and showed its end, or the view had not yet settled after a paste), so the pointer met
            // other text there.
            followPlainCursor();
        }
    }

    void followPlainCursor() {
        note("  (the cursor follows the plain editor's)");
        QTextCursor cursor = m_editor.textCursor();
        cursor.setPosition(editorPosition(m_plain.textCursor().anchor()));
        cursor.setPosition(editorPosition(m_plain.textCursor().position()), QTextCursor::KeepAnchor);
        m_editor.setTextCursor(cursor);
    }

    // `undoOrRedo` when the step was an undo or a redo.
    QString compare(bool undoOrRedo) {
        const QString expected = referenceText(m_reference, 0, int(m_reference.raw.size()));
        const QString text = m_editor.text();
        if (text != expected) {
            return failure(QStringLiteral("the text differs: %1").arg(difference(text, expected)));
        }
        if (lineEndsOf(text).size() != m_plain.document()->blockCount() - 1) {
            return failure(QStringLiteral("the text reads back as %1 lines where the field shows %2")
                               .arg(lineEndsOf(text).size() + 1)
                               .arg(m_plain.document()->blockCount()));
        }
        QString lines;
        for (const Part& part : parts()) {
            const QTextBlock block = m_editor.document()->findBlock(part.position);
            lines +=
                (part.position > 0 && !part.continuesLine ? QString(QChar::ParagraphSeparator) : QString()) +
                block.text();
        }
        if (lines != m_reference.raw) {
            return failure(QStringLiteral("the lines differ: %1").arg(difference(lines, m_reference.raw)));
        }
        const QTextCursor cursor = m_editor.textCursor();
        const QTextCursor plain = m_plain.textCursor();
        if (plainPosition(cursor.position()) != plain.position() ||
            plainPosition(cursor.anchor()) != plain.anchor()) {
            return failure(QStringLiteral("the cursor is at %1..%2, in the plain editor at %3..%4")
                               .arg(plainPosition(cursor.anchor()))
                               .arg(plainPosition(cursor.position()))
                               .arg(plain.anchor())
                               .arg(plain.position()));
        }
        if (m_editor.document()->isUndoAvailable() != m_plain.document()->isUndoAvailable() ||
            m_editor.document()->isRedoAvailable() != m_plain.document()->isRedoAvailable()) {
            return failure("undo or redo is available in one editor only");
        }
        // No edit puts a part break inside a grapheme cluster. Undo and redo bring back what a step of
        // the plain editor held, which can be half a cluster (a Delete of a cluster typed in two goes is
        // two steps); a break there stays until the text around it is edited.
        const QStringList splits = splitClusters();
        if (splits.size() > m_splitsBefore && !undoOrRedo) {
            return failure("a part break splits a grapheme cluster: " + splits.join(", "));
        }
        return {};
    }

    // The part breaks that fall inside a grapheme cluster of their line, each with the text around it.
    QStringList splitClusters() const {
        QStringList splits;
        QString line;
        std::vector<int> breaks;
        const auto checkLine = [&splits, &line, &breaks] {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
            for (int at : breaks) {
                finder.setPosition(at);
                // A break at a line's start or end leaves an empty part, which splits nothing.
                if (at > 0 && at < line.size() && !finder.isAtBoundary()) {
                    splits.append(shown(line.mid(at - 4, 8)));
                }
            }
            line.clear();
            breaks.clear();
        };
        for (QTextBlock block = m_editor.document()->begin(); block.isValid(); block = block.next()) {
            if (LongTextParts::isPartStart(block)) {
                breaks.push_back(int(line.size()));
            } else {
                checkLine();
            }
            line += block.text();
        }
        checkLine();
        return splits;
    }

    static QString difference(const QString& actual, const QString& expected) {
        qsizetype at = 0;
        while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
            ++at;
        }
        return QStringLiteral("at %1 of %2 / %3: %4 instead of %5")
            .arg(at)
            .arg(actual.size())
            .arg(expected.size())
            .arg(shown(actual.mid(std::max<qsizetype>(at - 6, 0), 16)),
                 shown(expected.mid(std::max<qsizetype>(at - 6, 0), 16)));
    }

    // A text written so that its line ends and other special characters can be read.
    static QString shown(const QString& text) {
        QString out;
        for (QChar c : text.left(60)) {
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029 ||
                c.unicode() >= 0xFDD0) {
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            } else {
                out += c;
            }
        }
        return '"' + out + (text.size() > 60 ? QStringLiteral("\"…") : QStringLiteral("\""));
    }

    void note(const QString& what) { m_log.append(what); }

    // The long-line editor's blocks: the length of each, "|" between two parts, "/" at a line end.
    QString partsShown() const {
        QString shown;
        for (const Part& part : parts()) {
            shown += (part.position == 0   ? QString()
                      : part.continuesLine ? QStringLiteral("|")
                                           : QStringLiteral("/")) +
                     QString::number(part.length);
        }
        return shown.left(300);
    }

    QString failure(const QString& what) const {
        return what + QStringLiteral("\n  after: ") +
               m_log.mid(std::max<qsizetype>(m_log.size() - 12, 0)).join(" / ") +
               QStringLiteral("\n  parts: ") + partsShown() +
               QStringLiteral(", cursor %1..%2")
                   .arg(m_editor.textCursor().anchor())
                   .arg(m_editor.textCursor().position());
    }

    // The long-line editor, with its drop of its own drag at hand.
    class Editor : public LongTextEdit {
    public:
        using LongTextEdit::dropText;
    };

    Editor m_editor;
    QPlainTextEdit m_plain;
    Reference m_reference;
    std::vector<Reference> m_undone;
    std::vector<Reference> m_redone;
    std::vector<QString> m_pastes;
    QStringList m_insertedLineEnds;
    QPoint m_doubleClickedAt[2] = {QPoint(-100, -100), QPoint(-100, -100)};
    int m_plainStepsAdded = 0;
    qsizetype m_splitsBefore = 0;
    bool m_plainChanged = false;
    QStringList m_log;
    const Choose* m_choose = nullptr;
};

} // namespace tallowmere

/*
 * Runs the save at the close of the last window. Each time the save fails, a modal box asks the
 * owner to try again, keep the window open, or quit without saving. While the box runs, its quit
 * button is kept in a file-level guarded pointer, so quitWithoutSavingIfAsked can press that
 * button from elsewhere and end the box's exec with that answer.
 */
#include "app/LastSave.h"

#include "store/ModelContext.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace tallowmere {

namespace {

enum class Answer { tryAgain, keepWindowOpen, quitWithoutSaving };

// The "Quit Without Saving" button of the box that asks, while it is open.
QPointer<QPushButton> quitAnswerShown;

// Escape and closing the box choose Keep Window Open, because it is the escape button. Any click
// other than Try Again or Quit also ends up there.
Answer askAfterFailedSave(const QString& reason, QWidget* window) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tallowmere Workshop"),
                    QStringLiteral("Your latest changes could not be saved."), QMessageBox::NoButton, window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("Saving failed: %1. If you quit now, the changes made since the "
                                          "last successful save are lost.")
                               .arg(reason));
    QPushButton* tryAgain = box.addButton(QStringLiteral("Try Again"), QMessageBox::AcceptRole);
    QPushButton* keepOpen = box.addButton(QStringLiteral("Keep Window Open"), QMessageBox::RejectRole);
    QPushButton* quit = box.addButton(QStringLiteral("Quit Without Saving"), QMessageBox::DestructiveRole);
    box.setDefaultButton(tryAgain);
    box.setEscapeButton(keepOpen);
    // The pointer is set only for the duration of exec and cleared afterwards. QPointer also nulls
    // itself if the button is destroyed.
    quitAnswerShown = quit;
    box.exec();
    quitAnswerShown = nullptr;
    if (box.clickedButton() == tryAgain)
        return Answer::tryAgain;
    return box.clickedButton() == quit ? Answer::quitWithoutSaving : Answer::keepWindowOpen;
}

} // namespace

bool saveBeforeLastWindowCloses(ModelContext& context, QWidget* window) {
    QString reason;
    // The connection is tied to this local receiver, so it is dropped when the function returns.
    // `reason` holds the message of the latest saveFailed and stays empty if no saveFailed
    // arrives.
    QObject receiver;
    QObject::connect(&context, &ModelContext::saveFailed, &receiver,
                     [&reason](const QString& failure) { reason = failure; });
    // The loop repeats until a save succeeds or the owner picks one of the two other answers.
    while (!context.save()) {
        switch (askAfterFailedSave(reason, window)) {
        case Answer::tryAgain:
            break;
        case Answer::keepWindowOpen:
            return false;
        case Answer::quitWithoutSaving:
            return true;
        }
    }
    return true;
}

bool quitWithoutSavingIfAsked() {
    if (!quitAnswerShown)
        return false;
    // Clicking the button in the running box makes its exec return with quit as the clicked
    // button, so askAfterFailedSave answers quitWithoutSaving.
    quitAnswerShown->click();
    return true;
}

} // namespace tallowmere

/*
 * Builds the texts the owner is shown after a start-up migration of earlier data, one function per
 * outcome. Each fills fixed wording with QString::arg, and where the folder is optional, a shared
 * helper writes the sentence on where the data still is, naming the folder only when one is given.
 */
#include "services/MigrationNotices.h"

namespace tallowmere {

namespace {

// Where the earlier data is, said of a folder only where a look found that folder.
QString whereItIs(const std::optional<QString>& folder) {
    // With a folder such as /data/old, the sentence names it in curly quotes. Without one, it says
    // only that the data stayed where it was.
    return folder ? QStringLiteral("It is still in “%1”, as it was.").arg(*folder)
                  : QStringLiteral("It is still where it was, as it was.");
}

} // namespace

QString failedNotice(const QString& reason, const std::optional<QString>& folder) {
    // The reason fills %1, and the where-it-is sentence fills %2, which opens the second
    // paragraph.
    return QStringLiteral("Your earlier Tallowmere data could not be brought over: %1\n\n%2 Tallowmere tries "
                          "again at its next start, as long as nothing has been entered here by then.")
        .arg(reason, whereItIs(folder));
}

QString unfinishedNotice(const QString& reason, const std::optional<QString>& folder,
                         const QString& whyClosed) {
    // The multi-argument arg fills %1, %2 and %3 in order: the reason, then whyClosed (which the
    // text follows with a comma), then where the data is.
    return QStringLiteral("Your earlier Tallowmere data could not be brought over: %1\n\n%2, so Tallowmere "
                          "will not open its data now and will quit. %3 Tallowmere finishes bringing it over "
                          "at its next start.")
        .arg(reason, whyClosed, whereItIs(folder));
}

QString unrecordedNotice(const QString& settingsFile) {
    return QStringLiteral("Your earlier Tallowmere data was brought over, but that could not be recorded in "
                          "“%1”, so Tallowmere will not open its data now and will quit. Tallowmere finishes "
                          "bringing it over at its next start.")
        .arg(settingsFile);
}

QString readyFolderNotice(const QString& folder, const QString& reason) {
    return QStringLiteral(
               "Tallowmere could not make sure that the folder “%1”, in which it makes earlier data "
               "ready to be put in place, is gone: %2\n\nSo Tallowmere will not open its data now "
               "and will quit. It tries again at its next start.")
        .arg(folder, reason);
}

QString leftBehindNotice(const QStringList& failures) {
    // Each failure goes on a line of its own, below a blank line.
    return QStringLiteral(
               "These files of your earlier Tallowmere data could not be brought over and are still "
               "where they were:\n\n%1")
        .arg(failures.join(u'\n'));
}

QString unsyncedNotice(const QStringList& copies) {
    return QStringLiteral(
               "These files of your earlier Tallowmere data were brought over whole, but they may not be on "
               "the disk yet: a power cut before the disk catches up may lose them. They are still where "
               "they were as well.\n\n%1")
        .arg(copies.join(u'\n'));
}

QString keptApartNotice(const std::optional<QString>& folder) {
    // This local sentence is used in place of the helper above; it begins with “The earlier data”
    // so that the closing sentence reads on its own.
    const QString whereItIs = folder ? QStringLiteral("The earlier data is still in “%1”.").arg(*folder)
                                     : QStringLiteral("The earlier data is still where it was.");
    return QStringLiteral("Your earlier Tallowmere data was not brought over: it could not be at an earlier "
                          "start, and records have been entered here since. Nothing was overwritten. %1")
        .arg(whereItIs);
}

} // namespace tallowmere

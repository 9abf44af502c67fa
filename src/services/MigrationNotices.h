#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tallowmere {

// What the owner is told after a start-up migration of earlier data. A folder is named only where a look
// found it; `reason` is why the run failed.

// A run that failed and tries again at the next start.
QString failedNotice(const QString& reason, const std::optional<QString>& folder);
// A run after which the store is not to be opened: `whyClosed` says why (where the earlier store now is, or
// that the outcome could not be recorded), and the application quits.
QString unfinishedNotice(const QString& reason, const std::optional<QString>& folder,
                         const QString& whyClosed);
// A run that brought the earlier store over but could not record in `settingsFile` that it did.
QString unrecordedNotice(const QString& settingsFile);
// A start after which the ready folder may still stand, though the run that made it is over.
QString readyFolderNotice(const QString& folder, const QString& reason);
// Legacy files that could not be brought over and stay where they were.
QString leftBehindNotice(const QStringList& failures);
// Legacy files brought over whose copies may not be on the disk yet.
QString unsyncedNotice(const QStringList& copies);
// A legacy store kept apart because the owner has entered records since a failed run.
QString keptApartNotice(const std::optional<QString>& folder);

} // namespace tallowmere

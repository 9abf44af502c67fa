#pragma once

#include "platform/FileManager.h"
#include "platform/Logger.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace tallowmere {

// The store files in the folder, by name (UTF-16 code units): a store's database, its journals, and other
// files named like a store's; hidden entries, the store's lock file and the draft of a store the
// application was still making are none. Empty when nothing is at the folder's path; a folder that cannot
// be looked at or listed throws FileSystemError.
QStringList listStoreFiles(const FileManager& fileManager, const QString& folder);

// Puts a legacy store in place in the current data folder for one run of the start-up migration. A store
// is its database file together with its journal files, and they arrive together or not at all. They are
// copied into a folder of their own, and the copy of the store is opened as the application will open it;
// only then is the store without records that stands in the way set aside, and the folder marked ready by
// its name. From there the files are put in place. A run that fails takes back what it put in place and
// what it set aside (`takeBack`), a move among them that failed but could not be moved back, as it stands
// where it went; a start stopped before the folder was ready leaves only copies, which the next start takes
// away, and one stopped later is finished by the next start before anything opens the store. No store is
// opened while the ready folder may stand (`readyFolderMayStand`): a run whose taking back stops before the
// ready folder is taken away, or that cannot tell whether it stands, is finished by the next start in the
// same way, so the store files in the current folder are then all a run's own. What the run put where is
// known from what it did; a look at the disk that fails is an error, never taken for "nothing there".
class LegacyStorePlacement {
public:
    LegacyStorePlacement(FileManager& fileManager, QString currentFolder, const Logger& logger);

    struct Outcome {
        // The legacy files put in place, each now in the current folder under its own name.
        QStringList placed;
        // The legacy files whose name is taken in the current folder by a file not set aside.
        QStringList alreadyThere;
        // Links left out of a copy because they lead outside the legacy folder.
        QStringList leftOut;
    };

    // What this run knows of the ready folder: gone (never made, or taken away), standing, or unknown
    // (before the stopped run's is looked for, or where that look failed).
    enum class ReadyFolder { unknown, gone, stands };

    // Brings the store in `legacyFolder` over, setting aside `emptyStoreFiles` (files of the current
    // folder) to make room. A store this application cannot use is not brought over: it fails, naming
    // the legacy store and why.
    Outcome bringOver(const QStringList& legacyFiles, const QString& legacyFolder,
                      const QStringList& emptyStoreFiles);

    // What a start that was stopped on the way left behind: copies not yet ready are taken away, and
    // ready ones are put in place. True when a store was put in place; it counts as placed by this run.
    // It fails where the ready folder, or the store files in it and in the current folder, cannot be
    // looked at; what stands then is unknown.
    bool finishStoppedRun();

    // Takes back what this run put in place, then what it set aside, and takes away the copies. Should
    // taking back what was put in place fail, or taking away the ready folder, the ready folder stays,
    // the store is not to be opened, and the next start finishes the placement; the files not taken back
    // stay in place (`placedFiles`). Where what stands is unknown, nothing is touched.
    void takeBack();

    // Takes away the emptied ready folder once the run's outcome is recorded. Throws FileSystemError where
    // it cannot be taken away, or looked at; it then may still stand.
    void removeReadyFolder();

    // The store files this run put in place and has not taken back.
    const QStringList& placedFiles() const { return m_placed; }
    // The names of the store files that wait in the standing ready folder, not yet in place.
    const QStringList& waitingFiles() const { return m_waiting; }

    ReadyFolder readyFolderState() const { return m_ready; }
    // True unless this run knows the ready folder is gone: part of the store may be in place, the rest
    // wait in the ready folder, and the store is not to be opened before the next start has finished
    // putting it in place.
    bool readyFolderMayStand() const { return m_ready != ReadyFolder::gone; }

    // True when an item this run moved, into place or aside, still stands at `path`.
    bool standsWhereMoved(const QString& path) const;

    // The hidden folder the copies wait in, ready to be put in place.
    QString readyFolder() const;

private:
    void checkCopiedStore(const QString& copying, const QString& legacyFolder);
    void setAside(const QStringList& emptyStoreFiles);
    void placeReadyFiles();
    void removeLeftover(const QString& path);
    QString inCurrent(const QString& name) const;

    FileManager& m_fileManager;
    QString m_currentFolder;
    const Logger& m_logger;
    ReadyFolder m_ready = ReadyFolder::unknown;
    QStringList m_placed;
    QStringList m_waiting;
    // Each file set aside, from where to where, in the order moved.
    QList<std::pair<QString, QString>> m_setAside;
    // The folder made to set the store aside in, or empty.
    QString m_madeSetAsideFolder;
};

} // namespace tallowmere

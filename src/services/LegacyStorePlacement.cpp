#include "services/LegacyStorePlacement.h"

#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "store/StoreLock.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <exception>

namespace tallowmere {

namespace {

const QString setAsideFolderName = QStringLiteral("Empty store set aside");
// The legacy store files are copied into the first folder, which becomes the second once every copy is
// made and checked; from there they are put in place.
const QString copyingFolderName = QStringLiteral(".migrating");
const QString readyFolderName = QStringLiteral(".migrating-ready");
const QString checkFolderName = QStringLiteral("check");

// The store's lock file says only which process has the store open, and the draft of a store the
// application was making holds nothing the owner entered: they are no data.
bool isStoreFileName(const QString& name) {
    static const std::array suffixes{".sqlite", ".sqlite-shm", ".sqlite-wal",
                                     ".store",  ".store-shm",  ".store-wal"};
    static const QString storeName = QString::fromLatin1(ModelContainer::storeFileName);
    static const QString draftName = QString::fromLatin1(ModelContainer::draftFileName);
    if (name == lockFilePath(storeName) || name == draftName ||
        name == draftName + QStringLiteral("-journal"))
        return false;
    if (name == storeName || name.startsWith(storeName + u'-') || name.startsWith(storeName + u'.'))
        return true;
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&](const char* suffix) { return name.endsWith(QLatin1String(suffix)); });
}

QString joined(const QString& folder, const QString& name) {
    return QDir::cleanPath(folder + u'/' + name);
}

// Errors that say the store itself cannot be used by this application, wherever it lies.
bool isErrorOfTheStoreItself(StoreError::Kind kind) {
    using Kind = StoreError::Kind;
    return kind == Kind::notADatabase || kind == Kind::corrupt || kind == Kind::newerSchema;
}

// Moves the item, then notes it with `noteMoved`. A move that failed but stands at its destination all
// the same is noted before its failure goes on, so that a run taken back takes it back with the rest.
template <class NoteMoved>
void moveAndNote(FileManager& fileManager, const QString& source, const QString& destination,
                 NoteMoved noteMoved) {
    try {
        fileManager.moveItem(source, destination);
    } catch (const UnsyncedMoveError&) {
        noteMoved();
        throw;
    }
    noteMoved();
}

} // namespace

QStringList listStoreFiles(const FileManager& fileManager, const QString& folder) {
    QStringList names = fileManager.visibleEntryNames(folder);
    names.erase(
        std::remove_if(names.begin(), names.end(),
                       [](const QString& name) { return name.startsWith(u'.') || !isStoreFileName(name); }),
        names.end());
    std::stable_sort(names.begin(), names.end()); // by UTF-16 code units
    QStringList files;
    for (const QString& name : names)
        files.append(joined(folder, name));
    return files;
}

LegacyStorePlacement::LegacyStorePlacement(FileManager& fileManager, QString currentFolder,
                                           const Logger& logger)
    : m_fileManager(fileManager), m_currentFolder(std::move(currentFolder)), m_logger(logger) {}

LegacyStorePlacement::Outcome LegacyStorePlacement::bringOver(const QStringList& legacyFiles,
                                                              const QString& legacyFolder,
                                                              const QStringList& emptyStoreFiles) {
    const QString copying = inCurrent(copyingFolderName);
    Outcome outcome;
    QStringList copied;
    try {
        m_fileManager.createDirectory(copying);
        for (const QString& file : legacyFiles) {
            const QString name = QFileInfo(file).fileName();
            const QString destination = inCurrent(name);
            if (m_fileManager.itemExists(destination) && !emptyStoreFiles.contains(destination)) {
                outcome.alreadyThere.append(file);
                continue;
            }
            const QStringList leftOut = m_fileManager.copyItem(file, joined(copying, name), legacyFolder);
            outcome.leftOut.append(leftOut);
            if (!leftOut.contains(file))
                copied.append(file);
        }
        checkCopiedStore(copying, legacyFolder);
        setAside(emptyStoreFiles);
        moveAndNote(m_fileManager, copying, readyFolder(), [&] {
            m_ready = ReadyFolder::stands;
            for (const QString& file : copied)
                m_waiting.append(QFileInfo(file).fileName());
        });
    } catch (const std::exception&) {
        removeLeftover(copying);
        throw;
    }
    placeReadyFiles();
    for (const QString& file : copied) {
        if (m_placed.contains(inCurrent(QFileInfo(file).fileName())))
            outcome.placed.append(file);
    }
    return outcome;
}

// Opens a copy of the copied store, so that what is put in place stays the legacy files byte for byte.
void LegacyStorePlacement::checkCopiedStore(const QString& copying, const QString& legacyFolder) {
    const QString storeName = QString::fromLatin1(ModelContainer::storeFileName);
    if (!m_fileManager.itemExists(joined(copying, storeName)))
        return;
    const QString check = joined(copying, checkFolderName);
    m_fileManager.createDirectory(check);
    for (const QString& name :
         {storeName, storeName + QStringLiteral("-wal"), storeName + QStringLiteral("-shm")}) {
        if (m_fileManager.itemExists(joined(copying, name)))
            m_fileManager.copyItem(joined(copying, name), joined(check, name), copying);
    }
    try {
        ModelContainer opened(check, recordTypes(TallowmereSchema()));
    } catch (const StoreError& error) {
        if (isErrorOfTheStoreItself(error.kind()))
            throw FileSystemError(error.forStoreAt(joined(legacyFolder, storeName)).message());
        throw FileSystemError(error.message());
    }
    m_fileManager.removeItem(check);
}

// Moves the files of a store holding nothing the owner entered into a new folder beside them, its
// journals first: a run stopped on the way leaves the database, which a later run looks into again, never
// journals without it.
void LegacyStorePlacement::setAside(const QStringList& emptyStoreFiles) {
    if (emptyStoreFiles.isEmpty())
        return;
    // A folder made by a run stopped before it moved anything in, or emptied by a run taken back, is used
    // again.
    QString folder = inCurrent(setAsideFolderName);
    for (int number = 2;
         m_fileManager.itemExists(folder) && !m_fileManager.visibleEntryNames(folder).isEmpty(); ++number)
        folder = inCurrent(setAsideFolderName + u' ' + QString::number(number));
    if (!m_fileManager.itemExists(folder)) {
        m_fileManager.createDirectory(folder);
        m_madeSetAsideFolder = folder;
    }
    const QString database = inCurrent(QString::fromLatin1(ModelContainer::storeFileName));
    QStringList files = emptyStoreFiles;
    std::stable_partition(files.begin(), files.end(), [&](const QString& file) { return file != database; });
    for (const QString& file : files) {
        const QString aside = joined(folder, QFileInfo(file).fileName());
        moveAndNote(m_fileManager, file, aside, [&] { m_setAside.append({file, aside}); });
    }
    m_logger.log(
        LogLevel::info,
        QStringLiteral("Bundle identity migration set the empty current store aside in %1.").arg(folder));
}

// Puts every store file waiting in the ready folder in place, in name order: a store's database before its
// journals.
void LegacyStorePlacement::placeReadyFiles() {
    const QStringList waiting = m_waiting;
    for (const QString& name : waiting) {
        const QString destination = inCurrent(name);
        moveAndNote(m_fileManager, joined(readyFolder(), name), destination, [&] {
            m_placed.append(destination);
            m_waiting.removeOne(name);
        });
    }
}

// What stands is known only once the ready folder and the store files in it and in the current folder have
// been looked at: until then a failure leaves it unknown.
bool LegacyStorePlacement::finishStoppedRun() {
    removeLeftover(inCurrent(copyingFolderName));
    if (!m_fileManager.itemExists(readyFolder())) {
        m_ready = ReadyFolder::gone;
        return false;
    }
    QStringList waiting;
    for (const QString& file : listStoreFiles(m_fileManager, readyFolder()))
        waiting.append(QFileInfo(file).fileName());
    // Every store file here was placed by the stopped start: a store there before was set aside first, and
    // no store is opened while the ready folder stays.
    m_placed = listStoreFiles(m_fileManager, m_currentFolder);
    m_waiting = waiting;
    m_ready = ReadyFolder::stands;
    placeReadyFiles();
    return true;
}

// The store files put in place go back into the ready folder, the last first, which is then no longer
// marked ready and is taken away; the store set aside goes back where it was, its database first, and the
// folder made for it goes again. The current folder is as it was, so a later run sets the same store aside
// again, never a second one; the legacy files stay as they are. Each file is forgotten as it is taken back,
// so what this run still holds in place or aside is known when taking back stops part way. Where what stands
// is unknown, nothing is touched.
void LegacyStorePlacement::takeBack() {
    if (m_ready == ReadyFolder::unknown)
        return;
    const QString copying = inCurrent(copyingFolderName);
    const QString ready = readyFolder();
    try {
        if (m_ready == ReadyFolder::stands) {
            while (!m_placed.isEmpty()) {
                const QString file = m_placed.last();
                const QString name = QFileInfo(file).fileName();
                moveAndNote(m_fileManager, file, joined(ready, name), [&] {
                    m_placed.removeLast();
                    m_waiting.append(name);
                });
            }
            moveAndNote(m_fileManager, ready, copying, [&] { m_ready = ReadyFolder::gone; });
        }
        while (!m_setAside.isEmpty()) {
            const auto [from, aside] = m_setAside.last();
            moveAndNote(m_fileManager, aside, from, [&] { m_setAside.removeLast(); });
        }
        if (!m_madeSetAsideFolder.isEmpty())
            m_fileManager.removeEmptyFolder(m_madeSetAsideFolder);
    } catch (const std::exception&) {
        return; // the next start finishes what is left; the failure reported is the first one
    }
    removeLeftover(copying);
}

bool LegacyStorePlacement::standsWhereMoved(const QString& path) const {
    return m_placed.contains(path) ||
           std::any_of(m_setAside.begin(), m_setAside.end(),
                       [&](const std::pair<QString, QString>& file) { return file.second == path; });
}

QString LegacyStorePlacement::readyFolder() const {
    return inCurrent(readyFolderName);
}

void LegacyStorePlacement::removeReadyFolder() {
    if (m_fileManager.itemExists(readyFolder()))
        m_fileManager.removeItem(readyFolder());
    m_ready = ReadyFolder::gone;
}

// Removes copies a run leaves behind; what cannot be looked at or removed now is taken away by a later
// start.
void LegacyStorePlacement::removeLeftover(const QString& path) {
    try {
        if (m_fileManager.itemExists(path))
            m_fileManager.removeItem(path);
    } catch (const std::exception&) {
    }
}

QString LegacyStorePlacement::inCurrent(const QString& name) const {
    return joined(m_currentFolder, name);
}

} // namespace tallowmere

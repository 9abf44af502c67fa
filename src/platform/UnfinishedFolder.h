#pragma once

#include <QString>

#include <optional>

namespace tallowmere {

// A folder filled under a hidden name that nobody takes for a finished one
// (".Tallowmere-unfinished-" and eight hex digits) and given its real name in one step, only once
// everything in it is on the disk. It is locked while it is being filled; one that is not locked was left
// by a run that ended part way (a crash, a power cut), and removeLeftovers takes it away.
class UnfinishedFolder {
public:
    // Makes a new one inside `parent`; failure() says why when it could not.
    explicit UnfinishedFolder(const QString& parent);
    // Removes the folder with everything in it, unless it was finished.
    ~UnfinishedFolder();
    UnfinishedFolder(const UnfinishedFolder&) = delete;
    UnfinishedFolder& operator=(const UnfinishedFolder&) = delete;

    std::optional<QString> failure() const { return m_failure; }
    QString path() const { return m_path; }

    // Syncs every folder in it and itself to the disk, gives it the name `destination` (where nothing
    // may be yet) and syncs the folder that holds it. Returns why not, in the system's words. A failure
    // before it has its name removes it as when it is never finished; once it has its name it stays
    // (`hasItsName`), and a failure returned then is that of syncing the holding folder.
    std::optional<QString> finish(const QString& destination);
    bool hasItsName() const { return m_hasItsName; }

    // Removes every unfinished folder in `parent` that no one is filling any more. One that cannot be
    // removed stays; it is hidden and harms nothing.
    static void removeLeftovers(const QString& parent);

private:
    QString m_path;
    std::optional<QString> m_failure;
    int m_lock = -1;
    bool m_hasItsName = false;
};

} // namespace tallowmere

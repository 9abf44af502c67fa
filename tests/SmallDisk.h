#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/mount.h>

namespace tallowmere::testing {

// A file system of a few kilobytes, to fill up on purpose: a tmpfs mounted on a temporary folder. Only
// root may mount one; elsewhere `mounted()` is false and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = m_folder.isValid() && ::mount("tmpfs", m_folder.path().toUtf8().constData(), "tmpfs", 0,
                                                  options.constData()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_folder.path().toUtf8().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // Takes up all the room still free, but for `leftFree` bytes, with a file named "filler".
    void fillUp(qint64 leftFree = 0) const {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        filler.resize(std::max<qint64>(0, filler.size() - leftFree));
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

} // namespace tallowmere::testing

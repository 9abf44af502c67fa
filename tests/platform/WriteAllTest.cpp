#include "platform/WriteAll.h"

#include "SmallDisk.h"
#include "platform/DataExportDocument.h"
#include "platform/FileManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace tallowmere {
namespace {

using testing::SmallDisk;

// A device that takes at most `perCall` bytes a call and `room` bytes in all; once full it answers as
// a full disk does (an error) or, with `failsQuietly`, takes nothing without one.
class FillingDevice : public QIODevice {
public:
    FillingDevice(qint64 room, qint64 perCall, bool failsQuietly)
        : m_room(room), m_perCall(perCall), m_failsQuietly(failsQuietly) {
        open(QIODevice::WriteOnly);
    }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 count = std::min({size, m_perCall, m_room - qint64(written.size())});
        if (count == 0 && !m_failsQuietly) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written.append(data, count);
        return count;
    }

private:
    qint64 m_room;
    qint64 m_perCall;
    bool m_failsQuietly;
};

TEST(WriteAllTest, ShortWritesAreRetriedAndAFullDeviceGivesItsReason) {
    const QByteArray bytes(1000, 'x');
    struct Case {
        const char* name;
        qint64 room;
        qint64 perCall;
        bool failsQuietly;
        std::optional<QString> failure;
    };
    const Case cases[] = {
        {"all at once", 1000, 1000, false, std::nullopt},
        {"a little at a time", 1000, 7, false, std::nullopt},
        {"full half way", 516, 1000, false, QStringLiteral("No space left on device")},
        {"full half way, without a word", 516, 1000, true,
         QStringLiteral("only 516 of 1000 bytes could be written")},
    };
    for (const Case& c : cases) {
        FillingDevice device(c.room, c.perCall, c.failsQuietly);
        EXPECT_EQ(writeAll(device, bytes), c.failure) << c.name;
        EXPECT_EQ(device.written, bytes.left(c.room)) << c.name;
    }
}

// An export that fills the disk is a failure naming the file and the reason, and the file keeps what
// it held before.
TEST(WriteAllTest, AnExportOnAFullDiskFailsAndLeavesTheOldFile) {
    SmallDisk disk(256);
    if (!disk.mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here";
    const QString path = disk.filePath(QStringLiteral("proof.png"));
    DataExportDocument{"old proof"}.write(path);
    try {
        DataExportDocument{QByteArray(1'000'000, 'x')}.write(path);
        ADD_FAILURE() << "reported as saved";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("Could not save \"%1\": No space left on device").arg(path));
    }
    EXPECT_EQ(DataExportDocument::fromFile(path).data, QByteArray("old proof"));
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"proof.png"});
}

} // namespace
} // namespace tallowmere

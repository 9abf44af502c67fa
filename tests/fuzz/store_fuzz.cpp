// Opening a store made of fuzzed bytes: it opens, or it is refused with a StoreError and every file
// is left as it was. An input starting with "P" patches a real store (pairs of a two-byte offset
// and a byte), which reaches far deeper than random files; any other input is the whole file.
#include "models/Customer.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace tallowmere;

namespace {

// Made once in LLVMFuzzerInitialize and never freed; each input writes its store file here and
// clearFolder empties it afterwards.
QTemporaryDir* folder = nullptr;
// The bytes of a store the container wrote itself, holding three customers, used as the base that
// "P" inputs patch.
QByteArray realStore;

QString storePath() {
    return QDir(folder->path()).filePath(QString::fromLatin1(ModelContainer::storeFileName));
}

// Maps each file name to its contents, hidden files included; a file that cannot be opened is left
// out of the map.
std::map<QString, QByteArray> filesIn(const QString& path) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(path).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly)) {
            files[info.fileName()] = file.readAll();
        }
    }
    return files;
}

void clearFolder() {
    for (const QFileInfo& info : QDir(folder->path()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile::remove(info.filePath());
    }
}

// The inner scope ends the container's life before its file is read, and the folder is emptied
// afterwards so inputs start from nothing.
QByteArray makeRealStore() {
    {
        ModelContainer container(folder->path(), recordTypes(TallowmereSchema()));
        for (int i = 0; i < 3; ++i) {
            container.mainContext().insert(Customer(QUuid::createUuid(), QStringLiteral("Customer %1").arg(i),
                                                    {}, {}, {}, {}, {}, PreferredContactMethod::email,
                                                    CustomerType::other, QStringLiteral("notes"),
                                                    QDateTime::currentDateTimeUtc()));
        }
    }
    QFile file(storePath());
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    clearFolder();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    realStore = makeRealStore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes;
    if (size > 0 && data[0] == 'P') {
        bytes = realStore;
        for (std::size_t i = 1; i + 2 < size; i += 3) {
            // The first two bytes form a big-endian offset taken modulo the store size, so every
            // patch lands inside it: bytes 1 and 2 give offset 258.
            const qsizetype offset = (qsizetype(data[i]) << 8 | data[i + 1]) % bytes.size();
            bytes[offset] = char(data[i + 2]);
        }
    } else {
        bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    {
        QFile file(storePath());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // Taken after writing the input, so a refusal must leave every file exactly as the fuzzed
    // bytes left it.
    const auto before = filesIn(folder->path());
    try {
        ModelContainer container(folder->path(), recordTypes(TallowmereSchema()));
        container.mainContext().setAutosaveEnabled(false);
    } catch (const StoreError& error) {
        // Only a refused store is compared; a store that opens may change its files.
        if (filesIn(folder->path()) != before) {
            std::fprintf(stderr, "store fuzz: a refused store was changed (%s)\n",
                         error.message().toUtf8().constData());
            std::abort();
        }
    }
    clearFolder();
    return 0;
}

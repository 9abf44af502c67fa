// The long-line editor beside a plain editor through edits chosen by the fuzzer's bytes (EditSequence):
// after every step both hold the same lines, cursor and undo steps, and the long-line editor's text
// keeps its line ends as typed or pasted. The first byte picks the part length.
#include "../views/cards/EditSequence.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tallowmere;

// The same fontconfig caches that tests/sanitizers/leaks.supp names for the test run: Qt fills them
// as it looks up a font for the editors, and nothing can free them before the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics go first, and a QApplication destroyed after them
    // crashes.
    static QApplication* app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static EditSequence sequence;
    static const qsizetype partLengths[] = {8, 16, 40, LongTextEdit::partLength};
    sequence.reset(partLengths[data[0] % std::size(partLengths)]);
    std::size_t next = 1;
    const EditSequence::Choose choose = [&](int bound) {
        unsigned value = 0;
        for (int byte = 0; byte < 2 && next < size; ++byte) {
            value = value << 8 | data[next++];
        }
        return int(value % unsigned(bound));
    };
    while (next < size) {
        const QString failure = sequence.step(choose);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "long text edit fuzz: %s\n", failure.toUtf8().constData());
            std::abort();
        }
    }
    return 0;
}

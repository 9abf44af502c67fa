// Redaction of any answer completes, and no e-mail address, long digit run or phone number is left in
// the idea for its rule to find (markers are bracketed, so a replacement never forms a new match).
#include "services/AIPrivacyService.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tallowmere;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    AIProjectInput input;
    input.idea = text;
    input.customerContext = text;
    input.notes = text;
    const QString redacted = AIPrivacyService::sanitizedInput(input, {}).idea;
    const auto& rules = AIPrivacyService::rules();
    for (std::size_t index : {std::size_t(0), std::size_t(2), std::size_t(3)}) {
        if (rules[index].expression.match(redacted).hasMatch()) {
            std::fprintf(stderr, "redaction fuzz: %s left in\n  input: %s\n  output: %s\n",
                         rules[index].name.toUtf8().constData(), text.toUtf8().left(2000).constData(),
                         redacted.toUtf8().left(2000).constData());
            std::abort();
        }
    }
    AIPrivacyPreferences shareAll{true, true, false, true};
    (void)AIPrivacyService::sanitizedInput(input, shareAll);
    return 0;
}

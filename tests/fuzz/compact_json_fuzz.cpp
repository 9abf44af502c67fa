// Feeds arbitrary pasted text to the compact template JSON check. The first byte chooses how the rest
// becomes text: as UTF-8, or as raw UTF-16 code units (which can hold half a surrogate pair). The check
// must refuse text with half a pair as an encoding error and nothing else, refuse any other text that
// is not a record with a short message, and a record it reads must write and read back equal.
#include "services/library/TemplateLibraryImportExportService.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace tallowmere;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "compact_json: %s\n", what);
    std::abort();
}

bool hasHalfSurrogatePair(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    QString text;
    if (data[0] % 2 == 0) {
        text = QString::fromUtf8(bytes, length);
    } else {
        std::u16string units(std::size_t(length / 2), u'\0');
        std::memcpy(units.data(), bytes, units.size() * sizeof(char16_t));
        text = QString::fromUtf16(units.data(), qsizetype(units.size()));
    }
    const bool halfPair = hasHalfSurrogatePair(text);
    CompactTemplateRecord record;
    try {
        record = TemplateLibraryImportExportService::importCompactJSON(text);
    } catch (const TemplateLibraryImportError&) {
        if (!halfPair)
            fail("an encoding error for text without half a surrogate pair");
        return 0;
    } catch (const JsonDecodingError& error) {
        if (halfPair)
            fail("half a surrogate pair passed the encoding check");
        if (error.message().isEmpty() || error.message().size() > 320)
            fail("a refusal without a short message");
        return 0;
    }
    if (halfPair)
        fail("half a surrogate pair read as a record");
    const QString written = QString::fromUtf8(toJson(record).serialize(JsonStyle::pretty));
    if (!(TemplateLibraryImportExportService::importCompactJSON(written) == record))
        fail("a record read back different");
    return 0;
}

// Feeds arbitrary bytes to the content document reader: it must either read a whole document or
// refuse with a JsonDecodingError, and a document it reads must write and read back equal.
#include "models/library/DetailedCraftTemplateContent.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tallowmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    DetailedCraftTemplateContent content;
    try {
        content = decodeJson<DetailedCraftTemplateContent>(text);
    } catch (const JsonDecodingError&) {
        return 0;
    }
    const QByteArray written = encodeJson(content);
    if (!(decodeJson<DetailedCraftTemplateContent>(written) == content) ||
        encodeJson(decodeJson<DetailedCraftTemplateContent>(written)) != written)
        std::abort();
    return 0;
}

// The JSON reader takes any bytes: it either throws JsonError or gives a value that the writer
// writes back as text the reader reads as the same value, in both styles.
#include "core/Json.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using tallowmere::Json;
using tallowmere::JsonError;
using tallowmere::JsonStyle;

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "JSON fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    Json value;
    try {
        value = Json::parse(text);
    } catch (const JsonError&) {
        return 0;
    }
    for (const JsonStyle style : {JsonStyle::compact, JsonStyle::pretty}) {
        const QByteArray written = value.serialize(style);
        Json reread;
        try {
            reread = Json::parse(written);
        } catch (const JsonError&) {
            require(false, "the writer's text is refused by the reader");
        }
        require(reread == value, "a value changed on its way through the writer");
        require(reread.serialize(style) == written, "writing is not stable");
    }
    return 0;
}

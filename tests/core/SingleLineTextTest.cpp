#include "core/SingleLineText.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

const QString accents = QString(6, QChar(0x0301));
const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");

struct Case {
    const char* name;
    QString title;
    QString shown;
};

// A message repeats a title on one line and cut after 80 user-perceived characters, none split.
TEST(TitleInMessage, IsOneLineAndCutWithoutSplittingACharacter) {
    const Case cases[] = {
        {"a short title", "Oak sign", "Oak sign"},
        {"exactly 80", QString(80, u'a'), QString(80, u'a')},
        {"81 is cut", QString(81, u'a'), QString(80, u'a') + u'…'},
        {"a cluster at the cut stays whole", QString(79, u'a') + "e" + accents + "xyz",
         QString(79, u'a') + "e" + accents + u'…'},
        {"an emoji sequence at the cut stays whole", QString(79, u'a') + family + family,
         QString(79, u'a') + family + u'…'},
        {"10 million characters", QString(10'000'000, u'b'), QString(80, u'b') + u'…'},
        {"line breaks and controls", "Porch\nsign\r\x01" + QString(QChar(0x2028)), "Porch sign   "},
        {"bidirectional formatting", QStringLiteral("gift\u202Etxt.exe\u2066x\u2069"), "gift txt.exe x "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(titleInMessage(c.title), c.shown) << c.name;
    }
}

// Each embedding, override and isolate is written as a space like a control character; the marks that
// only hint a direction (LRM, RLM) and the joiners inside emoji are kept.
TEST(SingleLineText, WritesEveryDirectionalEmbeddingOverrideAndIsolateAsASpace) {
    for (char16_t code : {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069}) {
        EXPECT_EQ(singleLineText(QStringLiteral("a") + QChar(code) + QStringLiteral("b")), "a b")
            << int(code);
    }
    const QString kept = QStringLiteral("a\u200Eb\u200Fc") + family;
    EXPECT_EQ(singleLineText(kept), kept);
}

// A long file name is cut before its extension, which stays, so the message still says what kind of
// file was written; a name without an extension, or with a tail that is no extension, is cut as a title.
TEST(FileNameInMessage, KeepsTheExtensionOfALongName) {
    const Case cases[] = {
        {"a short name", "sign.svg", "sign.svg"},
        {"exactly 80", QString(76, u'a') + ".svg", QString(76, u'a') + ".svg"},
        {"81 is cut before the extension", QString(77, u'a') + ".svg", QString(76, u'a') + "….svg"},
        {"an already shortened title", "Long-title-" + QString(200, u'x') + "….json",
         "Long-title-" + QString(64, u'x') + "….json"},
        {"only the last extension stays", QString(100, u'a') + ".tar.gz", QString(77, u'a') + "….gz"},
        {"a cluster at the cut stays whole", QString(75, u'a') + "e" + accents + "xyz.svg",
         QString(75, u'a') + "e" + accents + "….svg"},
        {"no extension", QString(100, u'a'), QString(80, u'a') + u'…'},
        {"a tail of 17 characters is no extension", QString(70, u'a') + "." + QString(17, u'b'),
         QString(70, u'a') + "." + QString(9, u'b') + u'…'},
        {"a tail with a space is no extension", QString(70, u'a') + ". and more words here",
         QString(70, u'a') + ". and more" + u'…'},
        {"a line break in the name", "Porch\nsign" + QString(100, u'a') + ".png",
         "Porch sign" + QString(66, u'a') + "….png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileNameInMessage(c.title), c.shown) << c.name;
    }
}

} // namespace

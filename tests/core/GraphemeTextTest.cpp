#include "core/GraphemeText.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

const QString accents = QString(6, QChar(0x0301));
const QString skinTone = QString::fromUcs4(U"\U0001F3FB");
const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");

struct Case {
    QString text;
    qsizetype count;
    QString expected;
};

// The count is of user-perceived characters, whatever the window the text is scanned in: a cluster
// whose last code point straddles the edge of a scanning window is kept whole.
TEST(GraphemeTextTest, KeepsEveryClusterWhole) {
    const Case cases[] = {
        {"Wall sign", 4, "Wall"},
        {"Wall", 10, "Wall"},
        {"Wall", 0, ""},
        {"", 3, ""},
        {"e" + accents + skinTone + "x", 1, "e" + accents + skinTone},
        {family + family + "!", 2, family + family},
        {"ae" + QString(13, QChar(0x0301)) + skinTone + "x", 2, "ae" + QString(13, QChar(0x0301)) + skinTone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingGraphemes(c.text, c.count), c.expected) << c.text.toStdString() << " " << c.count;
    }
}

} // namespace

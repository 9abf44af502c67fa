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

const QString flag = QString::fromUcs4(U"\U0001F1E8\U0001F1E6");
const QString smile = QString::fromUcs4(U"\U0001F600");

// A cut by length never ends inside a surrogate pair or a cluster: it ends before the cluster that
// would not fit whole, however long the text after it.
TEST(GraphemeTextTest, CutsByLengthBetweenClusters) {
    const QString tail = QString(100, u'x');
    const Case cases[] = {
        {"Wall sign", 4, "Wall"},
        {"Wall", 4, "Wall"},
        {"Wall", 10, "Wall"},
        {"Wall", 0, ""},
        {"", 3, ""},
        {"ab" + smile + tail, 3, "ab"},
        {"ab" + smile + tail, 4, "ab" + smile},
        {"ab" + skinTone + tail, 3, "a"},
        {"a" + flag + flag + tail, 4, "a"},
        {"a" + flag + flag + tail, 5, "a" + flag},
        {"a" + flag + flag + tail, 7, "a" + flag},
        {"e" + accents + tail, 4, ""},
        {"ae" + accents + tail, 7, "a"},
        {"ae" + accents + tail, 8, "ae" + accents},
        {"a" + family + tail, 8, "a"},
        {"a" + family + tail, 9, "a" + family},
        {"line\r\n" + tail, 5, "line"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingGraphemesWithin(c.text, c.count), c.expected)
            << c.text.left(20).toStdString() << " " << c.count;
    }
}

} // namespace

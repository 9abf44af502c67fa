/*
 * Checks that Json keeps number literals as exact text and reads them as Decimal, both under the
 * default C numeric locale and under one that uses a decimal comma. It checks the indented
 * writer's sorted keys, spacing and escapes, and the compact form. It checks objects built with a
 * fixed key order, kind queries, and indexing a missing key. It also checks that malformed,
 * duplicated, invalid UTF-8 and over-deep input throws JsonError.
 */
#include "core/Json.h"

#include "core/CommaNumericLocale.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Kept as one function so the comma-locale test runs the very same checks. Numbers too long for a
// double keep their literal digits in numberText. 1.5e-3 reads as the Decimal 0.0015. Parsing
// either serialized style gives back an equal value.
void expectEveryNumberExactThroughARoundTrip() {
    QByteArray text =
        R"({"amount":12345678901234567890.123456789012345678,"big":123456789012345678901234567890,)"
        R"("count":-42,"ratio":1.5e-3})";
    Json value = Json::parse(text);
    EXPECT_EQ(value["amount"].numberText(), QStringLiteral("12345678901234567890.123456789012345678"));
    EXPECT_EQ(value["amount"].toDecimal(), Decimal::fromString("12345678901234567890.123456789012345678"));
    EXPECT_EQ(value["big"].numberText(), QStringLiteral("123456789012345678901234567890"));
    EXPECT_EQ(value["count"].toInt64(), -42);
    EXPECT_EQ(value["ratio"].toDecimal(), Decimal::fromString("0.0015"));
    EXPECT_EQ(Json::parse(value.serialize()), value);
    EXPECT_EQ(Json::parse(value.serialize(JsonStyle::compact)), value);
}

TEST(JsonTest, KeepsEveryNumberExactThroughARoundTrip) {
    expectEveryNumberExactThroughARoundTrip();
}

// With the C library's decimal point set to a comma, any number handling that went through C
// locale conversions would misread "1.5". The test is skipped where no such locale could be built.
TEST(JsonTest, ReadsNumbersWithAPointWhereTheCLibraryUsesAComma) {
    CommaNumericLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma could be built";
    expectEveryNumberExactThroughARoundTrip();
}

TEST(JsonTest, WritesSortedKeysWithTwoSpaceIndent) {
    Json value;
    value.set("zeta", Json(Decimal::fromString("4.50").value()));
    value.set("alpha", Json(Json::Array{Json(true), Json(), Json("line\n\"quoted\" \\ /é")}));
    value.set("empty", Json(Json::Object{}));
    value.set("list", Json(Json::Array{}));
    EXPECT_EQ(value.serialize(), QByteArray("{\n"
                                            "  \"alpha\" : [\n"
                                            "    true,\n"
                                            "    null,\n"
                                            "    \"line\\n\\\"quoted\\\" \\\\ /\xC3\xA9\"\n"
                                            "  ],\n"
                                            "  \"empty\" : {},\n"
                                            "  \"list\" : [],\n"
                                            "  \"zeta\" : 4.5\n"
                                            "}"));
    EXPECT_EQ(Json(QString(QChar(1))).serialize(), QByteArray("\"\\u0001\""));
}

// Setting a key that already exists keeps its place and takes the new value, while a new key goes
// at the end. The enclosing default object still sorts its keys.
TEST(JsonTest, WritesAnObjectInGivenOrderOnlyWhereAskedTo) {
    Json ordered = Json::objectInOrder({{"zeta", Json(1)}, {"alpha", Json(2)}});
    ordered.set("middle", Json(3));
    ordered.set("zeta", Json(4));
    Json nested;
    nested.set("b", ordered);
    nested.set("a", Json(true));
    EXPECT_EQ(nested.serialize(JsonStyle::compact), R"({"a":true,"b":{"zeta":4,"alpha":2,"middle":3}})");
    EXPECT_EQ(Json::objectInOrder({}).serialize(JsonStyle::compact), "{}");

    // Reading gives sorted keys again; the order of writing plays no part in equality.
    const Json read = Json::parse(ordered.serialize());
    EXPECT_EQ(read.serialize(JsonStyle::compact), R"({"alpha":2,"middle":3,"zeta":4})");
    EXPECT_EQ(read, ordered);
}

TEST(JsonTest, TellsKindsApart) {
    Json value = Json::parse(R"([1, "1", true, null, {}, []])");
    const Json::Array& items = value.toArray();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_TRUE(items[0].isNumber());
    EXPECT_TRUE(items[1].isString());
    EXPECT_FALSE(items[1].toDecimal().has_value());
    EXPECT_TRUE(items[2].isBool());
    EXPECT_TRUE(items[3].isNull());
    EXPECT_TRUE(items[4].isObject());
    EXPECT_TRUE(items[5].isArray());
    // Indexing an array by a key gives null rather than throwing.
    EXPECT_TRUE(value["missing"].isNull());
}

// The cases include a duplicate key, a trailing comma, single quotes, invalid and truncated UTF-8,
// and a leading zero. 100000 unclosed brackets and 600 balanced levels of nesting are both
// refused, so depth is limited below 600.
TEST(JsonTest, RefusesMalformedInputWithAClearError) {
    const QByteArray cases[] = {
        "",
        "{",
        R"({"a": 1)",
        R"({"a": 1} x)",
        R"({"a": 1, "a": 2})",
        "[1,]",
        "'text'",
        "\"\xff\xfe\"",
        "\"\xc3\"",
        "NaN",
        "01",
        QByteArray(100000, '['),
        QByteArray(600, '[') + QByteArray(600, ']'),
    };
    for (const QByteArray& text : cases)
        EXPECT_THROW(Json::parse(text), JsonError) << text.left(40).toStdString();
}

} // namespace

/*
 * Tests for the DesignTemplate record: how stored category, unit and tag text reads back with
 * fallbacks, how the initialiser and setters write that text and when updatedAt changes, and how
 * element lists pass through the designData JSON bytes. The `element` helper builds element DTOs
 * for round trips. The `storedList` helper builds raw JSON for stored lists that should decode or
 * be rejected. Each test builds its own record, so no state is shared between tests.
 */
#include "models/DesignTemplate.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Parses ISO text and converts it to UTC, so that expected times compare equal to timestamps the
// record stores.
QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// Each call gets a fresh random id. Only kind, name and width vary. The text holds a quote and a
// newline, so encoding has to escape both.
DesignElementDTO element(DesignElementKind kind, const char* name, const char* width) {
    return DesignElementDTO{QUuid::createUuid(),
                            kind,
                            QString::fromUtf8(name),
                            dec("72"),
                            dec("-10"),
                            dec(width),
                            dec("0"),
                            dec("15.5"),
                            true,
                            false,
                            QStringLiteral("Line \"one\"\nLine two"),
                            QStringLiteral("Helvetica Neue"),
                            QStringLiteral("#EEF4F2")};
}

// A stored element object with the given members replaced (or removed when the value is empty).
QByteArray storedList(const QList<std::pair<const char*, const char*>>& changes) {
    // Kept in a std::map, so keys are written in sorted order. The starting members form one
    // complete element that decodes. Values are raw JSON fragments, so string values carry their
    // own quotes.
    std::map<QString, QString> members = {
        {"id", "\"4F0E8A4C-2B0D-4D39-9C3A-36B5E8A7C001\""},
        {"kind", "\"rectangle\""},
        {"name", "\"Background\""},
        {"x", "72"},
        {"y", "0"},
        {"width", "1.25"},
        {"height", "720"},
        {"rotationDegrees", "-10"},
        {"isLocked", "false"},
        {"isHidden", "true"},
        {"text", "\"\""},
        {"fontName", "\"Helvetica Neue\""},
        {"fillColorHex", "\"#EEF4F2\""},
    };
    for (const auto& [key, value] : changes) {
        // An empty value deletes the key, which lets a case drop a member such as fontName. Any
        // other value replaces the fragment or adds it.
        if (QByteArray(value).isEmpty())
            members.erase(QString::fromLatin1(key));
        else
            members[QString::fromLatin1(key)] = QString::fromUtf8(value);
    }
    QStringList parts;
    for (const auto& [key, value] : members)
        parts << u'"' + key + QStringLiteral("\":") + value;
    // Wraps the single object in array brackets, giving text such as
    // [{"fillColorHex":"#EEF4F2",...,"y":0}] with no whitespace.
    return (QStringLiteral("[{") + parts.join(u',') + QStringLiteral("}]")).toUtf8();
}

// Reads match exactly and are case-sensitive. "Wedding welcome signs" differs only in case from
// the first raw value and still reads as custom. Empty text and "Feet" read as inches.
TEST(DesignTemplateRecord, CategoryUnitAndTagReadsFallBack) {
    DesignTemplate record;
    const std::vector<std::pair<const char*, TemplateCategory>> categories = {
        {"custom", TemplateCategory::custom},
        {"Wedding welcome signs", TemplateCategory::custom},
        {"QR-Code Counter Signs", TemplateCategory::qrCodeCounterSigns},
        {"T-Shirt Designs", TemplateCategory::tshirtDesigns},
    };
    for (const auto& [text, expected] : categories) {
        record.categoryRawValue = QString::fromUtf8(text);
        EXPECT_EQ(record.category(), expected) << text;
    }
    const std::vector<std::pair<const char*, MeasurementUnit>> units = {
        {"inches", MeasurementUnit::inches},
        {"", MeasurementUnit::inches},
        {"Feet", MeasurementUnit::inches},
        {"Centimeters", MeasurementUnit::centimeters},
    };
    for (const auto& [text, expected] : units) {
        record.measurementUnitRawValue = QString::fromUtf8(text);
        EXPECT_EQ(record.measurementUnit(), expected) << text;
    }
    // Tags are split on commas and each part is trimmed, including a trailing newline. Empty parts
    // are dropped, but duplicates are kept, so "a,a, b\n" gives a, a, b.
    const std::vector<std::pair<const char*, QStringList>> tags = {
        {" designer, ,phase-3,, ", {"designer", "phase-3"}},
        {"", {}},
        {"a,a, b\n", {"a", "a", "b"}},
    };
    for (const auto& [text, expected] : tags) {
        record.tagsRawValue = QString::fromUtf8(text);
        EXPECT_EQ(record.tags(), expected) << text;
    }
    // Sixteen categories, listed in order with "Wedding Welcome Signs" first.
    EXPECT_EQ(allCases<TemplateCategory>().size(), 16u);
    EXPECT_EQ(rawValue(allCases<TemplateCategory>().front()), QStringLiteral("Wedding Welcome Signs"));
}

// The initialiser joins tags with commas as given, so " a " keeps its spaces. It stores an empty
// element list as "[]".
TEST(DesignTemplateRecord, InitialiserKeepsTagsAsGivenAndSettersLeaveUpdatedAtAlone) {
    const QDateTime created = utc("2025-03-01T10:00:00.000Z");
    DesignTemplate record(QUuid::createUuid(), QStringLiteral("Sign"), TemplateCategory::pantryLabels,
                          {QStringLiteral(" a "), QStringLiteral("b")}, true, false, dec("12"), dec("8.5"),
                          MeasurementUnit::centimeters, {}, created, created);
    EXPECT_EQ(record.tagsRawValue, QStringLiteral(" a ,b"));
    EXPECT_EQ(record.categoryRawValue, QStringLiteral("Pantry Labels"));
    EXPECT_EQ(record.measurementUnitRawValue, QStringLiteral("Centimeters"));
    EXPECT_EQ(record.designData, QByteArray("[]"));

    // setTags, unlike the initialiser, trims the tags and drops the empty one, giving "a,b". None
    // of these three setters touches updatedAt.
    record.setTags({QStringLiteral(" a "), QString(), QStringLiteral("b")});
    record.setCategory(TemplateCategory::custom);
    record.setMeasurementUnit(MeasurementUnit::millimeters);
    EXPECT_EQ(record.tagsRawValue, QStringLiteral("a,b"));
    EXPECT_EQ(record.categoryRawValue, QStringLiteral("Custom"));
    EXPECT_EQ(record.measurementUnitRawValue, QStringLiteral("Millimeters"));
    EXPECT_EQ(record.updatedAt, created);

    const QDateTime later = utc("2025-03-02T11:00:00.000Z");
    // setDesignElements takes the change time explicitly and stamps updatedAt with it, even for an
    // empty list.
    record.setDesignElements({}, later);
    EXPECT_EQ(record.designData, QByteArray("[]"));
    EXPECT_EQ(record.updatedAt, later);
    EXPECT_TRUE(record.designElements().empty());
}

// Decimals must survive exactly, including one with 38 significant digits, and element order must
// be kept.
TEST(DesignTemplateRecord, ElementsRoundTripInOrderWithExactDecimals) {
    const std::vector<DesignElementDTO> elements = {
        element(DesignElementKind::uploadedArtwork, "Art & \"logo\"", "1.25"),
        element(DesignElementKind::line, "", "12345678901234567890.123456789012345678"),
        element(DesignElementKind::text, "Café 🎉", "0"),
    };
    DesignTemplate record;
    record.setDesignElements(elements, utc("2025-03-02T11:00:00.000Z"));
    EXPECT_EQ(record.designElements(), elements);
    // The JSON is compact on one line, so the newline inside each element's text has to be
    // escaped.
    EXPECT_FALSE(record.designData.contains('\n'));
    EXPECT_TRUE(
        record.designData.contains(elements[0].id.toString(QUuid::WithoutBraces).toUpper().toLatin1()));
    // Decimals are written as bare JSON numbers, not strings.
    EXPECT_TRUE(record.designData.contains("\"width\":1.25"));
}

// Decoding accepts extra keys and lower-case ids. It rejects a missing member, an unknown kind, a
// value of the wrong JSON type, a braced or malformed id, and null.
TEST(DesignTemplateRecord, StoredListsThatDoNotDecodeReadAsEmpty) {
    struct Case {
        const char* name;
        QByteArray data;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {"complete object", storedList({}), 1},
        {"extra key", storedList({{"opacity", "0.5"}}), 1},
        {"lower-case id", storedList({{"id", "\"4f0e8a4c-2b0d-4d39-9c3a-36b5e8a7c001\""}}), 1},
        {"kind uploadedArtwork", storedList({{"kind", "\"uploadedArtwork\""}}), 1},
        {"missing fontName", storedList({{"fontName", ""}}), 0},
        {"kind image", storedList({{"kind", "\"image\""}}), 0},
        {"x as string", storedList({{"x", "\"72\""}}), 0},
        {"flag as number", storedList({{"isLocked", "0"}}), 0},
        {"id in braces", storedList({{"id", "\"{4F0E8A4C-2B0D-4D39-9C3A-36B5E8A7C001}\""}}), 0},
        {"id not a uuid", storedList({{"id", "\"4F0E8A4C\""}}), 0},
        {"name null", storedList({{"name", "null"}}), 0},
        {"empty bytes", QByteArray(), 0},
        {"not JSON", QByteArray("[{"), 0},
        {"object instead of array", QByteArray("{}"), 0},
        {"empty array", QByteArray("[]"), 0},
    };
    for (const Case& c : cases) {
        DesignTemplate record;
        record.designData = c.data;
        EXPECT_EQ(record.designElements().size(), c.expected) << c.name;
        // Reading never rewrites the stored bytes, even when they fail to decode.
        EXPECT_EQ(record.designData, c.data) << c.name;
    }
    // One bad element rejects the list as a whole.
    QByteArray two = storedList({});
    // Chopping the closing bracket and appending a comma plus the second list without its opening
    // bracket gives [{...},{...}], where the second object has kind "image".
    two.chop(1);
    two += ',' + storedList({{"kind", "\"image\""}}).mid(1);
    DesignTemplate record;
    record.designData = two;
    EXPECT_TRUE(record.designElements().empty());
}

} // namespace

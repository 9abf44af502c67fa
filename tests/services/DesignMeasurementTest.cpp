/*
 * Tests measurement units and DesignSize: the units' raw names and picker order, exact conversion
 * to inches, the SVG viewBox at 72 user units per inch, equality by value and unit, and a JSON
 * form that keeps exact decimals and rejects incomplete or mistyped objects.
 */
#include "services/DesignMeasurement.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

TEST(DesignMeasurementTest, UnitsHaveTheirRawValuesInPickerOrder) {
    EXPECT_EQ(allCases<MeasurementUnit>(), (std::vector{MeasurementUnit::inches, MeasurementUnit::millimeters,
                                                        MeasurementUnit::centimeters}));
    EXPECT_EQ(rawValue(MeasurementUnit::millimeters), "Millimeters");
    EXPECT_EQ(parseRawValue<MeasurementUnit>("Centimeters"), MeasurementUnit::centimeters);
    // Parsing is case-sensitive, and an empty name is rejected.
    EXPECT_EQ(parseRawValue<MeasurementUnit>("inches"), std::nullopt);
    EXPECT_EQ(parseRawValue<MeasurementUnit>(""), std::nullopt);
}

TEST(DesignMeasurementTest, ConvertsToInchesExactlyAndWritesTheViewBox) {
    struct SizeCase {
        DesignSize size;
        const char* widthInches;
        const char* viewBox;
    };
    // Worked values: 254 mm is 10 inches, so 720 units; 10 cm is 3.937… inches, so 283.46… units,
    // written with four decimals; 1 mm gives 2.8346 and 10 mm gives 28.3465 after rounding; zero
    // and negative sizes are converted without checks.
    const SizeCase cases[] = {
        {{12, 8, MeasurementUnit::inches}, "12", "0 0 864 576"},
        {{254, 127, MeasurementUnit::millimeters}, "10", "0 0 720 360"},
        {{10, 10, MeasurementUnit::centimeters},
         "3.937007874015748031496062992125984252",
         "0 0 283.4646 283.4646"},
        {{10, 1, MeasurementUnit::millimeters},
         "0.3937007874015748031496062992125984252",
         "0 0 28.3465 2.8346"},
        {{0, 0, MeasurementUnit::centimeters}, "0", "0 0 0 0"},
        {{-2, dec("1.5"), MeasurementUnit::inches}, "-2", "0 0 -144 108"},
        {{24, 24, MeasurementUnit::inches}, "24", "0 0 1728 1728"},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(c.size.widthInches(), dec(c.widthInches)) << c.viewBox;
        EXPECT_EQ(c.size.viewBox().attributeValue(), c.viewBox);
    }
    // The viewBox keeps full precision; only its attribute text is rounded to four places.
    const SVGViewBox box = DesignSize{10, 10, MeasurementUnit::millimeters}.viewBox();
    EXPECT_EQ(box.minX, 0);
    EXPECT_EQ(box.minY, 0);
    EXPECT_EQ(box.width, dec("28.346456692913385826771653543307086614"));
}

TEST(DesignMeasurementTest, SizesCompareByValueAndUnit) {
    // Equal decimals compare equal whatever their written form; a size in another unit is not
    // equal even when it describes the same length.
    EXPECT_EQ((DesignSize{3, 2, MeasurementUnit::inches}),
              (DesignSize{dec("3.00"), dec("2.0"), MeasurementUnit::inches}));
    EXPECT_NE((DesignSize{12, 12, MeasurementUnit::inches}),
              (DesignSize{dec("304.8"), dec("304.8"), MeasurementUnit::millimeters}));
}

TEST(DesignMeasurementTest, JsonKeepsExactNumbersAndRefusesIncompleteSizes) {
    const DesignSize size{dec("304.80"), dec("0.1234567890123456789"), MeasurementUnit::millimeters};
    const Json json = size.toJson();
    // Compact output sorts keys, drops the trailing zero of 304.80 and writes the long fraction
    // without loss.
    EXPECT_EQ(json.serialize(JsonStyle::compact),
              QByteArray(R"({"height":0.1234567890123456789,"unit":"Millimeters","width":304.8})"));
    EXPECT_EQ(DesignSize::fromJson(Json::parse(json.serialize())), size);

    // Each is refused: a missing width, height or unit, a lower-case unit, a width given as a
    // string, a null height, and an array instead of an object.
    const char* refused[] = {
        R"({"height":8,"unit":"Inches"})",
        R"({"width":12,"unit":"Inches"})",
        R"({"width":12,"height":8})",
        R"({"width":12,"height":8,"unit":"inches"})",
        R"({"width":"12","height":8,"unit":"Inches"})",
        R"({"width":12,"height":null,"unit":"Inches"})",
        R"([12,8,"Inches"])",
    };
    for (const char* text : refused)
        EXPECT_EQ(DesignSize::fromJson(Json::parse(text)), std::nullopt) << text;
}

} // namespace

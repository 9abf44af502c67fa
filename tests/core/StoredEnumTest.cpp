/*
 * Checks StoredEnum over a sample enum whose cases each carry one text. A field keeps any text it
 * is given, and value() names a case only on an exact text match. Equality goes by text alone,
 * however the field was made. A second test makes fields on four threads at once and, after
 * joining, checks that each kept its own text and named no case.
 */
#include "core/StoredEnum.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tallowmere {
enum class SampleFinish { matte, gloss, satin };
template <>
inline constexpr EnumCase<SampleFinish> enumCases<SampleFinish>[] = {
    {SampleFinish::matte, "Matte"},
    {SampleFinish::gloss, "Gloss"},
    {SampleFinish::satin, "Satin"},
};
} // namespace tallowmere

using namespace tallowmere;

TEST(StoredEnumTest, KeepsEveryTextAndKnowsTheCaseItNames) {
    using Finish = StoredEnum<SampleFinish>;
    struct Case {
        Finish field;
        QString text;
        std::optional<SampleFinish> value;
    };
    // A default field and one from an empty QString are both empty with no case. "gloss" differs
    // from "Gloss" in case, so it names none. An unknown text such as "Retired finish" is still
    // kept as it is.
    const std::vector<Case> cases = {
        {Finish(), QString(), std::nullopt},
        {Finish(QString()), QString(), std::nullopt},
        {Finish(SampleFinish::matte), QStringLiteral("Matte"), SampleFinish::matte},
        {Finish(SampleFinish::satin), QStringLiteral("Satin"), SampleFinish::satin},
        {Finish("Gloss"), QStringLiteral("Gloss"), SampleFinish::gloss},
        {Finish(QStringLiteral("gloss")), QStringLiteral("gloss"), std::nullopt},
        {Finish(QStringLiteral("Retired finish")), QStringLiteral("Retired finish"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.field.text(), c.text);
        EXPECT_EQ(QString(c.field), c.text);
        EXPECT_EQ(c.field.isEmpty(), c.text.isEmpty());
        EXPECT_EQ(c.field.value(), c.value);
        EXPECT_EQ(c.field.valueOr(SampleFinish::satin), c.value.value_or(SampleFinish::satin));
        // Equal exactly when the texts are equal, however each was made.
        for (const Case& other : cases)
            EXPECT_EQ(c.field == other.field, c.text == other.text) << other.text.toStdString();
        // A field also compares equal to its bare text and to a field rebuilt from that text.
        EXPECT_TRUE(c.field == c.text);
        EXPECT_TRUE(c.field == Finish(c.text));
    }
    EXPECT_TRUE(Finish(SampleFinish::gloss) == "Gloss");
    EXPECT_FALSE(Finish(SampleFinish::gloss) == "Matte");
}

// Loading reads tables on several threads; texts that name no case may be met on each of them.
TEST(StoredEnumTest, TextsMetOnSeveralThreadsAtOnceStayApart) {
    using Finish = StoredEnum<SampleFinish>;
    constexpr int threadCount = 4;
    constexpr int textCount = 300;
    // One vector per thread, each written only by its own thread, so the vectors need no lock. The
    // main thread reads them only after every join.
    std::vector<std::vector<Finish>> made(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, &made] {
            for (int i = 0; i < textCount; ++i) {
                // Half the texts are met on every thread, half on this one only.
                const QString text = i % 2 == 0 ? QStringLiteral("Shared %1").arg(i)
                                                : QStringLiteral("Thread %1 text %2").arg(t).arg(i);
                made[std::size_t(t)].push_back(Finish(text));
                EXPECT_EQ(made[std::size_t(t)].back().text(), text);
                // A named case keeps its text while other threads are making fields from unknown
                // texts.
                EXPECT_EQ(Finish(SampleFinish::gloss).text(), QStringLiteral("Gloss"));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // After the joins, no field names a case. Shared texts equal thread 0's copy, and thread-only
    // texts are still exactly what that thread wrote.
    for (int t = 0; t < threadCount; ++t) {
        for (int i = 0; i < textCount; ++i) {
            const Finish& field = made[std::size_t(t)][std::size_t(i)];
            EXPECT_FALSE(field.value());
            if (i % 2 == 0)
                EXPECT_TRUE(field == made[0][std::size_t(i)]);
            else
                EXPECT_EQ(field.text(), QStringLiteral("Thread %1 text %2").arg(t).arg(i));
        }
    }
}

/*
 * Checks SearchableList, which lists the records its optional filter keeps and whose texts contain
 * the search text, ignoring letter case, in its sort's order. The fixture's text function counts
 * its calls, showing the texts are gathered when records or sort change, not per keystroke. The
 * selection is kept by id apart from the listing: firstSelected prefers a listed selected record,
 * and shown falls back to the first listed. Hidden selections stay selected, while removed records
 * keep their id but act on nothing.
 */
#include "viewmodels/SearchableList.h"

#include "core/LocalizedSort.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace tallowmere {
namespace {

struct Item {
    QString name;
    QString note;
    bool archived = false;
    QUuid id = QUuid::createUuid();
};

// items is never resized, so the pointers handed to the list and returned by named stay valid.
struct SearchableListTest : ::testing::Test {
    std::deque<Item> items{
        {"pear", "green"}, {"Apple", "red"}, {"fig", "Purple", true}, {"banana", "yellow"}};
    int textsAsked = 0;
    // Counts each call so a test can tell when the list asks for the texts; the name and the note
    // are both searched.
    SearchableList<Item> list{[this](const Item& item) {
        ++textsAsked;
        return QStringList{item.name, item.note};
    }};

    std::vector<Item*> all() {
        std::vector<Item*> records;
        for (Item& item : items) {
            records.push_back(&item);
        }
        return records;
    }
    QStringList listedNames() const {
        QStringList names;
        for (const Item* item : list.listed()) {
            names << item->name;
        }
        return names;
    }
    Item* named(const QString& name) {
        for (Item& item : items) {
            if (item.name == name) {
                return &item;
            }
        }
        return nullptr;
    }
};

TEST_F(SearchableListTest, SortsOnceAndAKeystrokeOnlyPicksFromTheSortedRecords) {
    list.setRecords(all());
    EXPECT_EQ(listedNames(), QStringList({"pear", "Apple", "fig", "banana"}))
        << "no sort keeps the order given";
    list.setSort([](std::vector<Item*>& records) {
        stableSortByLocalizedText(records, [](const Item& item) { return item.name; });
    });
    EXPECT_EQ(listedNames(), QStringList({"Apple", "banana", "fig", "pear"}));

    // Reset after the sort, so that only the searches below are counted.
    textsAsked = 0;
    const struct {
        const char* search;
        QStringList listed;
    } cases[] = {
        {"P", {"Apple", "fig", "pear"}}, // letter case ignored, in the name or the note
        {"an", {"banana"}},
        {" ", {}}, // used as typed
        {"", {"Apple", "banana", "fig", "pear"}},
    };
    for (const auto& c : cases) {
        list.setSearchText(QString::fromUtf8(c.search));
        EXPECT_EQ(listedNames(), c.listed) << c.search;
    }
    EXPECT_EQ(textsAsked, 0) << "the searched texts are prepared when the records or the sort change";
}

TEST_F(SearchableListTest, AFilterPicksBesideTheSearch) {
    list.setRecords(all());
    list.setFilter([](const Item& item) { return !item.archived; });
    // fig matches "p" through its note Purple but is archived, so it shows only once the filter is
    // cleared.
    list.setSearchText("p");
    EXPECT_EQ(listedNames(), QStringList({"pear", "Apple"}));
    list.setFilter({});
    EXPECT_EQ(listedNames(), QStringList({"pear", "Apple", "fig"}));
}

TEST_F(SearchableListTest, TheSelectionOutlivesASearchAndTheFirstSelectedRowActs) {
    list.setRecords(all());
    EXPECT_EQ(list.firstSelected(), nullptr);
    EXPECT_EQ(list.shown(), named("pear")) << "without a selection the first listed record is shown";

    list.setSelectedIDs({named("banana")->id, named("Apple")->id});
    EXPECT_EQ(list.firstSelected(), named("Apple")) << "the first selected one in list order";
    // Only banana is listed, so it wins over Apple, which is earlier in list order but hidden.
    list.setSearchText("yellow");
    EXPECT_EQ(list.firstSelected(), named("banana"));
    list.setSearchText("green");
    EXPECT_EQ(list.firstSelected(), named("Apple")) << "a hidden selection stays and still acts";
    EXPECT_EQ(list.shown(), named("Apple"));
    EXPECT_EQ(list.selectedIDs().size(), 2);

    list.selectOnly(named("fig")->id);
    EXPECT_EQ(list.selectedID(), named("fig")->id);
    list.selectOnly(std::nullopt);
    EXPECT_EQ(list.selectedID(), std::nullopt);
    EXPECT_EQ(list.shown(), named("pear"));
    // shown falls back to the first listed record, so with nothing listed it is null.
    list.setSearchText("nothing like it");
    EXPECT_EQ(list.shown(), nullptr);

    list.select(QUuid::createUuid());
    EXPECT_EQ(list.firstSelected(), nullptr) << "an id of no record selects nothing";
}

// Whatever hides a selected record leaves it selected: it is still the one acted on and shown, and it is
// selected when it is listed again. A record that is gone acts on nothing, its id kept.
TEST_F(SearchableListTest, ASelectedRecordThatIsNoLongerListedStaysSelected) {
    const QStringList givenOrder{"pear", "Apple", "fig", "banana"};
    // Orders items by their place in the fixture's starting order, so Apple's position is the same
    // in every case.
    const auto given = [givenOrder](const Item& a, const Item& b) {
        return givenOrder.indexOf(a.name) < givenOrder.indexOf(b.name);
    };
    const auto notArchived = [](const Item& item) { return !item.archived; };
    Item* apple = named("Apple");
    const struct {
        const char* how;
        std::function<void()> hide;
        std::function<void()> listAgain;
        bool stillThere;
    } cases[] = {
        {"the search", [&] { list.setSearchText("yellow"); }, [&] { list.setSearchText(QString()); }, true},
        {"the filter",
         [&] {
             apple->archived = true;
             list.setFilter(notArchived);
         },
         [&] { list.setFilter({}); }, true},
        {"a change the filter hides",
         [&] {
             list.setFilter(notArchived);
             apple->archived = true;
             // The filter is already set when Apple is archived, so only replacing it makes the
             // filter hide it.
             list.replace({apple}, {});
         },
         [&] {
             apple->archived = false;
             list.replace({apple}, {});
         },
         true},
        {"the records", [&] { list.replace({}, {apple}); }, [&] { list.replace({apple}, {}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from the same state: nothing archived, no filter or search, the given
        // order and Apple alone selected.
        apple->archived = false;
        list.setFilter({});
        list.setSearchText(QString());
        list.setRecordOrder(given);
        list.setSort({}, given);
        list.setRecords(all());
        const QSet<QUuid> selected{apple->id};
        list.setSelectedIDs(selected);
        ASSERT_EQ(list.firstSelected(), apple);

        c.hide();
        EXPECT_FALSE(listedNames().contains("Apple"));
        EXPECT_EQ(list.selectedIDs(), selected);
        EXPECT_EQ(list.firstSelected(), c.stillThere ? apple : nullptr);
        // With Apple gone nothing selected acts, so the shown record falls back to the first
        // listed.
        EXPECT_EQ(list.shown(), c.stillThere ? apple : list.listed().front());

        c.listAgain();
        EXPECT_TRUE(listedNames().contains("Apple"));
        EXPECT_EQ(list.selectedIDs(), selected);
        EXPECT_EQ(list.firstSelected(), apple);
    }
}

} // namespace
} // namespace tallowmere

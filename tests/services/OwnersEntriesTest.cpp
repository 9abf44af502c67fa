/*
 * Tests whether a store holds anything entered by the owner. Each row runs an action on a fresh
 * temporary store and expects `OwnersEntries::anyIn` to report it or not. Seeding the template
 * library and looking at a master do not count. Marking a favorite, making a detailed template,
 * rewriting a sample's content and adding a customer do count.
 */
#include "services/OwnersEntries.h"

#include "services/library/TemplateLibraryBrowserActions.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace tallowmere {
namespace {

// Seeds the library, then returns the master at a 1-based position in the order the store fetches
// them.
TemplateMasterRecord& seededMaster(ModelContext& context, int number) {
    TemplateLibraryBrowserActions::seedLibrary(context);
    return *context.fetch<TemplateMasterRecord>()[std::size_t(number - 1)];
}

// The template library the application seeds by itself is no entry of the owner's while it stays as
// seeded, apart from its ids (its contents' entry ids too) and the moments it carries; anything the owner
// makes or changes is.
TEST(OwnersEntriesTest, TheSeededLibraryCountsOnlyOnceTheOwnerChangesIt) {
    // Each row pairs an action with whether it should count as the owner's entry.
    const struct {
        const char* name;
        std::function<void(ModelContext&)> act;
        bool entered;
    } cases[] = {
        {"nothing", [](ModelContext&) {}, false},
        {"the library seeded, a master looked at",
         [](ModelContext& context) {
             TemplateLibraryBrowserActions::markViewed(context, seededMaster(context, 1), systemClock());
         },
         false},
        {"a master made a favorite",
         [](ModelContext& context) {
             TemplateLibraryBrowserActions::toggleFavorite(context, seededMaster(context, 7), systemClock());
         },
         true},
        {"a detailed template made from a master",
         [](ModelContext& context) {
             TemplateLibraryBrowserActions::createDetailedTemplate(context, seededMaster(context, 2));
         },
         true},
        {"a sample's overview rewritten",
         [](ModelContext& context) {
             // Called only to seed the library, so that the store holds a sample template to
             // change.
             seededMaster(context, 1);
             CraftTemplate* sample = context.fetch<CraftTemplate>().front();
             context.modify(sample, [](CraftTemplate& changed) {
                 DetailedCraftTemplateContent content = changed.content();
                 content.overview += QStringLiteral(" Made in our own colours.");
                 changed.setContent(content, QDateTime::currentDateTimeUtc());
             });
         },
         true},
        {"a customer",
         [](ModelContext& context) {
             context.insert(Customer(QUuid::createUuid(), QStringLiteral("Ann"), {}, {}, {}, {}, {},
                                     PreferredContactMethod::email, CustomerType::individual, {},
                                     QDateTime::currentDateTimeUtc()));
         },
         true},
    };
    // A new store per row keeps each action's records apart.
    for (const auto& each : cases) {
        testing::TemporaryStore store;
        each.act(store.context());
        EXPECT_EQ(OwnersEntries::anyIn(store.context()), each.entered) << each.name;
    }
}

} // namespace
} // namespace tallowmere

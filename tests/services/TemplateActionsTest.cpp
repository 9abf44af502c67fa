/*
 * Tests TemplateActions against a temporary store. Each test starts with one stored template named
 * Sign and passes a fixed clock, so timestamps can be compared exactly. The cases cover toggling
 * favourite and archive, saving the editor form as a new record or onto an existing one, saving a
 * designer layout as a template, and deleting. They check the status text returned and that the
 * context holds no unsaved changes afterwards.
 */
#include "services/TemplateActions.h"

#include "services/DesignMeasurement.h"
#include "store/StoreTestSupport.h"
#include "viewmodels/designer/DesignerElements.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using testing::TemporaryStore;
using testing::utc;

// The two fixed times differ, so a test can tell the creation stamp apart from the update stamp.
const QDateTime created = utc("2026-03-01T10:00:00.000Z");
const QDateTime now = utc("2026-03-05T09:00:00.000Z");

struct TemplateActionsTest : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
    // The fixture template starts with both of its flags false, as the first test shows, and with
    // both stamps set to created.
    DesignTemplate* sign = context.insert(DesignTemplate(QUuid::createUuid(), QStringLiteral("Sign"),
                                                         TemplateCategory::custom, {}, false, false, 12, 12,
                                                         MeasurementUnit::inches, {}, created, created));
};

TEST_F(TemplateActionsTest, FavoriteAndArchiveFlipTheirFlagStampTheTimeAndSave) {
    TemplateActions::toggleFavorite(context, *sign, fixedClock(now));
    EXPECT_TRUE(sign->isFavorite);
    EXPECT_EQ(sign->updatedAt, now);
    // Each toggle saves at once, so nothing is left pending in the context.
    EXPECT_FALSE(context.hasUnsavedChanges());
    TemplateActions::toggleFavorite(context, *sign, fixedClock(now.addDays(1)));
    EXPECT_FALSE(sign->isFavorite);
    EXPECT_EQ(sign->updatedAt, now.addDays(1));

    EXPECT_EQ(TemplateActions::toggleArchive(context, *sign, fixedClock(now)),
              QStringLiteral("Archived Sign."));
    EXPECT_TRUE(sign->isArchived);
    EXPECT_EQ(sign->updatedAt, now);
    EXPECT_FALSE(context.hasUnsavedChanges());
    // A second archive toggle restores the template and reports Restored; the favourite flag,
    // already cleared above, stays false.
    EXPECT_EQ(TemplateActions::toggleArchive(context, *sign, fixedClock(now)),
              QStringLiteral("Restored Sign."));
    EXPECT_FALSE(sign->isArchived);
    EXPECT_FALSE(sign->isFavorite);
}

TEST_F(TemplateActionsTest, TheEditorSaveRefusesOrWritesTheForm) {
    DesignTemplateForm form;
    // A name of only spaces counts as blank; the refusal inserts nothing, so the count stays at
    // the fixture's one template.
    form.name = QStringLiteral("  ");
    const SaveOutcome<DesignTemplate> refused =
        TemplateActions::save(context, nullptr, form, fixedClock(now));
    EXPECT_FALSE(refused.succeeded());
    EXPECT_EQ(refused.refusal, QStringLiteral("Enter a template name."));
    EXPECT_EQ(context.count<DesignTemplate>(), 1u);

    form.name = QStringLiteral("Mug Wrap");
    const SaveOutcome<DesignTemplate> inserted =
        TemplateActions::save(context, nullptr, form, fixedClock(now));
    ASSERT_TRUE(inserted.succeeded());
    EXPECT_EQ(inserted.record->name, QStringLiteral("Mug Wrap"));
    EXPECT_EQ(inserted.record->createdAt, now);
    EXPECT_EQ(context.count<DesignTemplate>(), 2u);

    form.name = QStringLiteral("Porch Sign");
    // Editing returns the same record pointer, keeps the original creation stamp and moves only
    // updatedAt.
    const SaveOutcome<DesignTemplate> edited = TemplateActions::save(context, sign, form, fixedClock(now));
    EXPECT_EQ(edited.record, sign);
    EXPECT_EQ(sign->name, QStringLiteral("Porch Sign"));
    EXPECT_EQ(sign->createdAt, created);
    EXPECT_EQ(sign->updatedAt, now);
    EXPECT_EQ(context.count<DesignTemplate>(), 2u);
    EXPECT_FALSE(context.hasUnsavedChanges());
}

TEST_F(TemplateActionsTest, SaveDesignStoresEveryElementUnderTheNameAsTyped) {
    DesignElementDTO hidden = newDesignElement(DesignElementKind::text, DesignSize{12, 12}.viewBox());
    hidden.isHidden = true;
    // A name padded with spaces and a zero width show that saveDesign stores the values as given,
    // and the hidden element shows that hidden elements are stored too.
    const TemplateDesign design{
        QStringLiteral(" Gift Tag "),
        0,
        12,
        MeasurementUnit::inches,
        {newDesignElement(DesignElementKind::rectangle, DesignSize{12, 12}.viewBox()), hidden}};

    const SaveOutcome<DesignTemplate> saved = TemplateActions::saveDesign(context, design, fixedClock(now));
    ASSERT_TRUE(saved.succeeded());
    const DesignTemplate* record = saved.record;
    EXPECT_EQ(record->name, " Gift Tag ");
    // This designer save is filed under the Custom category with the designer and phase-3 tags.
    EXPECT_EQ(record->categoryRawValue, "Custom");
    EXPECT_EQ(record->tagsRawValue, "designer,phase-3");
    EXPECT_EQ(record->finishedWidth, 0);
    EXPECT_EQ(record->finishedHeight, 12);
    EXPECT_EQ(record->measurementUnitRawValue, "Inches");
    EXPECT_EQ(record->designElements(), design.elements);
    EXPECT_EQ(record->createdAt, now);
    EXPECT_EQ(record->updatedAt, now);
    EXPECT_FALSE(record->isFavorite || record->isArchived);

    TemplateDesign untitled = design;
    // Only a blank name is replaced, by Untitled Design, and each save inserts a new record with
    // its own id, so the count reaches three.
    untitled.name = QStringLiteral("   ");
    const SaveOutcome<DesignTemplate> second =
        TemplateActions::saveDesign(context, untitled, fixedClock(now));
    EXPECT_EQ(second.record->name, "Untitled Design");
    EXPECT_NE(second.record->id, record->id);
    EXPECT_EQ(context.count<DesignTemplate>(), 3u);
}

TEST_F(TemplateActionsTest, RemovingSaysWhatWasDeleted) {
    // Deleting the fixture's only template leaves the count at zero.
    EXPECT_EQ(TemplateActions::remove(context, *sign), QStringLiteral("Deleted Sign."));
    EXPECT_EQ(context.count<DesignTemplate>(), 0u);
}

} // namespace
} // namespace tallowmere

/*
 * Checks that Unicode embedding, override and isolate characters typed into a title are stripped
 * on every path that stores or shows it. The paths are the status lines for archiving a template
 * and deleting a material, a proposed export file name, template names from the editor and from
 * the designer, and idea titles on creation and on edit. Each path is a Use whose function sends
 * the typed text through the real action and returns what comes back. The test feeds every Use the
 * same word with each of the nine formatting characters placed in the middle.
 */
#include "services/DesignTemplateForm.h"
#include "services/IdeaActions.h"
#include "services/InventoryActions.h"
#include "services/ProofProductionService.h"
#include "services/TemplateActions.h"

#include "models/AIProjectModels.h"
#include "models/InventoryMaterial.h"
#include "store/StoreTestSupport.h"
#include "viewmodels/templates/TemplatesScreenModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tallowmere {
namespace {

using testing::TemporaryStore;

// A fixed time keeps the stamps on every stored record the same across runs.
const QDateTime now(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc());

// The two ranges are the embeddings and overrides U+202A to U+202E and the isolates U+2066 to
// U+2069, the same nine code points the test loops over.
bool isDirectionalFormatting(QChar c) {
    return (c >= QChar(0x202A) && c <= QChar(0x202E)) || (c >= QChar(0x2066) && c <= QChar(0x2069));
}

// Pairs a label for failure messages with a function that takes a typed title through one path and
// returns the text that path produces.
struct Use {
    const char* name;
    std::function<QString(const QString& typed)> shown;
};

// A title typed or pasted with an embedding, override or isolate in it ("invoice" + U+202E + "gpj.exe"
// reads as "invoiceexe.jpg") loses it wherever it goes; the rest of the title stays.
TEST(TypedTitles, NoDirectionalFormattingReachesAStatusLineFileNameTemplateNameOrIdeaTitle) {
    TemporaryStore store;
    ModelContext& context = store.context();
    const Clock clock = fixedClock(now);
    // Each call inserts a fresh default template under the typed name, so every use gets its own
    // record.
    const auto storedTemplate = [&](const QString& name) {
        DesignTemplate record = DesignTemplateForm().newTemplate(now);
        record.name = name;
        return context.insert(std::move(record));
    };
    const Use uses[] = {
        {"status line after archiving a template",
         [&](const QString& typed) {
             return TemplateActions::toggleArchive(context, *storedTemplate(typed), clock);
         }},
        {"status line after deleting a material",
         [&](const QString& typed) {
             InventoryMaterial* material = context.insert(
                 InventoryMaterial(QUuid::createUuid(), typed, InventoryCategory::transferTape, {}, {}, {},
                                   {}, UnitOfMeasure::roll, 0, 0, 0, 0, 0, {}, std::nullopt, {}));
             return InventoryActions::remove(context, *material);
         }},
        {"file name proposed for a template",
         [&](const QString& typed) { return templateExportFileName(*storedTemplate(typed)); }},
        {"template name typed in the editor",
         [&](const QString& typed) {
             DesignTemplateForm form;
             form.name = typed;
             return TemplateActions::save(context, nullptr, form, clock).record->name;
         }},
        {"template name saved from the designer",
         [&](const QString& typed) {
             // The designer save gets a 10 by 10 inch layout with no elements; only the returned
             // name is examined.
             return TemplateActions::saveDesign(context, {typed, 10, 10, MeasurementUnit::inches, {}}, clock)
                 .record->name;
         }},
        {"quick idea title",
         [&](const QString& typed) { return IdeaActions::createQuickIdea(context, typed, clock)->title; }},
        {"idea title edited",
         [&](const QString& typed) {
             // The idea starts with a plain title, so only setText brings in the typed characters.
             AIProjectIdea* idea = IdeaActions::createQuickIdea(context, QStringLiteral("Mug"), clock);
             IdeaActions::setText(context, *idea, IdeaText::title, typed);
             return idea->title;
         }},
    };
    for (char16_t code : {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069}) {
        // The typed text is invoice, then one formatting character, then gpj.exe.
        const QString typed = QStringLiteral("invoice") + QChar(code) + QStringLiteral("gpj.exe");
        for (const Use& use : uses) {
            const QString shown = use.shown(typed);
            EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), isDirectionalFormatting))
                << use.name << " U+" << std::hex << int(code);
            // The second check shows the title was not emptied or replaced: the text on both sides
            // of the removed character survives.
            EXPECT_TRUE(shown.contains(QStringLiteral("invoice")) && shown.contains(QStringLiteral("gpj")))
                << use.name << ": " << shown.toStdString();
        }
    }
}

} // namespace
} // namespace tallowmere

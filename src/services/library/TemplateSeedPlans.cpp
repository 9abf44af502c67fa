/*
 * Holds the seed vocabulary for each CraftTemplateCategory and serves it through
 * TemplateLibrarySeeder::plan. makePlan turns one category into a TemplateCategorySeedPlan made of
 * seven word lists. plan builds the full table once, in the order allCases yields the categories,
 * then indexes it by the enum's numeric value. All data is literal text, with nothing read from
 * files or settings. Because lookup is positional, the enum values, the allCases order and the
 * switch in makePlan must stay in step.
 */
#include "services/library/TemplateLibrarySeeder.h"

namespace tallowmere {

namespace {

// Converts each literal with fromLatin1 in the given order, so the words must stay within Latin-1;
// an empty initializer list yields an empty QStringList.
QStringList words(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* word : list)
        result << QString::fromLatin1(word);
    return result;
}

// Each case brace-initializes the plan from seven lists by position, so swapping two lists here
// silently moves words to different members of the plan. List lengths differ between categories:
// the first list has five to seven entries and the third has four or five. Code reading a plan
// must therefore not assume a fixed count. In every case the second list has six entries and the
// last has seven.
TemplateCategorySeedPlan makePlan(CraftTemplateCategory category) {
    switch (category) {
    case CraftTemplateCategory::homeDecor:
        return {
            words({"Entryway", "Wall Art", "Kitchen", "Nursery", "Porch", "Shelf Decor", "Family Sign"}),
            words({"Welcome Sign", "Layered Plaque", "Door Hanger", "Quote Board", "Acrylic Marker",
                   "Shadow Box"}),
            words({"Cricut adhesive vinyl", "laser engraving", "woodworking stencil", "painted assembly"}),
            words({"painted wood blank", "permanent vinyl", "acrylic sheet", "cardstock layers"}),
            words({"homeowners", "housewarming shoppers", "family gift buyers", "interior stylists"}),
            words({"housewarming", "everyday decor", "seasonal refresh", "family gifting"}),
            words({"Modern", "Botanical", "Rustic", "Minimal", "Warm Neutral", "Classic", "Coastal"})};
    case CraftTemplateCategory::holidaysSeasonal:
        return {words({"Christmas", "Halloween", "Fall", "Spring", "Easter", "Patriotic", "Winter"}),
                words({"Ornament Set", "Porch Sign", "Gift Tag Kit", "Table Marker", "Window Decal",
                       "Layered Garland"}),
                words({"Cricut adhesive vinyl", "paper crafting", "laser cutting", "sublimation"}),
                words({"cardstock", "wood ornament blanks", "permanent vinyl", "sublimation blanks"}),
                words({"holiday hosts", "gift shoppers", "teachers", "families"}),
                words({"Christmas", "fall market", "spring party", "holiday gifting"}),
                words({"Festive", "Classic", "Whimsical", "Elegant", "Farmhouse", "Bright", "Vintage"})};
    case CraftTemplateCategory::weddingsEvents:
        return {words({"Welcome", "Seating", "Favors", "Bridal Party", "Table Decor", "Ceremony"}),
                words({"Welcome Sign", "Seating Chart", "Favor Tag", "Acrylic Place Card", "Table Number",
                       "Keepsake Box"}),
                words({"Cricut adhesive vinyl", "laser engraving", "print-then-cut", "glass etching"}),
                words({"clear acrylic", "permanent vinyl", "cardstock", "wood blank"}),
                words({"wedding couples", "event planners", "bridal parties", "venue coordinators"}),
                words({"wedding", "rehearsal dinner", "shower", "anniversary"}),
                words({"Elegant", "Romantic", "Minimal", "Garden", "Formal", "Modern", "Classic"})};
    case CraftTemplateCategory::personalizedGifts:
        return {words({"Teacher", "Realtor", "Family", "Friendship", "Pet", "Thank You"}),
                words({"Gift Box Label", "Keepsake Plaque", "Tumbler Wrap", "Keychain Card", "Desk Sign",
                       "Memory Ornament"}),
                words({"sublimation", "laser engraving", "Cricut adhesive vinyl", "resin crafts"}),
                words({"sublimation blank", "wood blank", "acrylic", "premium vinyl"}),
                words({"gift givers", "realtors", "teachers", "families"}),
                words({"thank you", "closing gift", "birthday", "appreciation"}),
                words({"Personal", "Polished", "Warm", "Playful", "Premium", "Simple", "Modern"})};
    case CraftTemplateCategory::apparelWearables:
        return {
            words({"T-Shirts", "Sweatshirts", "Totes", "Hats", "Aprons", "Baby Bodysuits"}),
            words({"HTV Shirt", "Sublimation Tee", "Canvas Tote", "Patch Hat", "Apron Design", "Team Set"}),
            words({"heat-transfer vinyl", "sublimation", "embroidery", "sewing"}),
            words({"cotton shirt", "polyester shirt", "canvas tote", "heat-transfer vinyl"}),
            words({"teams", "small businesses", "families", "event groups"}),
            words({"team event", "business merch", "birthday", "family trip"}),
            words({"Bold", "Minimal", "Retro", "Athletic", "Playful", "Professional", "Seasonal"})};
    case CraftTemplateCategory::kidsBabies:
        return {words({"Nursery", "Birthday", "School", "Baby Shower", "Milestone", "Playroom"}),
                words({"Name Sign", "Milestone Board", "Party Shirt", "Memory Box", "Label Set",
                       "Growth Marker"}),
                words({"Cricut adhesive vinyl", "paper crafting", "embroidery", "woodworking stencil"}),
                words({"wood blank", "cardstock", "soft fabric", "permanent vinyl"}),
                words({"parents", "grandparents", "teachers", "party hosts"}),
                words({"baby shower", "first birthday", "school year", "nursery setup"}),
                words({"Soft", "Cheerful", "Storybook", "Modern", "Pastel", "Playful", "Simple"})};
    case CraftTemplateCategory::smallBusinessProducts:
        return {
            words({"Packaging", "Retail Display", "QR Sign", "Staff Gifts", "Window Decal", "Event Booth"}),
            words({"Sticker Sheet", "Counter Sign", "QR Code Card", "Thank You Insert", "Logo Decal",
                   "Price Tag Set"}),
            words({"print-then-cut", "label making", "laser engraving", "Cricut adhesive vinyl"}),
            words({"sticker paper", "acrylic sign blank", "cardstock", "permanent vinyl"}),
            words({"shop owners", "market vendors", "realtors", "dealerships"}),
            words({"market launch", "client gift", "retail refresh", "brand event"}),
            words({"Professional", "Clean", "Luxury", "Bold", "Minimal", "Friendly", "Modern"})};
    case CraftTemplateCategory::partiesCelebrations:
        return {words({"Birthday", "Graduation", "Baby Shower", "Retirement", "Anniversary", "Theme Party"}),
                words({"Cake Topper", "Banner", "Favor Tag", "Cup Label", "Photo Booth Sign",
                       "Invitation Insert"}),
                words({"cardstock layering", "print-then-cut", "Cricut adhesive vinyl", "paper crafting"}),
                words({"cardstock", "vinyl", "chipboard", "printable sticker paper"}),
                words({"party hosts", "parents", "event planners", "families"}),
                words({"birthday", "graduation", "shower", "anniversary"}),
                words({"Playful", "Bright", "Elegant", "Minimal", "Retro", "Bold", "Seasonal"})};
    case CraftTemplateCategory::organizationLabels:
        return {words({"Pantry", "Laundry", "Office", "Kids Storage", "Garage"}),
                words({"Label Set", "Bin Decal", "Jar Label", "Drawer Tag", "QR Inventory Label",
                       "Shelf Marker"}),
                words({"label making", "Cricut adhesive vinyl", "print-then-cut", "laser engraving"}),
                words({"permanent vinyl", "water-resistant sticker paper", "acrylic tag", "cardstock"}),
                words({"home organizers", "busy families", "small shops", "teachers"}),
                words({"home reset", "moving", "classroom setup", "business organization"}),
                words({"Minimal", "Clean", "Modern", "Classic", "Black and White", "Soft Neutral", "Bold"})};
    // The only category whose third list has five entries instead of four.
    case CraftTemplateCategory::specialtyCrafts:
        return {words({"Resin", "Leather", "Clay", "Glass", "Fabric"}),
                words({"Resin Tag", "Leather Patch", "Clay Marker", "Etched Glass", "Fabric Label",
                       "Mixed Media Sign"}),
                words({"resin crafts", "leather crafting", "clay crafts", "glass etching", "fabric crafts"}),
                words({"resin", "leather", "polymer clay", "glass blank"}),
                words({"boutique shoppers", "makers", "gift buyers", "collectors"}),
                words({"premium gifting", "artisan market", "custom order", "studio sample"}),
                words({"Artisan", "Premium", "Minimal", "Textured", "Elegant", "Earthy", "Modern"})};
    }
    // Reached only for a value outside the ten enumerators handled above; it returns a
    // value-initialized plan instead of falling off the end of a non-void function, which would be
    // undefined behaviour.
    return {};
}

} // namespace

// Returns a reference into a function-local static, so it stays valid for the rest of the program,
// and repeated calls for one category return the same object.
const TemplateCategorySeedPlan& TemplateLibrarySeeder::plan(CraftTemplateCategory category) {
    // The table is built on the first call only; C++ guarantees this initialization runs once even
    // when several threads call plan at the same time.
    static const std::vector<TemplateCategorySeedPlan> plans = [] {
        std::vector<TemplateCategorySeedPlan> made;
        // Plans are appended in allCases order, so slot i holds the plan for whichever category
        // allCases yields at position i.
        for (CraftTemplateCategory each : allCases<CraftTemplateCategory>())
            made.push_back(makePlan(each));
        return made;
    }();
    // This lookup assumes that order matches the enum's numeric values counting from zero. With
    // ten categories in enum order, category value 3 reads the fourth plan built. A mismatch
    // returns another category's plan, and a value past the end makes at throw std::out_of_range.
    return plans.at(std::size_t(category));
}

} // namespace tallowmere

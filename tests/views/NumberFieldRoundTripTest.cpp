/*
 * Checks that several kinds of number field read back their own shown text in each of several
 * locales, and that a typed text is either taken whole or refused. Each kind is built through a
 * FieldKind maker that shows a starting value and keeps an outside std::optional<Decimal> in step
 * with what the field reports, by valueEdited or editingFinished. The tests type texts key by key,
 * then compare that held value, the field's text and its tooltip. The tooltip stays empty when a
 * text is taken and is non-empty when one is refused.
 */
#include "models/AIProjectModels.h"
#include "viewmodels/settings/AISettingsForm.h"
#include "views/DecimalField.h"
#include "views/designer/LeadingNumberField.h"
#include "views/planning/PlanningNumberField.h"
#include "views/settings/AINumberLineEdit.h"

#include "DecimalText.h"
#include "ScopedDefaultLocale.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>

namespace tallowmere {
namespace {

using testing::dec;
using testing::ScopedDefaultLocale;

// One kind of number field: made holding a value, the value it holds now, and the text it shows for
// a value.
struct FieldKind {
    const char* name;
    bool wholeNumbers;
    // Builds a field showing `value` and sets `held` to the value it starts with. `held` is
    // captured by reference and updated on later edits, so it must outlive the field; the tests
    // declare it before the field's unique_ptr so that the field is destroyed first.
    std::function<QLineEdit*(const Decimal& value, std::optional<Decimal>& held)> make;
};

// A default configuration with only `field` set: the budget takes `value` as it is, and the token
// limit takes value.clampedInt64(). Any other field leaves the configuration default-constructed.
AIConfiguration configurationWith(AINumberField field, const Decimal& value) {
    AIConfiguration configuration;
    if (field == AINumberField::monthlyBudget)
        configuration.monthlyBudget = value;
    else if (field == AINumberField::monthlyTokenLimit)
        configuration.monthlyTokenLimit = value.clampedInt64();
    return configuration;
}

FieldKind aiField(const char* name, AINumberField kind) {
    return {name, kind == AINumberField::monthlyTokenLimit,
            [kind](const Decimal& value, std::optional<Decimal>& held) -> QLineEdit* {
                auto* field = new AINumberLineEdit(kind);
                const AIConfiguration configuration = configurationWith(kind, value);
                // The field shows the form's text and value for the configuration. `held` is set
                // to `value` itself rather than read back, and changes only when the field emits
                // valueEdited.
                field->showStored(AISettingsForm::numberText(configuration, kind),
                                  AISettingsForm::numberValue(configuration, kind));
                held = value;
                QObject::connect(field, &AINumberLineEdit::valueEdited,
                                 [&held](const Decimal& edited) { held = edited; });
                return field;
            }};
}

template <typename Field>
FieldKind fieldWithValue(const char* name, bool wholeNumbers, std::function<Field*()> create) {
    return {name, wholeNumbers, [create](const Decimal& value, std::optional<Decimal>& held) -> QLineEdit* {
                Field* field = create();
                field->setValue(value);
                QObject::connect(field, &QLineEdit::editingFinished,
                                 [field, &held] { held = field->value(); });
                // Read back after setValue, so `held` holds what the field took of `value`. Each
                // editingFinished, as the Return in type() sends, reads it again.
                held = field->value();
                return field;
            }};
}

FieldKind planningField(const char* name, PlanningNumberField::Kind kind) {
    return {name, kind == PlanningNumberField::Kind::wholeNumber,
            [kind](const Decimal& value, std::optional<Decimal>& held) -> QLineEdit* {
                // Here the value goes in through the constructor, and `held` is read from the
                // field just as in fieldWithValue.
                auto* field = new PlanningNumberField(value, kind);
                held = field->value();
                QObject::connect(field, &QLineEdit::editingFinished,
                                 [field, &held] { held = field->value(); });
                return field;
            }};
}

// Both tests run over each of these seven kinds; wholeNumbers decides which figures a kind is
// given.
const FieldKind fieldKinds[] = {
    planningField("planning figure", PlanningNumberField::Kind::decimal),
    planningField("planning whole number", PlanningNumberField::Kind::wholeNumber),
    fieldWithValue<LeadingNumberField>("design number", false, [] { return new LeadingNumberField; }),
    aiField("AI budget", AINumberField::monthlyBudget),
    aiField("AI token limit", AINumberField::monthlyTokenLimit),
    fieldWithValue<DecimalField>("sheet number", false,
                                 [] { return new DecimalField(DecimalField::Style::number); }),
    fieldWithValue<DecimalField>("sheet money", false,
                                 [] { return new DecimalField(DecimalField::Style::money); }),
};

// Types `text` into the field a character at a time, as a keyboard of the locale does.
void type(QLineEdit* field, const QString& text) {
    // Selecting all first makes the typed text replace the shown one rather than add to it.
    field->selectAll();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Return ends the editing, which is when most kinds update `held`.
    QTest::keyClick(field, Qt::Key_Return);
}

// Every number field reads back what it shows, in every locale: left as shown it keeps its value
// without a word, and the text it shows for another figure, typed in, is that figure.
TEST(NumberFieldRoundTripTest, EveryNumberFieldReadsWhatItShowsInEveryLocale) {
    // These locales differ in their decimal and grouping separators and in the digits they write.
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Swedish, QLocale::Sweden),       QLocale(QLocale::English, QLocale::India),
        QLocale(QLocale::Arabic, QLocale::Egypt),         QLocale(QLocale::Persian, QLocale::Iran),
    };
    const char* wholeFigures[] = {"20", "-5", "100000", "-12345678"};
    // The last figure has 35 digits, far past the range of a 64-bit integer, so it is only given
    // to kinds that take decimals.
    const char* decimalFigures[] = {"12.5", "-1234567.25", "99999999999999999999999999999999999"};
    for (const QLocale& locale : locales) {
        const ScopedDefaultLocale inLocale(locale);
        for (const FieldKind& kind : fieldKinds) {
            std::optional<Decimal> held;
            std::unique_ptr<QLineEdit> field(kind.make(dec("22"), held));
            field->show();
            field->setFocus();
            const std::string label = std::string(kind.name) + ", " + locale.name().toStdString();
            const QString shown = field->text();
            // A field made at 22 and left as it is must, on Return, still hold 22, show the same
            // text and carry no tooltip.
            QTest::keyClick(field.get(), Qt::Key_Return);
            EXPECT_EQ(held, dec("22")) << label << ": left as \"" << shown.toStdString() << '"';
            EXPECT_EQ(field->text(), shown) << label;
            EXPECT_EQ(field->toolTip(), "") << label;

            std::vector<const char*> figures(std::begin(wholeFigures), std::end(wholeFigures));
            // Whole-number kinds, such as the token limit and the planning whole number, get only
            // the four whole figures.
            if (!kind.wholeNumbers)
                figures.insert(figures.end(), std::begin(decimalFigures), std::end(decimalFigures));
            for (const char* figure : figures) {
                std::optional<Decimal> unused;
                // A fresh field made at the figure supplies the text to type, so the figure is
                // written exactly as this kind shows it in this locale; `unused` only satisfies
                // make.
                const std::unique_ptr<QLineEdit> showing(kind.make(dec(figure), unused));
                const QString text = showing->text();
                type(field.get(), text);
                EXPECT_EQ(held, dec(figure)) << label << ": typed \"" << text.toStdString() << '"';
                EXPECT_EQ(field->toolTip(), "") << label << ": typed \"" << text.toStdString() << '"';
            }
        }
    }
}

// A text typed into any number field is taken whole or refused. A refused text leaves the value the
// field held before the typing began, and says so at the field: no field holds a number read from a
// part of it, neither when the typing ends nor on the way ("1" of "1,5").
TEST(NumberFieldRoundTripTest, EveryNumberFieldTakesATypedTextWholeOrKeepsItsValue) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale indian(QLocale::English, QLocale::India);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const struct {
        const QLocale& locale;
        const char* typed;
        const char* taken; // nullptr: refused, the field keeps 22
    } cases[] = {
        {indian, "100,000", "100000"},
        {indian, "1,234,567", "1234567"},
        {indian, "1,00,000", "100000"},
        {english, "1,00,000", "100000"},
        {english, "-5", "-5"},
        {english, "1,5", nullptr},
        {english, "1,2,3", nullptr},
        {english, "1.234.567,89", nullptr},
        {english, "--5", nullptr},
        {english, "+-5", nullptr},
        {english, "1234567890123456789012345678901234567890", nullptr},
        {german, "1,234.5", nullptr},
        {swedish, "1.234,5", nullptr},
    };
    // Each case runs under its own default locale, so the same text can be taken in one locale and
    // refused in another, as "1,234.5" is in German.
    for (const auto& c : cases) {
        const ScopedDefaultLocale inLocale(c.locale);
        for (const FieldKind& kind : fieldKinds) {
            std::optional<Decimal> held;
            std::unique_ptr<QLineEdit> field(kind.make(dec("22"), held));
            const QString shown = field->text();
            field->show();
            field->setFocus();
            const std::string label =
                std::string(kind.name) + ", " + c.locale.name().toStdString() + ": \"" + c.typed + '"';
            type(field.get(), QString::fromUtf8(c.typed));
            // A refused text, such as "1,5" in en_US, must leave `held` at the 22 the field was
            // made with; a taken one must equal `taken`, e.g. "1,00,000" in en_US gives 100000.
            EXPECT_EQ(held, dec(c.taken ? c.taken : "22")) << label;
            if (c.taken) {
                EXPECT_EQ(field->toolTip(), "") << label;
            } else {
                // A refusal shows as a non-empty tooltip, and the field's text goes back to what
                // it showed for 22.
                EXPECT_NE(field->toolTip(), "") << label;
                EXPECT_EQ(field->text(), shown) << label;
            }
        }
    }
}

} // namespace
} // namespace tallowmere

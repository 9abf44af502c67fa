/*
 * Builds the bodies of a template's detail tabs as fresh widget trees, each a tabColumn filled
 * through small label, row, grid and button helpers in an anonymous namespace. Every tab function
 * only reads the records it is given; buttons that act do so through captured callbacks, a
 * CopyText that receives a text or a sendToIdeas function, so the tabs hold no link back to the
 * detail pane. The callers take ownership of the returned widget, and each helper's widget ends up
 * parented once it is added to a layout.
 */
#include "views/library/TemplateDetailTabs.h"

#include "core/MoneyText.h"
#include "models/library/CraftTemplate.h"
#include "services/library/TemplateLibraryOrderings.h"
#include "views/Symbols.h"
#include "views/library/LibraryCard.h"
#include "views/shared/FittingGrid.h"
#include "views/shared/Labels.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere::TemplateDetailTabs {

namespace {

// A tab's column, with an 8-point margin at its top. It keeps to the top through the stretch under it
// in the detail pane, not through an alignment of its own: an aligned layout is given the height of
// its size hint, which is too short for text wrapped narrower than the hint assumed.
QVBoxLayout* tabColumn(QWidget* tab, int spacing) {
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QLabel* wrapped(const QString& text, TextStyle style = TextStyle::body) {
    // Text passes through shownText before display; word wrap lets it take more lines in a narrow
    // pane, and mouse selection lets the reader copy part of it.
    QLabel* label = plainLabel(shownText(text), style);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* secondary(const QString& text, TextStyle style = TextStyle::body) {
    QLabel* label = wrapped(text, style);
    applySecondaryStyle(label);
    return label;
}

// Sets WindowText in a copy of the label's own palette, so only this label takes the colour and
// the rest of the tab keeps its text colour.
QLabel* tinted(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QLabel* headline(const QString& text) {
    return wrapped(text, TextStyle::headline);
}

// A symbol beside a wrapping text, both in `color`.
QWidget* symbolLine(const QString& symbol, const QString& text, const QColor& color) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // The 16-point symbol is aligned to the top so it stays beside the first line when the text
    // wraps onto several lines.
    row->addWidget(Symbols::label(symbol, color, 16, line), 0, Qt::AlignTop);
    // Stretch 1 gives the text all the width the symbol leaves, so it wraps at the pane's edge.
    row->addWidget(tinted(wrapped(text), color), 1);
    return line;
}

// A label and its value on one row, each wrapping onto more lines rather than being cut off.
QWidget* wrappingInfoRow(const QString& label, const QString& value) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    QLabel* name = secondary(label, TextStyle::callout);
    QLabel* shown = wrapped(value, TextStyle::callout);
    QFont valueFont = shown->font();
    // Medium weight sets the value apart from its secondary-styled label.
    valueFont.setWeight(QFont::Medium);
    shown->setFont(valueFont);
    shown->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Stretches 2 and 3 split the row's width between label and value, 40 to 60 per cent; in a
    // 300-pixel row with its 12-pixel spacing that is roughly 115 and 173 pixels.
    line->addWidget(name, 2, Qt::AlignTop);
    line->addWidget(shown, 3);
    return row;
}

// Rows of two label-and-value pairs, or of one where the pane is narrow.
QLayout* infoGrid(const std::vector<std::pair<QString, QString>>& pairs) {
    auto* grid = new FittingGridLayout(2, FittingGridLayout::Columns::shareWidth, 18, 10);
    for (const auto& [label, value] : pairs)
        grid->addWidget(new InfoRow(label, value));
    return grid;
}

QPushButton* button(const QString& symbol, const QString& text) {
    auto* pushButton = new QPushButton(Symbols::icon(symbol), text);
    // Maximum width keeps the button at its hint instead of stretching across the column; Fixed
    // height keeps every button at one height.
    pushButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pushButton;
}

// A palette colour drawn as a small rounded swatch over its name.
class ColorSwatch : public QWidget {
public:
    explicit ColorSwatch(const TemplateColorValue& value)
        : m_fill(TemplateDetailTexts::craftHexColor(value.hex)) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(5);
        // Reserves 28 pixels above the name for the swatch paintEvent draws there, 27 pixels high
        // from y 0.5.
        column->addSpacing(28);
        QLabel* name = plainLabel(value.name, TextStyle::caption);
        name->setAlignment(Qt::AlignHCenter);
        column->addWidget(name);
        // 60 pixels is wider than the 54-pixel swatch, so the swatch is never clipped at its
        // sides.
        setMinimumWidth(60);
        setToolTip(value.hex);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor outline = secondaryTextColor();
        // The outline is drawn at 30 per cent opacity so a pale swatch still has an edge without a
        // hard line.
        outline.setAlphaF(0.3);
        painter.setPen(QPen(outline, 1));
        painter.setBrush(m_fill.value_or(palette().color(QPalette::WindowText)));
        // The 54-pixel swatch is centred on the widget: at a width of 60 it runs from x 3 to x 57;
        // the half-pixel offset keeps the 1-pixel pen on whole pixels.
        painter.drawRoundedRect(QRectF(width() / 2.0 - 27, 0.5, 54, 27), 4, 4);
    }

private:
    std::optional<QColor> m_fill;
};

} // namespace

QWidget* masterSummary(const TemplateMasterRecord& master) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 14);
    column->addWidget(wrapped(master.oneSentenceDescription));
    column->addLayout(
        infoGrid({{QStringLiteral("Template ID"), master.templateId},
                  {QStringLiteral("Status"), TemplateDetailTexts::capitalized(rawValue(master.status()))},
                  {QStringLiteral("Primary material"), master.primaryMaterial},
                  {QStringLiteral("Customer"), master.intendedCustomer}}));
    // The warning line appears only when the master carries a similarity warning; an empty one
    // adds nothing.
    if (!master.similarityWarning.isEmpty())
        column->addWidget(symbolLine(QStringLiteral("exclamationmark.triangle"), master.similarityWarning,
                                     namedColor(NamedColor::orange)));
    column->addWidget(
        secondary(QStringLiteral("This master concept is protected. Generate a detailed template or "
                                 "customize a user-owned copy before editing production details.")));
    return tab;
}

QWidget* overviewTab(const CraftTemplate& craftTemplate, const DetailedCraftTemplateContent& content,
                     const std::vector<DuplicateReviewFlag*>& flags) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 14);
    column->addWidget(wrapped(content.overview));
    column->addLayout(
        infoGrid({{QStringLiteral("Skill"), displayName(craftTemplate.skillLevel())},
                  {QStringLiteral("Time"), TemplateDetailTexts::timeText(&craftTemplate)},
                  {QStringLiteral("Material cost"), currencyString(craftTemplate.estimatedMaterialCost)},
                  {QStringLiteral("Suggested price"), currencyString(craftTemplate.suggestedRetailPrice)},
                  {QStringLiteral("Gross profit"), currencyString(craftTemplate.estimatedGrossProfit)},
                  {QStringLiteral("Commercial potential"),
                   TemplateDetailTexts::capitalized(rawValue(craftTemplate.commercialPotential()))}}));
    // The Duplicate Review heading and lines appear only when at least one flag is passed.
    if (!flags.empty()) {
        column->addWidget(headline(QStringLiteral("Duplicate Review")));
        for (const DuplicateReviewFlag* flag : flags)
            column->addWidget(symbolLine(
                QStringLiteral("exclamationmark.triangle"), TemplateDetailTexts::flagLine(*flag),
                flag->similarityScore >= 75 ? namedColor(NamedColor::orange) : secondaryTextColor()));
    }
    return tab;
}

QWidget* designTab(const DetailedCraftTemplateContent& content) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 14);
    const FinishedDesignDescription& design = content.finishedDesign;
    column->addWidget(wrappingInfoRow(QStringLiteral("Shape"), design.shape));
    column->addWidget(wrappingInfoRow(QStringLiteral("Layout"), design.layout));
    column->addWidget(wrappingInfoRow(QStringLiteral("Text placement"), design.textPlacement));
    // The layer count is turned into text so it fits the same label-and-value row as the text
    // fields.
    column->addWidget(wrappingInfoRow(QStringLiteral("Layers"), plainNumberText(design.numberOfLayers)));
    column->addWidget(secondary(design.mockupNotes));
    column->addWidget(headline(QStringLiteral("Palette")));
    auto* swatches = new QHBoxLayout;
    const TemplateColorPalette& palette = content.colorPalette;
    // The four palette roles are visited through pointers in a fixed order: primary, secondary,
    // accent, text.
    for (const TemplateColorValue* value :
         {&palette.primaryColor, &palette.secondaryColor, &palette.accentColor, &palette.textColor})
        swatches->addWidget(new ColorSwatch(*value));
    // The stretch after the swatches keeps them packed at the left instead of spread over the row.
    swatches->addStretch(1);
    column->addLayout(swatches);
    column->addWidget(headline(QStringLiteral("Components")));
    for (const TemplateDesignComponent& component : content.designComponents)
        column->addWidget(
            wrappingInfoRow(component.componentName, TemplateDetailTexts::componentLine(component)));
    return tab;
}

QWidget* personalizeTab(const DetailedCraftTemplateContent& content) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 12);
    // Fields are shown in the order personalizationInOrder returns, not the order stored in the
    // content.
    for (const TemplatePersonalizationField& field :
         TemplateDetailTexts::personalizationInOrder(content.personalizationFields)) {
        auto* card = new LibraryCard(10, 4);
        card->column()->addWidget(headline(field.label));
        card->column()->addWidget(secondary(field.placeholder));
        card->column()->addWidget(wrapped(field.helpText, TextStyle::callout));
        column->addWidget(card);
    }
    return tab;
}

QWidget* materialsTab(const DetailedCraftTemplateContent& content, const CopyText& copy) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 12);
    for (const TemplateMaterialItem& material : content.materials) {
        auto* card = new LibraryCard(12, 6);
        auto* top = new QHBoxLayout;
        top->addWidget(headline(material.materialName), 1);
        top->addWidget(plainLabel(currencyString(material.estimatedCost), TextStyle::body), 0,
                       Qt::AlignVCenter);
        card->column()->addLayout(top);
        card->column()->addWidget(wrapped(TemplateDetailTexts::materialLine(material)));
        card->column()->addWidget(
            secondary(QStringLiteral("Substitutes: ") + QStringList(material.acceptableSubstitutes.begin(),
                                                                    material.acceptableSubstitutes.end())
                                                            .join(QStringLiteral(", "))));
        column->addWidget(card);
    }
    QPushButton* shoppingList =
        button(QStringLiteral("shippingbox"), QStringLiteral("Add Materials to Shopping List"));
    // The shopping-list text is built once when the tab is built; the lambda captures it and the
    // callback by value, so the button still works after this function returns.
    const QString text = TemplateDetailTexts::shoppingListText(content.materials);
    // The button itself is the connection's context, so the connection ends when the button is
    // destroyed with the tab.
    QObject::connect(shoppingList, &QPushButton::clicked, shoppingList, [copy, text] { copy(text); });
    column->addWidget(shoppingList);
    return tab;
}

QWidget* productionTab(const DetailedCraftTemplateContent& content) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 12);
    column->addWidget(
        tinted(wrapped(QStringLiteral("Machine settings are starting recommendations only. Always "
                                      "test on scrap material before producing the final project.")),
               namedColor(NamedColor::orange)));
    // Steps are shown in the order inStepOrder returns, and each headline carries its step number,
    // as in "3. Sand the edges".
    for (const TemplateProductionStep& step :
         TemplateLibraryOrderings::inStepOrder(content.productionSteps)) {
        auto* card = new LibraryCard(12, 6);
        card->column()->addWidget(
            headline(plainNumberText(step.stepNumber) + QStringLiteral(". ") + step.title));
        card->column()->addWidget(wrapped(step.instruction));
        card->column()->addWidget(secondary(QStringLiteral("QC: ") + step.qualityCheck));
        // The orange safety line is added only for a step with a warning.
        if (!step.safetyWarning.isEmpty())
            card->column()->addWidget(tinted(wrapped(step.safetyWarning), namedColor(NamedColor::orange)));
        column->addWidget(card);
    }
    return tab;
}

QWidget* copyTab(const QString& title, const std::vector<CopySection>& sections, const CopyText& copy) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 12);
    column->addWidget(headline(title));
    for (const CopySection& section : sections) {
        auto* card = new LibraryCard(12, 6);
        auto* top = new QHBoxLayout;
        top->addWidget(headline(section.heading), 1);
        QPushButton* copyButton = button(QStringLiteral("doc.on.doc"), QStringLiteral("Copy"));
        // Every section has a button labelled "Copy", so the accessible name adds the heading to
        // tell them apart.
        copyButton->setAccessibleName(QStringLiteral("Copy ") + section.heading);
        QObject::connect(copyButton, &QPushButton::clicked, copyButton,
                         [copy, body = section.body] { copy(body); });
        top->addWidget(copyButton);
        card->column()->addLayout(top);
        card->column()->addWidget(secondary(section.body));
        column->addWidget(card);
    }
    return tab;
}

QWidget* aiPromptTab(const DetailedCraftTemplateContent& content, const CopyText& copy,
                     const std::function<void()>& sendToIdeas) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 12);
    // The prompt text is built once and shared by the two copy buttons and the label below.
    const QString prompt = TemplateDetailTexts::mockupPromptText(content.mockupPrompt);
    QPushButton* mockup = button(QStringLiteral("photo"), QStringLiteral("Generate Mockup Prompt"));
    QPushButton* copyPrompt = button(QStringLiteral("doc.on.doc"), QStringLiteral("Copy Prompt"));
    QPushButton* design = button(QStringLiteral("sparkles"), QStringLiteral("Generate Editable Design"));
    // Both the mockup button and the copy button copy the same prompt text.
    for (QPushButton* copying : {mockup, copyPrompt})
        QObject::connect(copying, &QPushButton::clicked, copying, [copy, prompt] { copy(prompt); });
    QObject::connect(design, &QPushButton::clicked, design, [sendToIdeas] { sendToIdeas(); });
    column->addWidget(mockup);
    column->addWidget(copyPrompt);
    column->addWidget(design);
    auto* card = new LibraryCard(12, 0);
    QLabel* text = wrapped(prompt);
    QFont monospaced = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The fixed-width system font takes the body style's point size, so the prompt is no larger or
    // smaller than the text around it.
    monospaced.setPointSizeF(textStyleFont(TextStyle::body).pointSizeF());
    text->setFont(monospaced);
    text->setObjectName(QStringLiteral("mockupPrompt"));
    card->column()->addWidget(text);
    column->addWidget(card);
    return tab;
}

QWidget* safetyTab(const DetailedCraftTemplateContent& content) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 12);
    // One orange warning line per safety flag, showing the flag's raw value; the closing notice is
    // added even when there are no flags.
    for (TemplateSafetyFlag flag : content.safetyFlags)
        column->addWidget(symbolLine(QStringLiteral("exclamationmark.triangle"), rawValue(flag),
                                     namedColor(NamedColor::orange)));
    column->addWidget(secondary(QStringLiteral("Do not claim food-safe, child-safe, dishwasher-safe, "
                                               "microwave-safe, or outdoor-safe unless the chosen "
                                               "materials and production process support that claim.")));
    return tab;
}

QWidget* qualityTab(const DetailedCraftTemplateContent& content) {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab, 12);
    for (const TemplateQualityChecklistItem& item : content.qualityChecklist) {
        QWidget* line =
            symbolLine(item.isRequired ? QStringLiteral("checkmark.circle") : QStringLiteral("circle"),
                       item.title, QApplication::palette().color(QPalette::WindowText));
        line->setToolTip(item.details);
        column->addWidget(line);
    }
    column->addWidget(headline(QStringLiteral("Troubleshooting")));
    for (const TemplateTroubleshootingRecord& record : content.troubleshooting) {
        auto* group = new QWidget;
        auto* groupColumn = new QVBoxLayout(group);
        groupColumn->setContentsMargins(0, 0, 0, 0);
        groupColumn->setSpacing(4);
        // A checkable tool button acts as a disclosure toggle: its checked state is the open state
        // of the record's details.
        auto* toggle = new QToolButton;
        toggle->setText(record.problem);
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toggle->setArrowType(Qt::RightArrow);
        toggle->setCheckable(true);
        toggle->setAutoRaise(true);
        auto* details = new QWidget;
        auto* detailColumn = new QVBoxLayout(details);
        // The 22-pixel left margin indents the details under the toggle's text.
        detailColumn->setContentsMargins(22, 0, 0, 0);
        detailColumn->setSpacing(4);
        detailColumn->addWidget(secondary(QStringLiteral("Likely cause: ") + record.likelyCause));
        detailColumn->addWidget(secondary(QStringLiteral("Correction: ") + record.correction));
        detailColumn->addWidget(secondary(QStringLiteral("Prevention: ") + record.prevention));
        // Details start hidden, matching the unchecked toggle and its right-pointing arrow.
        details->hide();
        // The details widget is the connection's context, so the connection ends when the group is
        // destroyed; opening turns the arrow down and shows the details, closing reverses both.
        QObject::connect(toggle, &QToolButton::toggled, details, [toggle, details](bool open) {
            toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            details->setVisible(open);
        });
        groupColumn->addWidget(toggle);
        groupColumn->addWidget(details);
        column->addWidget(group);
    }
    return tab;
}

} // namespace tallowmere::TemplateDetailTabs

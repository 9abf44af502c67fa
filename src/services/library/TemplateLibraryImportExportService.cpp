/*
 * Turns templates and masters into the library's outgoing texts and checks pasted compact JSON on
 * the way in. Import runs its stages in a fixed order: a cheap gate on length and first character,
 * then the surrogate check, then the JSON parse, then decoding into a CompactTemplateRecord. Each
 * stage throws before the next one runs. Parser and decoder messages pass through shortened, so a
 * huge quoted input never reaches the user whole. The exports only build strings, and their lines
 * are joined by line feeds.
 */
#include "services/library/TemplateLibraryImportExportService.h"

#include "core/Json.h"
#include "core/MoneyText.h"
#include "services/library/TemplateLibraryOrderings.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <string_view>

namespace tallowmere {

namespace {

// Longest description of a reading error; the parser's own can quote a whole pasted line.
constexpr qsizetype longestProblem = 240;

bool hasLoneSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

// Caps a message at longestProblem (240) UTF-16 units plus an ellipsis. If unit 239 is a high
// surrogate, the cut moves back to 239 so a pair is never split, and the result is 239 units plus
// the ellipsis.
QString shortened(QString text) {
    if (text.size() <= longestProblem)
        return text;
    qsizetype cut = longestProblem;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    text.truncate(cut);
    return text + u'…';
}

// The parser's message without its "[json.exception.parse_error.101] " tag. Only its start is read:
// the message can quote a whole unterminated string.
QString parseProblem(const JsonError& error) {
    // Reads at most four times longestProblem bytes, which is enough for 240 characters of up to
    // four UTF-8 bytes each.
    std::string_view message = error.what();
    std::size_t end = std::min<std::size_t>(message.size(), 4 * longestProblem);
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut lands at the start of a
    // character rather than inside one. When the whole message fits, end equals its size and no
    // step is taken.
    while (end < message.size() && end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80)
        --end;
    // Static, so the pattern is compiled once. The ^ anchor limits removal to a tag at the very
    // start.
    static const QRegularExpression tag(QStringLiteral("^\\[json\\.exception\\.[a-z_]+\\.\\d+\\]\\s*"));
    return shortened(QString::fromUtf8(message.data(), qsizetype(end)).remove(tag));
}

// Refuses a text that cannot be one record from its length or its first character alone, so that a
// huge paste is never read through.
void refuseWhatCannotBeARecord(const QString& text) {
    // Checked before any scan, so a text over 200,000 characters is refused without being read.
    if (text.size() > TemplateLibraryImportExportService::longestPastedJSON)
        throw JsonDecodingError(QString(),
                                QStringLiteral("the text is longer than %1 characters")
                                    .arg(numberText(TemplateLibraryImportExportService::longestPastedJSON)));
    // Only space, tab, line feed and carriage return are skipped; any other whitespace counts as
    // the first character.
    const auto first = std::find_if(text.begin(), text.end(), [](QChar c) {
        return c != u' ' && c != u'\t' && c != u'\n' && c != u'\r';
    });
    // An empty or all-blank text passes this gate and is left for the parser to reject.
    if (first == text.end())
        return;
    if (*first == u'[')
        throw JsonDecodingError(QString(), QStringLiteral("expected an object, found an array"));
    if (*first == u'"')
        throw JsonDecodingError(QString(), QStringLiteral("expected an object, found a string"));
}

// CSV quoting: each double quote is doubled and the whole field is wrapped in quotes, so commas
// and line feeds inside a field stay part of it. Example: a"b becomes "a""b".
QString quotedField(QString field) {
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString joinedLines(const QStringList& lines) {
    return lines.join(u'\n');
}

} // namespace

TemplateLibraryImportError::TemplateLibraryImportError()
    : UserFacingError(QStringLiteral("The text holds characters that cannot be written as UTF-8.")) {}

QString TemplateLibraryImportExportService::exportCompactJSON(const CraftTemplate& craftTemplate) {
    return QString::fromUtf8(toJson(craftTemplate.compactRecord()).serialize(JsonStyle::pretty));
}

CompactTemplateRecord TemplateLibraryImportExportService::importCompactJSON(const QString& text) {
    // The gate runs first, so an oversized text is never scanned for surrogates or converted to
    // UTF-8.
    refuseWhatCannotBeARecord(text);
    // Checked before the conversion to UTF-8, which a lone surrogate cannot pass through
    // unchanged.
    if (hasLoneSurrogate(text))
        throw TemplateLibraryImportError();
    Json json;
    try {
        json = Json::parse(text.toUtf8());
    } catch (const JsonError& error) {
        // Parse failures are rewrapped with an empty path and the parser's message, stripped of
        // its tag and shortened.
        throw JsonDecodingError(QString(), QStringLiteral("not valid JSON: ") + parseProblem(error));
    }
    try {
        return fromJson<CompactTemplateRecord>(json);
    } catch (const JsonDecodingError& error) {
        // Decoding failures keep the decoder's path to the offending key; only the problem text is
        // shortened.
        throw JsonDecodingError(error.path(), shortened(error.problem()));
    }
}

QString
TemplateLibraryImportExportService::exportMasterCSV(const std::vector<TemplateMasterRecord*>& records) {
    QStringList lines = {QStringLiteral("template_number,template_id,title,category,subcategory,description,"
                                        "machine_or_method,primary_material,intended_customer,status")};
    // Masters are listed by template number, and the stable sort keeps equal numbers in the order
    // passed.
    for (const TemplateMasterRecord* master : TemplateLibraryOrderings::inMasterOrder(records)) {
        // Ten fields, one per header column and in the same order. Category and status are written
        // as their raw values.
        const QString fields[] = {master->displayNumber(),
                                  master->templateId,
                                  master->title,
                                  rawValue(master->category()),
                                  master->subcategory,
                                  master->oneSentenceDescription,
                                  master->recommendedMachineOrMethod,
                                  master->primaryMaterial,
                                  master->intendedCustomer,
                                  rawValue(master->status())};
        QStringList quoted;
        for (const QString& field : fields)
            quoted += quotedField(field);
        lines += quoted.join(u',');
    }
    return joinedLines(lines);
}

QString TemplateLibraryImportExportService::projectPacketText(const CraftTemplate& craftTemplate) {
    // The content is decoded once into a local copy, and every section reads from that copy.
    const DetailedCraftTemplateContent content = craftTemplate.content();

    QStringList materials;
    for (const TemplateMaterialItem& item : content.materials)
        materials += QStringLiteral("- %1: %2 %3, est. %4")
                         .arg(item.materialName, plainNumber(item.quantity), item.unit,
                              currencyString(item.estimatedCost));
    QStringList steps;
    // Steps print by stepNumber, not by their position in the content.
    for (const TemplateProductionStep& step : TemplateLibraryOrderings::inStepOrder(content.productionSteps))
        steps += QString::number(step.stepNumber) + QStringLiteral(". ") + step.title + QStringLiteral(": ") +
                 step.instruction;
    QStringList flags;
    for (TemplateSafetyFlag flag : content.safetyFlags)
        flags += rawValue(flag);

    // Sections are separated by empty lines. An empty materials, steps or flags list still leaves
    // its heading followed by an empty line. The suggested price comes from the template's own
    // field, while cost and gross profit come from its content's pricing record.
    return joinedLines({
        craftTemplate.title,
        QStringLiteral("Template ID: ") + craftTemplate.templateId,
        QString(),
        QStringLiteral("Overview"),
        content.overview,
        QString(),
        QStringLiteral("Materials"),
        joinedLines(materials),
        QString(),
        QStringLiteral("Production Instructions"),
        joinedLines(steps),
        QString(),
        QStringLiteral("Pricing"),
        QStringLiteral("Suggested price: ") + currencyString(craftTemplate.suggestedRetailPrice),
        QStringLiteral("Estimated cost: ") + currencyString(content.pricing.totalProductionCost),
        QStringLiteral("Estimated gross profit: ") + currencyString(content.pricing.estimatedGrossProfit),
        QString(),
        QStringLiteral("Safety"),
        flags.join(QStringLiteral(", ")),
    });
}

} // namespace tallowmere

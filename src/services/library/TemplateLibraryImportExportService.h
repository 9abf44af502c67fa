#pragma once

#include "core/UserFacingError.h"
#include "models/library/CompactTemplateRecord.h"
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QString>

#include <vector>

namespace tallowmere {

// Pasted text that cannot be written as UTF-8: it holds half of a surrogate pair.
class TemplateLibraryImportError : public UserFacingError {
public:
    TemplateLibraryImportError();
};

// The texts that leave the template library (compact JSON, master CSV, project packet) and the check
// of pasted compact JSON. Returns texts; never writes files or records.
struct TemplateLibraryImportExportService {
    // The template's compact record as pretty JSON, keys sorted, decimals as exact JSON numbers.
    static QString exportCompactJSON(const CraftTemplate& craftTemplate);

    // The longest pasted text the check reads, far above the longest compact JSON the library writes
    // (about 1,100 characters).
    static constexpr qsizetype longestPastedJSON = 200'000;

    // Reads pasted compact JSON strictly: one object holding all eighteen keys, each with a value of
    // its type (other keys are ignored). Throws TemplateLibraryImportError when the text cannot become
    // UTF-8, and JsonDecodingError naming the first problem otherwise. A text longer than
    // longestPastedJSON, or one whose first character starts an array or a string, is refused without
    // reading the rest. Stores nothing.
    static CompactTemplateRecord importCompactJSON(const QString& text);

    // The header and one line per master in template-number order, every data field quoted, lines
    // joined by line feeds with none after the last.
    static QString exportMasterCSV(const std::vector<TemplateMasterRecord*>& records);

    // Plain-text work instructions: overview, materials, production steps in step order, pricing and
    // safety flags, lines joined by line feeds with none after the last.
    static QString projectPacketText(const CraftTemplate& craftTemplate);
};

} // namespace tallowmere

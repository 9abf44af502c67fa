#pragma once

#include <QString>

namespace tallowmere {

// A file name proposed in a save dialog for a name the owner typed, such as "Table-Sign.svg": the
// name on one line (singleLineText), with "/", ":" and every space written as "-", cut to 200 bytes of
// UTF-8 at a character boundary so that the file system takes it, then the extension (".svg").
QString proposedFileName(const QString& name, const QString& extension);

// Two more rules make file names from names the owner typed. Both split the text at every character that
// is not a letter, mark or number (any script) and join the pieces with "-"; they differ in their
// fallbacks.

// Names inside a Cricut handoff package (folder, master, layer and tile files): "Cricut-Project" when
// nothing is left. A long name is cut to 120 bytes of UTF-8 at a character boundary, so that every file
// name of the package fits the file system.
QString handoffSafeName(const QString& text);

// The stem of a designer export's file name: the trimmed name, or "Tallowmere-Design" when it is blank,
// split and joined. A name of punctuation only gives the empty stem.
QString designExportFileStem(const QString& designName);

} // namespace tallowmere

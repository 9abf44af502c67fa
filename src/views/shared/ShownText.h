#pragma once

#include <QString>

namespace tallowmere {

// How much of a record's free text a place outside its editor shows: far more than any real text holds,
// so that only a text pasted or imported by the megabyte is cut, and little enough to lay out at once.
inline constexpr qsizetype shownTextLength = 4000;

// A record's free text as list rows, cards, tables, tooltips and detail panes show it: the whole text up
// to `shownTextLength` characters, else as much of its start as fits there, cut between two
// user-perceived characters, and "…". The record and its editor keep the whole text.
QString shownText(const QString& text);

} // namespace tallowmere

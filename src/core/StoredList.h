#pragma once

#include <QString>
#include <QStringList>

namespace tallowmere {

// Lists stored as one text: joined with ","; read back split on ",", trimmed, empty entries dropped.
QString joinStoredList(const QStringList& items);
QStringList splitStoredList(const QString& stored);

} // namespace tallowmere

/*
 * Gives GoogleTest readable output for QString, QStringList and QPoint in failure messages, with
 * texts printed as UTF-8 in double quotes.
 */
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <ostream>

// Lets GoogleTest print Qt texts and points in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A list prints as {"a", "b"}, with commas only between items, and as {} when empty.
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i == 0 ? "" : ", ") << '"' << list[i].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

/*
 * Turns every record of the TallowmereSchema types into lines of text, so tests can compare two
 * stores by string equality. dumpStore goes through the schema's types in list order. For each
 * type, dumpRecords writes a header with the type name and record count, then one line per fetched
 * record of name=value pairs joined by "; ". dumpedValue tags each kind of stored value, so values
 * of different kinds never print alike.
 */
#pragma once

#include "models/TallowmereSchema.h"
#include "store/ModelContext.h"
#include "store/SqlColumns.h"

#include <QCryptographicHash>
#include <QStringList>

namespace tallowmere::testing {

// Every record of a store as text, one line a record in insertion order, type by type: each declared
// field by name, relationships (stored or kept from their inverse) as the related ids. Two stores
// that read the same give the same text.
namespace detail {

inline QString dumpedValue(const StoredValue& value) {
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return QStringLiteral("null");
            } else if constexpr (std::is_same_v<V, QString>) {
                // Backslashes are escaped first; otherwise the backslashes added for newlines
                // would be doubled as well. A real newline becomes \n, while a literal backslash
                // followed by n becomes \\n, so the two stay distinct.
                QString text = v;
                text.replace(u'\\', QStringLiteral("\\\\"))
                    .replace(u'\n', QStringLiteral("\\n"))
                    .replace(u'\r', QStringLiteral("\\r"));
                return u'"' + text + u'"';
            } else if constexpr (std::is_same_v<V, qint64>) {
                return QString::number(v);
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? QStringLiteral("true") : QStringLiteral("false");
            } else if constexpr (std::is_same_v<V, double>) {
                // Seventeen significant digits are enough to round-trip any double, so two values
                // that differ only in the last bit still print differently.
                return QString::number(v, 'g', 17);
            } else if constexpr (std::is_same_v<V, Decimal>) {
                return QStringLiteral("dec:") + v.toString();
            } else if constexpr (std::is_same_v<V, QDateTime>) {
                return QStringLiteral("date:") + storedDateText(v);
            } else if constexpr (std::is_same_v<V, QUuid>) {
                return QStringLiteral("uuid:") + v.toString(QUuid::WithoutBraces);
            } else {
                // Any remaining alternative is printed as its size and the SHA-256 of its bytes in
                // hex. This keeps lines short while different contents still give different text.
                return QStringLiteral("bytes:%1:").arg(v.size()) +
                       QString::fromLatin1(QCryptographicHash::hash(v, QCryptographicHash::Sha256).toHex());
            }
        },
        value);
}

template <class R> void dumpRecords(const std::vector<R*>& records, QStringList& lines) {
    const auto& declaration = R::declaration();
    // The header is written even for a type with no records, so stores differing only in an empty
    // table still produce the same "0 records" line.
    lines << QStringLiteral("%1: %2 records").arg(declaration.typeName()).arg(records.size());
    for (const R* record : records) {
        QStringList fields;
        for (const auto& field : declaration.fields()) {
            fields << field->name() + u'=' + dumpedValue(field->value(*record));
        }
        lines << fields.join(QStringLiteral("; "));
    }
}

template <class... R> QString dumpStore(const ModelContext& context, RecordTypeList<R...>) {
    QStringList lines;
    (dumpRecords<R>(context.fetch<R>(), lines), ...);
    // The trailing newline means every line, including the last, ends the same way.
    return lines.join(u'\n') + u'\n';
}

} // namespace detail

inline QString dumpStore(const ModelContext& context) {
    return detail::dumpStore(context, TallowmereSchema());
}

} // namespace tallowmere::testing

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallowmere {

// A search text prepared once for searching many records.
class SearchText {
public:
    explicit SearchText(const QString& text);
    const QString& text() const { return m_text; }

private:
    friend class SearchIndex;
    QString m_text;
    std::optional<QByteArray> m_asciiLowered; // when the text is ASCII
};

// The searched texts of many records, prepared once for many searches. `contains` answers as
// localizedCaseInsensitiveContains on each of the record's texts would. Records whose texts are all
// ASCII are kept lower-cased in one buffer, so an ASCII search reads through memory in order and
// compares plain bytes.
class SearchIndex {
public:
    void clear();
    void reserve(std::size_t records);
    // Adds the texts of the next record.
    void append(const QStringList& texts);
    std::size_t size() const { return m_records.size(); }
    bool contains(std::size_t record, const SearchText& search) const;

private:
    struct Entry {
        qsizetype start;  // in m_asciiLowered, or the index in m_otherTexts
        qsizetype length; // -1 for a record kept as given: without texts or with one outside ASCII
    };
    QByteArray m_asciiLowered; // each ASCII record's texts lower-cased and joined by NUL
    std::vector<Entry> m_records;
    std::vector<QStringList> m_otherTexts; // the records kept as given
};

} // namespace tallowmere

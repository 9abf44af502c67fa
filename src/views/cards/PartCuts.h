#pragma once

#include <QString>
#include <QStringView>

namespace tallowmere {

// Where a long line of a LongTextEdit may be cut into parts: only between two grapheme clusters, as the
// layout finds them with what stands around the cut.

// Three texts read as one, so that a cut is judged with what stands around it.
class JoinedText {
public:
    JoinedText(QStringView before, QStringView text, QStringView after) : m_parts{before, text, after} {}

    qsizetype size() const { return m_parts[0].size() + m_parts[1].size() + m_parts[2].size(); }
    QChar at(qsizetype index) const;
    QString slice(qsizetype from, qsizetype to) const;

private:
    QStringView m_parts[3];
};

// True when the text may be cut at `at`: between two grapheme clusters, and not before a regional
// indicator, whose pairs the layout finds from what stands before the run.
bool isClusterBoundary(const JoinedText& text, qsizetype at);

// Where a part ends that may reach `limit`: after a blank close before the limit when there is one, else
// at the last boundary between grapheme clusters before it, else at the first one after it (a long run
// of flags is cut after it); `shortest` is where the part may end at the earliest, `lineEnd` where the
// line ends.
qsizetype partCutPosition(const JoinedText& text, qsizetype shortest, qsizetype limit, qsizetype lineEnd);

} // namespace tallowmere

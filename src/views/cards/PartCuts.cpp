#include "views/cards/PartCuts.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tallowmere {

namespace {

// A long line is cut after a blank within this many characters before a part is full.
constexpr qsizetype blankSearch = 256;
// How far a cut looks back for a boundary between grapheme clusters before it looks ahead.
constexpr qsizetype clusterSearch = 64;

bool isRegionalIndicatorAt(const JoinedText& text, qsizetype index) {
    return index >= 0 && index + 1 < text.size() && text.at(index) == QChar(0xD83C) &&
           text.at(index + 1).unicode() >= 0xDDE6 && text.at(index + 1).unicode() <= 0xDDFF;
}

// Where the text around `at` is read from to find its grapheme clusters: a few characters each side,
// and a run of regional indicators whole, as flags pair them from the run's start.
qsizetype contextStart(const JoinedText& text, qsizetype at) {
    qsizetype from = std::max<qsizetype>(at - clusterSearch / 2, 0);
    if (from > 0 && text.at(from).isLowSurrogate()) {
        --from;
    }
    while (isRegionalIndicatorAt(text, from - 2)) {
        from -= 2;
    }
    return from;
}

} // namespace

QChar JoinedText::at(qsizetype index) const {
    for (QStringView part : m_parts) {
        if (index < part.size()) {
            return part[index];
        }
        index -= part.size();
    }
    return {};
}

QString JoinedText::slice(qsizetype from, qsizetype to) const {
    QString slice;
    slice.reserve(to - from);
    for (QStringView part : m_parts) {
        const qsizetype start = std::clamp<qsizetype>(from, 0, part.size());
        const qsizetype end = std::clamp<qsizetype>(to, 0, part.size());
        slice += part.sliced(start, end - start);
        from -= part.size();
        to -= part.size();
    }
    return slice;
}

bool isClusterBoundary(const JoinedText& text, qsizetype at) {
    if (at <= 0 || at >= text.size()) {
        return true;
    }
    if (isRegionalIndicatorAt(text, at) ||
        (text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())) {
        return false;
    }
    const qsizetype from = contextStart(text, at);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                               text.slice(from, std::min(at + clusterSearch / 2, text.size())));
    finder.setPosition(int(at - from));
    return finder.isAtBoundary();
}

qsizetype partCutPosition(const JoinedText& text, qsizetype shortest, qsizetype limit, qsizetype lineEnd) {
    for (qsizetype at = limit; at > shortest && at > limit - blankSearch; --at) {
        if (text.at(at - 1) == u' ' && isClusterBoundary(text, at)) {
            return at;
        }
    }
    for (qsizetype at = limit; at >= shortest && at > limit - clusterSearch; --at) {
        if (isClusterBoundary(text, at)) {
            return at;
        }
    }
    for (qsizetype at = limit + 1; at < lineEnd; ++at) {
        if (isClusterBoundary(text, at)) {
            return at;
        }
    }
    return lineEnd;
}

} // namespace tallowmere

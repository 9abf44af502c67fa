#include "core/SingleLineText.h"

namespace tallowmere {

namespace {

bool breaksTheLine(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString singleLineText(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        if (breaksTheLine(c)) {
            c = u' ';
        }
    }
    return line;
}

} // namespace tallowmere

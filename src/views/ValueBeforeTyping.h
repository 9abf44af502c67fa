#pragma once

#include "core/Decimal.h"

#include <QString>

#include <optional>

namespace tallowmere {

// What a field that takes every change of its text at once remembers while the owner types a text: the
// value it held before that typing began, which a text that does not read as a number puts back, so the
// field never holds a number read from part of what was typed ("1" on the way to "1,5"). Typing goes on
// while each change adds to the end of the text; any other change (erasing, typing over a selection,
// pasting) begins a new typing.
class ValueBeforeTyping {
public:
    // The value a change to `text` gives a field holding `current`: `read` when the text reads,
    // otherwise the value before the typing began; none when the text does not read and the field holds
    // that value already.
    std::optional<Decimal> valueFor(const QString& text, const std::optional<Decimal>& read,
                                    const Decimal& current) {
        if (!m_value || !text.startsWith(m_text))
            m_value = current;
        m_text = text;
        if (read)
            return read;
        if (current != *m_value)
            return m_value;
        return std::nullopt;
    }
    // Editing has ended, or the field was given a value: the next change begins a new typing.
    void reset() {
        m_value.reset();
        m_text.clear();
    }

private:
    std::optional<Decimal> m_value;
    QString m_text;
};

} // namespace tallowmere

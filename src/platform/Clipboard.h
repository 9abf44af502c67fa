#pragma once

#include <QString>

#include <optional>

namespace tallowmere {

// The desktop's general clipboard, as plain text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text, or nothing when it holds no text.
    virtual std::optional<QString> text() const = 0;
    // Replaces the clipboard's whole contents by the text.
    virtual void setText(const QString& text) = 0;
};

class SystemClipboard : public Clipboard {
public:
    std::optional<QString> text() const override;
    void setText(const QString& text) override;
};

} // namespace tallowmere

#include "views/Symbols.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMap>

namespace tallowmere {
namespace {

// Every symbol name the screens show: each has its own drawing, so two different names never
// look alike and no screen falls back to the placeholder circle on a desktop without an icon theme.
TEST(SymbolsTest, EverySymbolOfTheScreensHasItsOwnDrawing) {
    const char* names[] = {
        "calendar",
        "calendar.badge.clock",
        "clock",
        "percent",
        "equal.circle",
        "creditcard",
        "gauge.with.dots.needle.bottom.50percent",
        "person.crop.circle.badge.questionmark",
        "hammer",
        "lock",
        "plusminus",
        "dollarsign.circle",
        "chart.line.uptrend.xyaxis",
        "chart.bar",
        "tray",
        "target",
        "plus",
        "checkmark.circle",
        "exclamationmark.triangle",
        "cabinet",
        "shippingbox",
        "magnifyingglass",
        "pencil",
        "trash",
        "function",
        "info.circle",
        "doc.on.doc",
        "doc.badge.plus",
        "paperplane",
        "checkmark.seal",
        "arrow.triangle.2.circlepath",
        "forward.frame",
        "doc.text",
        "printer",
        "tablecells",
        "shippingbox.and.arrow.backward",
        "checkmark.circle.fill",
        "exclamationmark.circle.fill",
        "circle",
        "circle.dashed",
        "checklist",
        "textformat",
        "rectangle",
        "oval",
        "line.diagonal",
        "photo",
        "lock.fill",
        "eye.slash",
        "arrow.up",
        "arrow.down",
        "wand.and.stars",
        "externaldrive",
        "tray.and.arrow.down",
        "checkmark",
        "arrow.counterclockwise",
        "bolt.slash",
        "key.slash",
        "plus.square.on.square",
        "sidebar.left",
        "star",
        "star.fill",
        "ellipsis.circle",
        "no.such.symbol",
    };
    QMap<QByteArray, QString> drawings;
    for (const char* name : names) {
        const QString symbol = QString::fromLatin1(name);
        EXPECT_EQ(Symbols::isBuiltIn(symbol), symbol != "no.such.symbol") << name;
        const QImage image = Symbols::icon(symbol, Qt::black).pixmap(48, 48).toImage();
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(drawings.contains(pixels))
            << name << " looks like " << drawings.value(pixels).toStdString();
        drawings.insert(pixels, symbol);
    }
}

} // namespace
} // namespace tallowmere

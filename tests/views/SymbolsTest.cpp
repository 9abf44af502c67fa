#include "views/Symbols.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPalette>
#include <QPicture>

#include <algorithm>
#include <cstdlib>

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

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// `icon` painted in a 20-point square at a place that is not on a whole pixel at every scale,
// on a screen `ratio` pixels to the point; through a picture, it draws its lines straight onto it.
QImage painted(const QIcon& icon, qreal ratio, QIcon::Mode mode, bool throughPicture) {
    QImage image(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect rect(5, 7, 20, 20);
    if (throughPicture) {
        QPicture picture;
        QPainter recorder(&picture);
        icon.paint(&recorder, rect, Qt::AlignCenter, mode);
        recorder.end();
        painter.drawPicture(0, 0, picture);
    } else {
        icon.paint(&painter, rect, Qt::AlignCenter, mode);
    }
    painter.end();
    return image;
}

// A symbol keeps its drawings: each looks as its lines drawn straight onto the screen would, at
// every scale and in every state, and a drawing in a colour the palette no longer has is not used.
TEST(SymbolsTest, AKeptDrawingLooksAsTheLinesDrawnAnewAndFollowsThePalette) {
    const QPalette original = QApplication::palette();
    for (const QColor& text : {QColor(Qt::black), QColor(0x20, 0x60, 0xe0)}) {
        QPalette palette = original;
        palette.setColor(QPalette::WindowText, text);
        QApplication::setPalette(palette);
        for (const QColor& tint : {QColor(), QColor(Qt::red)}) {
            const QIcon icon = Symbols::icon(QStringLiteral("checkmark.seal"), tint);
            for (qreal ratio : {1.0, 1.5, 2.0}) {
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Disabled}) {
                    SCOPED_TRACE(testing::Message()
                                 << text.name().toStdString() << " tint " << tint.name().toStdString()
                                 << " at " << ratio << " mode " << int(mode));
                    const QImage kept = painted(icon, ratio, mode, false);
                    EXPECT_LE(largestDifference(kept, painted(icon, ratio, mode, true)), 2);
                    EXPECT_EQ(kept, painted(icon, ratio, mode, false));
                }
            }
        }
    }
    QApplication::setPalette(original);
}

} // namespace
} // namespace tallowmere

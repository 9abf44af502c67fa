/*
 * Shared checks for tests that produce SVG text. The main check drains the text through an XML
 * reader, then matches the root tag's width, height and view box attributes as literal strings. It
 * then loads the text in QSvgRenderer, compares the renderer's default size and view box with the
 * expected numbers, and paints it once onto a small image. The DesignSize overload turns a size
 * into the same strings through plainNumber and the view box's attribute value, so both kinds of
 * caller share one path.
 */
#pragma once

#include "core/MoneyText.h"
#include "services/DesignMeasurement.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace tallowmere::testing {

// Qt's SVG renderer reads one inch as 90 of its pixels.
inline constexpr double svgRendererPixelsPerInch = 90;

// The SVG text parses as XML and renders, and its root declares `width` and `height` in inches and
// the view box given; the renderer then sees that physical size.
inline void expectReadableSvg(const QString& svg, const QString& widthInches, const QString& heightInches,
                              const QString& viewBox) {
    // The reader is drained to the end so that an XML error anywhere in the text, not only in the
    // root, is reported with its line.
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line "
                                    << reader.lineNumber();

    // Only the first opening svg tag is taken; if none matches, rootTag is empty and all three
    // contains checks below fail.
    static const QRegularExpression root(QStringLiteral("<svg [^>]*>"));
    const QString rootTag = root.match(svg).captured();
    // The leading space in each pattern stops a match inside a longer attribute name such as
    // stroke-width, whose width follows a hyphen.
    EXPECT_TRUE(rootTag.contains(QStringLiteral(" width=\"%1in\"").arg(widthInches)))
        << rootTag.toStdString();
    EXPECT_TRUE(rootTag.contains(QStringLiteral(" height=\"%1in\"").arg(heightInches)))
        << rootTag.toStdString();
    EXPECT_TRUE(rootTag.contains(QStringLiteral(" viewBox=\"%1\"").arg(viewBox))) << rootTag.toStdString();

    QSvgRenderer renderer(svg.toUtf8());
    // ASSERT returns from this function on failure, so the size checks and the painting run only
    // on a document the renderer accepted.
    ASSERT_TRUE(renderer.isValid());
    // Example: a width of "12" inches is expected as 12 × 90 = 1080 renderer pixels, within one
    // pixel because defaultSize holds whole pixels.
    EXPECT_NEAR(renderer.defaultSize().width(), widthInches.toDouble() * svgRendererPixelsPerInch, 1);
    EXPECT_NEAR(renderer.defaultSize().height(), heightInches.toDouble() * svgRendererPixelsPerInch, 1);
    // The view box is split on single spaces; box.value gives an empty string, read as 0, when
    // fewer than four parts exist.
    const QStringList box = viewBox.split(u' ');
    EXPECT_NEAR(renderer.viewBoxF().width(), box.value(2).toDouble(), 0.001);
    EXPECT_NEAR(renderer.viewBoxF().height(), box.value(3).toDouble(), 0.001);
    // Rendering onto a throwaway 64 by 64 image exercises the paint path; nothing in the image is
    // inspected.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
}

inline void expectReadableSvg(const QString& svg, const DesignSize& size) {
    expectReadableSvg(svg, plainNumber(size.widthInches()), plainNumber(size.heightInches()),
                      size.viewBox().attributeValue());
}

} // namespace tallowmere::testing

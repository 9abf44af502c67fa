#pragma once

#include "services/SVGCanvas.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

namespace tallowmere {

enum class ProofImageFormat { png, jpeg, pdf };

// Draws an SVG canvas into a raster proof image for a customer: a white picture of the requested pixel
// size with the canvas fitted and centred, hidden layers left out, text drawn upright and centred on
// its point. The SVG markup is not read. Encoding failures give empty bytes.
struct DesignProofExporter {
    // What the designer exports: 1600 by 1200 pixels, JPEG at compression 0.9.
    static constexpr QSizeF designerPixelSize{1600, 1200};
    static constexpr double designerJpegCompression = 0.9;

    static QByteArray pngData(const SVGCanvas& canvas, QSizeF pixelSize);
    // `compression` from 0 (smallest file) to 1 (best quality).
    static QByteArray jpegData(const SVGCanvas& canvas, QSizeF pixelSize, double compression);
    // One page of the pixel size in points, holding the raster image.
    static QByteArray pdfData(const SVGCanvas& canvas, QSizeF pixelSize);

    // A proof in the given format (JPEG at the designer's compression). Throws UserFacingError when the
    // image cannot be drawn or encoded, so an empty file is never written as a proof.
    static QByteArray proofData(const SVGCanvas& canvas, ProofImageFormat format,
                                QSizeF pixelSize = designerPixelSize);

    // The drawn picture; a null image when one of that size cannot be made.
    static QImage renderImage(const SVGCanvas& canvas, QSizeF pixelSize);
};

} // namespace tallowmere

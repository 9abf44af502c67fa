/*
 * Turns symbol names into icons: a fixed table maps each built-in name to SVG line art on a
 * 24-unit grid, and icon() wraps that art in a SymbolIconEngine with the caller's tint, or falls
 * back to the desktop theme and then to a generic circle. At paint time the engine wraps the art
 * in a full SVG document whose stroke and "currentColor" take the colour chosen for the icon mode.
 * It then either renders it straight onto the painter or reuses a rasterised pixmap held in the
 * global QPixmapCache. The cache key holds colour, sub-pixel rectangle and the art itself, so
 * icons that share a name and tint also share cached drawings.
 */
#include "views/Symbols.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

namespace tallowmere::Symbols {

namespace {

// Line art on a 24-unit grid; the stroke and "currentColor" become the tint when drawn.
const QHash<QString, QString>& builtInSymbols() {
    // A function-local static, so the table is built once, on the first lookup by icon() or
    // isBuiltIn(), and every later call returns the same hash by reference.
    static const QHash<QString, QString>
        symbols{
            {"chart.bar.xaxis", R"(<path d="M3 20h18"/><path d="M7 16v-5M12 16V5M17 16V9"/>)"},
            {"chart.bar", R"(<path d="M6 20v-8M12 20V4M18 20v-12"/>)"},
            {"flag.checkered",
             R"(<path d="M5 21V4"/><path d="M5 4h13l-2.5 4.5L18 13H5"/><path d="M9 4v9M13 4v9"/>)"},
            {"lightbulb",
             R"(<path d="M9 18h6M10 21h4"/><path d="M12 3a6 6 0 0 0-3.8 10.6c.6.6.8 1.3.8 2.4h6c0-1.1.2-1.8.8-2.4A6 6 0 0 0 12 3z"/>)"},
            {"sparkles",
             R"(<path d="M10 3l1.8 5.2L17 10l-5.2 1.8L10 17l-1.8-5.2L3 10l5.2-1.8z"/><path d="M18 14l.9 2.1 2.1.9-2.1.9-.9 2.1-.9-2.1-2.1-.9 2.1-.9z"/>)"},
            {"scope",
             R"(<circle cx="12" cy="12" r="8"/><circle cx="12" cy="12" r="2.5"/><path d="M12 2v4M12 18v4M2 12h4M18 12h4"/>)"},
            {"person.2",
             R"(<circle cx="9" cy="8" r="3.5"/><path d="M3 20c0-3.5 2.7-6 6-6s6 2.5 6 6"/><circle cx="17" cy="9" r="2.5"/><path d="M16.5 14c2.6 0 4.5 2 4.5 5"/>)"},
            {"tray.full",
             R"(<path d="M3 14l2.5-9h13L21 14v6H3z"/><path d="M3 14h5l1 2h6l1-2h5"/><path d="M8 8h8M7.5 11h9"/>)"},
            {"tray", R"(<path d="M3 14l2.5-9h13L21 14v6H3z"/><path d="M3 14h5l1 2h6l1-2h5"/>)"},
            {"rectangle.3.group",
             R"(<rect x="3" y="4" width="8" height="7" rx="1.5"/><rect x="13" y="4" width="8" height="7" rx="1.5"/><rect x="3" y="13" width="18" height="7" rx="1.5"/>)"},
            {"paintbrush.pointed",
             R"(<path d="M20 4l-8.5 9.5"/><path d="M11.5 13.5l-1-1"/><path d="M10.5 12.5c-3 0-5 2-5 4.5 0 1.4-.8 2.6-2 3 4.5.6 8.5-1.6 8.5-5.5z"/>)"},
            {"square.and.arrow.up",
             R"(<path d="M8 10H6v10h12V10h-2"/><path d="M12 15V3"/><path d="M8.5 6.5L12 3l3.5 3.5"/>)"},
            {"square.and.arrow.down",
             R"(<path d="M8 10H6v10h12V10h-2"/><path d="M12 3v12"/><path d="M8.5 11.5L12 15l3.5-3.5"/>)"},
            {"checkmark.seal",
             R"(<path d="M12 2.5l2.3 1.7 2.8-.2.9 2.7 2.3 1.6-.9 2.7.9 2.7-2.3 1.6-.9 2.7-2.8-.2L12 21.5l-2.3-1.7-2.8.2-.9-2.7-2.3-1.6.9-2.7-.9-2.7 2.3-1.6.9-2.7 2.8.2z"/><path d="M8.5 12.2l2.4 2.3 4.6-4.8"/>)"},
            {"checkmark.circle", R"(<circle cx="12" cy="12" r="9"/><path d="M8 12.3l2.8 2.7L16 9.5"/>)"},
            {"shippingbox",
             R"(<path d="M3 7.5L12 3l9 4.5v9L12 21l-9-4.5z"/><path d="M3 7.5l9 4.5 9-4.5M12 12v9"/>)"},
            {"shippingbox.circle",
             R"(<circle cx="12" cy="12" r="9.5"/><path d="M7 9.5L12 7l5 2.5v5L12 17l-5-2.5z"/><path d="M7 9.5l5 2.5 5-2.5M12 12v5"/>)"},
            {"square.on.square",
             R"(<rect x="8" y="8" width="12" height="12" rx="2"/><path d="M16 8V5a1 1 0 0 0-1-1H5a1 1 0 0 0-1 1v10a1 1 0 0 0 1 1h3"/>)"},
            {"doc.on.doc", R"(<path d="M9 7h7l3 3v10H9z"/><path d="M16 7v3h3"/><path d="M15 7V4H5v13h4"/>)"},
            {"books.vertical",
             R"(<rect x="3" y="4" width="5" height="16" rx="1"/><rect x="9.5" y="4" width="5" height="16" rx="1"/><path d="M16 5.6l3.4-.9 3.3 14.6-3.4.9z"/>)"},
            {"text.book.closed",
             R"(<path d="M5 18V6a2 2 0 0 1 2-2h12v14"/><path d="M5 18a2 2 0 0 0 2 2h12v-4H7a2 2 0 0 0-2 2z"/><path d="M9 8h6M9 11h4"/>)"},
            {"dollarsign.circle",
             R"(<circle cx="12" cy="12" r="9.5"/><path d="M15 8.8c-.5-1-1.6-1.6-3-1.6-1.7 0-2.9.9-2.9 2.2 0 3 5.9 1.6 5.9 4.7 0 1.4-1.3 2.4-3 2.4-1.5 0-2.7-.6-3.2-1.7"/><path d="M12 5.2v2M12 16.7v2"/>)"},
            {"cabinet",
             R"(<rect x="5" y="3" width="14" height="18" rx="1.5"/><path d="M5 12h14"/><path d="M10 7.5h4M10 16.5h4"/>)"},
            {"truck.box",
             R"(<path d="M2 6h11v11H2z"/><path d="M13 10h4.5L21 13.5V17h-8"/><circle cx="6" cy="18" r="1.8"/><circle cx="17" cy="18" r="1.8"/>)"},
            {"megaphone",
             R"(<path d="M3 10v4h3l9 5V5L6 10z"/><path d="M18 9.5a3.5 3.5 0 0 1 0 5"/><path d="M7 14l1.5 5H11l-1-4"/>)"},
            {"chart.pie",
             R"(<circle cx="12" cy="12" r="9"/><path d="M12 3v9l6.4 6.4"/><path d="M12 12H3"/>)"},
            {"gearshape",
             R"(<circle cx="12" cy="12" r="3"/><path d="M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1"/><circle cx="12" cy="12" r="6.5"/>)"},
            {"questionmark.circle",
             R"(<circle cx="12" cy="12" r="9.5"/><path d="M9.3 9.3a2.8 2.8 0 1 1 3.9 2.6c-.8.4-1.2 1-1.2 1.9v.7"/><path d="M12 17.2v.3"/>)"},
            {"wrench.and.screwdriver",
             R"(<path d="M20.5 7.5a4.5 4.5 0 0 1-6.1 4.2L7 19.1a1.9 1.9 0 0 1-2.7-2.7l7.4-7.4A4.5 4.5 0 0 1 16.5 3l-2.6 2.6.5 2.9 2.9.5z"/><path d="M3.5 4.5l1.5-1 5 5-1.5 1.5z"/><path d="M14.5 14.5l5 5"/>)"},
            {"calendar",
             R"(<rect x="3" y="5" width="18" height="16" rx="2"/><path d="M3 10h18M8 3v4M16 3v4"/>)"},
            {"calendar.badge.clock",
             R"(<path d="M10.5 20H5a2 2 0 0 1-2-2V7a2 2 0 0 1 2-2h13a2 2 0 0 1 2 2v3"/><path d="M3 10h17M8 3v4M15 3v4"/><circle cx="17" cy="17" r="4.5"/><path d="M17 15v2l1.5 1"/>)"},
            {"clock", R"(<circle cx="12" cy="12" r="9.5"/><path d="M12 7v5l3.5 2"/>)"},
            {"percent",
             R"(<path d="M19 5L5 19"/><circle cx="7" cy="7" r="2.5"/><circle cx="17" cy="17" r="2.5"/>)"},
            {"equal.circle", R"(<circle cx="12" cy="12" r="9.5"/><path d="M8 10h8M8 14h8"/>)"},
            {"creditcard",
             R"(<rect x="2.5" y="5" width="19" height="14" rx="2"/><path d="M2.5 9.5h19M6 15h4"/>)"},
            {"gauge.with.dots.needle.bottom.50percent",
             R"(<circle cx="12" cy="12" r="9.5"/><circle cx="12" cy="14" r="1.5"/><path d="M13 12.8l3-4.3"/><path d="M6.5 14h.01M8.1 9.2h.01M12 7.3h.01M17.5 14h.01"/>)"},
            {"person.crop.circle.badge.questionmark",
             R"(<circle cx="10" cy="13" r="7.5"/><circle cx="10" cy="11" r="2.5"/><path d="M5.2 18.5c1.1-1.8 2.8-2.8 4.8-2.8s3.7 1 4.8 2.8"/><path d="M17 4.8a2.3 2.3 0 1 1 3.2 2.1c-.6.3-.9.7-.9 1.3v.4"/><path d="M19.3 11v.1"/>)"},
            {"hammer", R"(<path d="M13.5 10.5L4 20"/><path d="M10.5 7.5L14 4l6 6-3.5 3.5z"/>)"},
            {"lock",
             R"(<rect x="5" y="10.5" width="14" height="10" rx="2"/><path d="M8 10.5V7a4 4 0 0 1 8 0v3.5"/>)"},
            {"plusminus", R"(<path d="M12 3.5v8M8 7.5h8M8 18h8"/>)"},
            {"plus", R"(<path d="M12 5v14M5 12h14"/>)"},
            {"info.circle", R"(<circle cx="12" cy="12" r="9"/><path d="M12 11v6"/><path d="M12 7.5v.5"/>)"},
            {"function",
             R"(<path d="M13.5 4.2c-1.6-.5-3 .3-3.4 2L7.9 17.8c-.4 1.7-1.8 2.5-3.4 2"/><path d="M6.5 10h6"/><path d="M14 12l5.5 7M19.5 12L14 19"/>)"},
            {"magnifyingglass", R"(<circle cx="10.5" cy="10.5" r="6.5"/><path d="M15.2 15.2L21 21"/>)"},
            {"pencil", R"(<path d="M4 20l1-4L16.5 4.5a2.1 2.1 0 0 1 3 3L8 19z"/><path d="M14.5 6.5l3 3"/>)"},
            {"trash",
             R"(<path d="M4 7h16"/><path d="M9 7V4h6v3"/><path d="M6 7l1 13h10l1-13"/><path d="M10 11v6M14 11v6"/>)"},
            {"person.crop.circle",
             R"(<circle cx="12" cy="12" r="9.5"/><circle cx="12" cy="10" r="3.2"/><path d="M6 18.5c1.3-2.3 3.5-3.5 6-3.5s4.7 1.2 6 3.5"/>)"},
            {"person.badge.plus",
             R"(<circle cx="9" cy="8" r="3.5"/><path d="M3 20c0-3.5 2.7-6 6-6 1.5 0 2.8.5 3.9 1.3"/><path d="M18 13v7M14.5 16.5h7"/>)"},
            {"target",
             R"(<circle cx="12" cy="12" r="9"/><circle cx="12" cy="12" r="5.5"/><circle cx="12" cy="12" r="2"/>)"},
            {"chart.line.uptrend.xyaxis",
             R"(<path d="M3 3v18h18"/><path d="M6.5 15.5l4-4 3 3 6-6.5"/><path d="M15.5 8h4v4"/>)"},
            {"printer",
             R"(<path d="M7 9V3h10v6"/><rect x="3" y="9" width="18" height="8" rx="1.5"/><path d="M7 14h10v7H7z"/>)"},
            {"tablecells",
             R"(<rect x="3" y="4" width="18" height="16" rx="1.5"/><path d="M3 9.5h18M3 15h18M9.5 4v16"/>)"},
            {"shippingbox.and.arrow.backward",
             R"(<path d="M9 6.5L15 3.5l6 3v7L15 16.5l-6-3z"/><path d="M9 6.5l6 3 6-3M15 9.5v7"/><path d="M11 19.5H3.5M6.5 16.5l-3 3 3 3"/>)"},
            {"folder",
             R"(<path d="M3 6.5a1.5 1.5 0 0 1 1.5-1.5H9l2 2.5h8.5A1.5 1.5 0 0 1 21 9v9.5a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 18.5z"/>)"},
            {"doc.on.clipboard",
             R"(<path d="M9 4H6v17h12V4h-3"/><rect x="9" y="2.5" width="6" height="3" rx="1"/><path d="M9 10h6M9 13.5h6M9 17h4"/>)"},
            {"doc.text",
             R"(<path d="M6 3h8l4 4v14H6z"/><path d="M14 3v4h4"/><path d="M9 11h6M9 14.5h6M9 18h4"/>)"},
            {"exclamationmark.triangle",
             R"(<path d="M12 3.5L2.5 20h19z"/><path d="M12 9.5v5"/><path d="M12 17.3v.2"/>)"},
            {"textformat",
             R"(<path d="M3 18L8 6l5 12M4.7 14h6.6"/><path d="M15 11.5c.6-1 1.6-1.5 2.8-1.5 1.8 0 2.7 1 2.7 2.8V18"/><path d="M20.5 14.3c-3.6 0-5.5.8-5.5 2.2 0 1 .8 1.7 2 1.7 1.8 0 3.5-1.3 3.5-3.2"/>)"},
            {"rectangle", R"(<rect x="3" y="6" width="18" height="12" rx="2"/>)"},
            {"oval", R"(<ellipse cx="12" cy="12" rx="9.5" ry="6.5"/>)"},
            {"line.diagonal", R"(<path d="M5 19L19 5"/>)"},
            {"photo",
             R"(<rect x="3" y="5" width="18" height="14" rx="2"/><circle cx="8.5" cy="10" r="1.8"/><path d="M3.5 17l5-4.5 3.5 3 3-2.5 5.5 4.5"/>)"},
            {"lock.fill", R"(<rect x="5" y="10.5" width="14" height="10" rx="2" fill="currentColor"/><path d="M8 10.5V7a4 4 0 0 1 8 0v3.5"/>)"},
            {"eye.slash",
             R"(<path d="M2.5 12s3.5-6 9.5-6 9.5 6 9.5 6-3.5 6-9.5 6-9.5-6-9.5-6z"/><circle cx="12" cy="12" r="2.8"/><path d="M4 4l16 16"/>)"},
            {"arrow.up", R"(<path d="M12 20V4M6 10l6-6 6 6"/>)"},
            {"arrow.down", R"(<path d="M12 4v16M6 14l6 6 6-6"/>)"},
            {"plus.square.on.square",
             R"(<rect x="8" y="8" width="12" height="12" rx="2"/><path d="M16 8V5a1 1 0 0 0-1-1H5a1 1 0 0 0-1 1v10a1 1 0 0 0 1 1h3"/><path d="M14 11v6M11 14h6"/>)"},
            {"sidebar.left",
             R"(<rect x="3" y="4" width="18" height="16" rx="2"/><path d="M9 4v16M5 8h2M5 11h2"/>)"},
            {"star", R"(<path d="M12 3l2.7 5.6 6.1.9-4.4 4.3 1 6.1L12 17l-5.4 2.9 1-6.1-4.4-4.3 6.1-.9z"/>)"},
            {"star.fill",
             R"(<path d="M12 3l2.7 5.6 6.1.9-4.4 4.3 1 6.1L12 17l-5.4 2.9 1-6.1-4.4-4.3 6.1-.9z" fill="currentColor"/>)"},
            {"ellipsis.circle",
             R"(<circle cx="12" cy="12" r="9.5"/><path d="M7.5 12h.01M12 12h.01M16.5 12h.01" stroke-width="2.6"/>)"},
            {"xmark.circle", R"(<circle cx="12" cy="12" r="9.5"/><path d="M8.5 8.5l7 7M15.5 8.5l-7 7"/>)"},
            {"doc.badge.plus",
             R"(<path d="M13 21H6V3h8l4 4v6"/><path d="M14 3v4h4"/><path d="M18 15v6M15 18h6"/>)"},
            {"paperplane", R"(<path d="M21 3L3 10.5l7 3 3 7.5z"/><path d="M21 3L10 13.5"/>)"},
            {"arrow.triangle.2.circlepath",
             R"(<path d="M4 12a8 8 0 0 1 13.7-5.6"/><path d="M18 3v4h-4"/><path d="M20 12a8 8 0 0 1-13.7 5.6"/><path d="M6 21v-4h4"/>)"},
            {"forward.frame",
             R"(<rect x="3" y="5" width="18" height="14" rx="2"/><path d="M10 9l5 3-5 3z"/>)"},
            {"checkmark.circle.fill",
             R"(<circle cx="12" cy="12" r="9.5" fill="currentColor"/><path d="M8 12.3l2.8 2.7L16 9.5" stroke="#ffffff" stroke-opacity="1"/>)"},
            {"exclamationmark.circle.fill",
             R"(<circle cx="12" cy="12" r="9.5" fill="currentColor"/><path d="M12 7v6M12 16.5v.2" stroke="#ffffff" stroke-opacity="1"/>)"},
            {"circle", R"(<circle cx="12" cy="12" r="9"/>)"},
            {"circle.dashed", R"(<circle cx="12" cy="12" r="9" stroke-dasharray="3.5 3"/>)"},
            {"checklist",
             R"(<path d="M4 6l1.5 1.5L8 5M4 12l1.5 1.5L8 11M4 18l1.5 1.5L8 17"/><path d="M11 6.5h9M11 12.5h9M11 18.5h9"/>)"},
            {"wand.and.stars",
             R"(<path d="M4 20L15 9"/><path d="M13.5 7.5l3 3"/><path d="M18 3l.8 1.7 1.7.8-1.7.8L18 8l-.8-1.7-1.7-.8 1.7-.8zM8 4l.5 1 1 .5-1 .5L8 7l-.5-1-1-.5 1-.5zM19 13l.5 1 1 .5-1 .5-.5 1-.5-1-1-.5 1-.5z"/>)"},
            {"externaldrive",
             R"(<path d="M3 13l2.5-7h13L21 13"/><rect x="3" y="13" width="18" height="6" rx="1.5"/><path d="M16.5 16h.01M14 16h.01"/>)"},
            {"tray.and.arrow.down",
             R"(<path d="M3 14l2-6h3M16 8h3l2 6v6H3v-6"/><path d="M3 14h5l1 2h6l1-2h5"/><path d="M12 3v9M9 9l3 3 3-3"/>)"},
            {"checkmark", R"(<path d="M5 12.5l4.5 4.5L19 7"/>)"},
            {"arrow.counterclockwise", R"(<path d="M5 12a7 7 0 1 0 2.1-5"/><path d="M5 3v4.5h4.5"/>)"},
            {"bolt.slash", R"(<path d="M13 3L6 13h5l-1 8 4.5-6.5M15.5 11H18l-2 3"/><path d="M4 4l16 16"/>)"},
            {"key.slash",
             R"(<circle cx="8" cy="12" r="3.5"/><path d="M11.5 12H20v3M17 12v2.5"/><path d="M4 4l16 16"/>)"},
        };
    return symbols;
}

// Drawn in the caller's tint when a name is neither in the built-in table nor known to the icon
// theme, so a misspelt name still yields a visible, correctly sized icon.
const QString unknownSymbol =
    QStringLiteral(R"(<circle cx="12" cy="12" r="8"/><circle cx="12" cy="12" r="1.5"/>)");

// Builds a complete SVG document from a symbol body; the viewBox matches the 24-unit grid, so the
// renderer scales the art to whatever rectangle it is given.
QByteArray svgDocument(const QString& body, const QColor& color) {
    // The hex name carries only red, green and blue, so alpha goes separately into stroke-opacity
    // with three decimals (alpha 128 gives "0.502"). The three values are substituted in one pass,
    // so a "%" sequence inside the body is left as it is. Elements with their own stroke and
    // stroke-opacity, such as the white ticks of the filled circles, override these root defaults.
    return QStringLiteral(
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="%1" color="%1" )"
               R"(stroke-opacity="%2" stroke-width="1.7" stroke-linecap="round" stroke-linejoin="round">)"
               R"(%3</svg>)")
        .arg(color.name(), QString::number(color.alphaF(), 'f', 3),
             QString(body).replace("currentColor", color.name()))
        .toUtf8();
}

// Draws the line art at any size, in the tint for the normal state and in the palette's
// colours for selected and disabled rows. A drawing is kept per colour and size in pixels, so a
// repaint draws a pixmap instead of reading the line art again.
class SymbolIconEngine : public QIconEngine {
public:
    // The tint may be invalid; colorFor then falls back to the palette's text colour at each
    // paint.
    SymbolIconEngine(QString body, QColor tint) : m_body(std::move(body)), m_tint(std::move(tint)) {}

    // The icon state (on/off) is ignored; only the mode changes the colour.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Printing, and a painter that turns or stretches, draw the lines themselves.
        const QPaintEngine* engine = painter->paintEngine();
        // The device transform maps logical coordinates straight to device pixels and already
        // includes the high-DPI scale and any painter translation.
        const QTransform& toDevice = painter->deviceTransform();
        // The cached pixmap path needs a raster engine and a transform that is at most a
        // translation plus a uniform positive scale. A rotation, shear, projection, unequal x and
        // y scale, mirror or other engine (printer, PDF, SVG) would make a pixel cache wrong, so
        // those cases fall back to vector drawing.
        if (!engine || engine->type() != QPaintEngine::Raster || toDevice.type() > QTransform::TxScale ||
            toDevice.m11() != toDevice.m22() || toDevice.m11() <= 0) {
            // Vector path: the SVG is parsed and drawn directly through the painter's transform,
            // with nothing cached.
            render(painter, QRectF(rect), colorFor(mode));
            return;
        }
        // The drawing keeps the place of the lines within the pixel they start in, so that it looks
        // as the lines drawn straight onto the device would.
        const qreal ratio = toDevice.m11();
        // Example: rect (3,3,16,16) at ratio 1.5 gives inPixels (4.5,4.5,24,24), so withinPixel is
        // (0.5,0.5).
        const QRectF inPixels = toDevice.mapRect(QRectF(rect));
        const QPointF withinPixel =
            inPixels.topLeft() - QPointF(std::floor(inPixels.x()), std::floor(inPixels.y()));
        // The drawing rectangle keeps that fractional offset, so the 24×24 symbol starts half a
        // pixel into a 25×25 pixmap, exactly as antialiasing would place it on the device.
        QPixmap drawn = drawing(colorFor(mode), QRectF(withinPixel, inPixels.size()));
        // Marking the pixmap with the ratio makes drawPixmap treat its 25 device pixels as 25/1.5
        // logical units, so no further scaling happens.
        drawn.setDevicePixelRatio(ratio);
        // Subtracting the offset in logical units puts the pixmap on a whole device pixel: in the
        // example, 3 − 0.5/1.5 ≈ 2.667, which maps to device 4.0.
        painter->drawPixmap(QPointF(rect.topLeft()) - withinPixel / ratio, drawn);
    }

    // Used for pixmaps requested by size, such as Symbols::label. The symbol fills the requested
    // size from the origin at a pixel ratio of 1, and the result shares the same cache as paint().
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return drawing(colorFor(mode), QRectF(QPointF(0, 0), size));
    }

    // Each icon copy gets its own engine with the same body and tint; copies still share cached
    // drawings because the key does not depend on the engine.
    QIconEngine* clone() const override { return new SymbolIconEngine(m_body, m_tint); }

private:
    // The symbol drawn in `rect` (in pixels, within the first pixel) on a transparent pixmap that
    // reaches to the pixel that holds its bottom right corner.
    QPixmap drawing(const QColor& color, const QRectF& rect) const {
        // The key records everything that changes the pixels: the colour as a 64-bit RGBA hex
        // value, the fractional position, the size and the full SVG body. So the same symbol in
        // another colour, size or sub-pixel offset gets its own entry, and any engine with equal
        // inputs reuses it.
        const QString key = QStringLiteral("tallowmere-symbol %1 %2 %3 %4 %5 %6")
                                .arg(quint64(color.rgba64()), 0, 16)
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())
                                .arg(m_body);
        QPixmap drawn;
        // A hit skips parsing the SVG entirely; the cache may evict entries at any time, which
        // only costs a redraw.
        if (QPixmapCache::find(key, &drawn)) {
            return drawn;
        }
        // The image reaches to the pixel that holds the bottom-right corner: a rect of
        // (0.5,0.5,24,24) needs ceil(24.5) = 25 pixels each way, and one at the origin of size
        // 16×16 needs exactly 16.
        QImage image(QSize(int(std::ceil(rect.right())), int(std::ceil(rect.bottom()))),
                     QImage::Format_ARGB32_Premultiplied);
        // Premultiplied ARGB must be cleared first, because a new QImage holds undefined data and
        // the symbol covers only its lines.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Without antialiasing the thin 1.7-unit strokes and sub-pixel offsets would snap to whole
        // pixels and look jagged.
        painter.setRenderHint(QPainter::Antialiasing);
        render(&painter, rect, color);
        // The painter must finish with the image before the image is moved into a pixmap.
        painter.end();
        drawn = QPixmap::fromImage(std::move(image));
        // Only the rasterised result is stored, under the key built above, so later paints at the
        // same colour and placement are a single pixmap blit.
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

    // Shared by the vector path and the cached drawing, so both place the symbol the same way.
    void render(QPainter* painter, const QRectF& rect, const QColor& color) const {
        // A new renderer parses the document on each call, which is why both callers avoid coming
        // here when the cache can answer.
        QSvgRenderer renderer(svgDocument(m_body, color));
        // The art is square, so it is drawn in the largest square that fits and centred on the
        // longer side. Example: a 30×20 rect gives side 20 and an x offset of 5.
        const qreal side = std::min(rect.width(), rect.height());
        renderer.render(painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                        rect.y() + (rect.height() - side) / 2.0, side, side));
    }

    // Reads the application palette on each call rather than storing it, so a palette change takes
    // effect on the next drawing; the colour is part of the cache key, so the old pixmaps are
    // simply no longer used.
    QColor colorFor(QIcon::Mode mode) const {
        const QPalette palette = QApplication::palette();
        switch (mode) {
        // Selected rows use the highlighted text colour, so the symbol stays readable on the
        // selection background whatever the tint.
        case QIcon::Selected:
            return palette.color(QPalette::HighlightedText);
        // Disabled icons also ignore the tint and take the palette's disabled text colour.
        case QIcon::Disabled:
            return palette.color(QPalette::Disabled, QPalette::WindowText);
        case QIcon::Normal:
        case QIcon::Active:
            break;
        }
        // Normal and Active both use the tint, or the window text colour when none was given, as
        // the header promises.
        return m_tint.isValid() ? m_tint : palette.color(QPalette::WindowText);
    }

    QString m_body;
    QColor m_tint;
};

} // namespace

// Three-step fallback: a built-in name always wins over the theme, so those symbols look the same
// on every desktop.
QIcon icon(const QString& name, const QColor& tint) {
    const auto found = builtInSymbols().constFind(name);
    // The matching body is copied into the engine; the QIcon takes ownership of the new engine.
    if (found != builtInSymbols().constEnd())
        return QIcon(new SymbolIconEngine(*found, tint));
    // Themed icons are returned as the theme gives them, so the tint does not apply to them.
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull())
        return themed;
    // The generic circle uses the caller's tint, like a built-in symbol.
    return QIcon(new SymbolIconEngine(unknownSymbol, tint));
}

// Only the built-in table is checked; a name the theme knows still returns false here.
bool isBuiltIn(const QString& name) {
    return builtInSymbols().contains(name);
}

// The label only shows a pixmap made once at creation, so later palette or tint changes do not
// redraw it.
QLabel* label(const QString& name, const QColor& tint, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The pixmap is drawn at the requested pixel size in Normal mode.
    label->setPixmap(icon(name, tint).pixmap(QSize(size, size)));
    // A fixed size keeps layouts from stretching or shrinking the label around the symbol.
    label->setFixedSize(size, size);
    return label;
}

} // namespace tallowmere::Symbols

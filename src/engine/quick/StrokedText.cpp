/*
 * Lays text out once at a fixed size, keeps the glyphs as paths, and paints them scaled with an
 * outline beneath. Changes to the text go through Shape to `shown`, whose signal leads to LayOut;
 * LayOut takes broken lines from a cache, places their glyphs and sets the implicit size. Paint
 * then uses only the placed glyphs and the natural size, so LayOut must have run before it.
 * Colours skip the layout and only ask for a repaint.
 */
#include "engine/quick/StrokedText.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "engine/Persian.h"
#include "engine/quick/Outline.h"

namespace nelka {

namespace {

/// Every text is laid out at this one size and scaled, so that all of them share one font and its glyphs.
constexpr int em = 64;

// These are in layout units, 64 to the em. At a size of 48 the zoom is 0.75, so a line is 92.8 *
// 0.75 = 69.6 high.
constexpr qreal outlineWidth = 0.095 * em;
constexpr qreal outlineDrop = 0.06 * em;
constexpr qreal sideMargin = 0.14 * em;
constexpr qreal lineHeight = 1.45 * em;
constexpr qreal firstBaseline = em;

constexpr qreal unboundedWidth = 1e6;

/// The share of the spare width that lies left of the text.
qreal LeftShare(int alignment) {
    return alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 1 : 0.5;
}

/// Reading a glyph from the font takes far longer than all the rest of a layout.
QPainterPath PathOf(const QRawFont& font, quint32 glyph) {
    // The key leaves out size, weight and hinting, which Shape asks for alike for every font.
    static std::map<std::pair<QString, quint32>, QPainterPath> known;
    const auto [entry, isNew] = known.try_emplace({font.familyName(), glyph});
    if (isNew) entry->second = font.pathForGlyph(glyph);
    return entry->second;
}

/// A line's glyphs, starting at x = 0 on the baseline y = 0.
struct Line {
    explicit Line(const QTextLine& line) {
        QRectF ink;
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                glyphs.push_back({PathOf(run.rawFont(), indexes[i]), positions[i]});
                ink |= glyphs.back().path.boundingRect().translated(positions[i]);
            }
        }
        // No line is given a position, so each has its top at y = 0 and its baseline at its
        // ascent. Spaces have no ink, so they add nothing to the width at either end.
        for (StrokedText::Glyph& glyph : glyphs) glyph.at -= QPointF(ink.left(), line.ascent());
        width = ink.width();
    }

    std::vector<StrokedText::Glyph> glyphs;
    qreal width;
};

std::vector<Line> Shape(QString text, const QString& family, qreal width) {
    QFont font(family);
    font.setPixelSize(em);
    font.setWeight(QFont::Black);
    font.setHintingPreference(QFont::PreferNoHinting);
    // QTextLayout breaks a line at a line separator, but not at a newline.
    QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
    layout.endLayout();

    std::vector<Line> lines;
    for (int i = 0; i < layout.lineCount(); ++i) lines.emplace_back(layout.lineAt(i));
    return lines;
}

/// The rows of a list repeat their captions, and a text is laid out again whenever its size changes.
const std::vector<Line>& BreakIntoLines(const QString& text, const QString& family, qreal width) {
    constexpr size_t remembered = 256;
    static std::map<std::tuple<QString, QString, qreal>, std::vector<Line>> known;
    // Cleared before the insertion, so the new entry survives. The returned reference holds only
    // until a later call clears the map, so use it at once.
    if (known.size() > remembered) known.clear();
    const auto [entry, isNew] = known.try_emplace({text, family, width});
    if (isNew) entry->second = Shape(text, family, width);
    return entry->second;
}

// Takes a mask of one byte per pixel and reads each byte as an index into 256 alphas of the
// colour. A cover of 128 with a colour alpha of 128 gives 64.
QImage Coloured(const QImage& shape, QColor color) {
    QImage image = shape;
    image.reinterpretAsFormat(QImage::Format_Indexed8);
    QList<QRgb> shades(256);
    for (int cover = 0; cover < 256; ++cover)
        shades[cover] = qRgba(color.red(), color.green(), color.blue(), cover * color.alpha() / 255);
    image.setColorTable(shades);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// Works in the painter's own pixels. It is drawn twice, to be thicker at the letters' feet.
void PaintOutline(QPainter& painter, const QPainterPath& letters, QColor color) {
    const QTransform toPixels = painter.transform();
    const qreal scale = std::sqrt(std::abs(toPixels.determinant()));
    // Blank pixels around the letters for the outline to grow into; at a scale of 0.75 that is
    // 9.92 * 0.75 + 2 = 9.44 on each side.
    const qreal room = (outlineWidth + outlineDrop) * scale + 2;
    const QRect area =
        (toPixels.mapRect(letters.controlPointRect()) + QMarginsF(room, room, room, room)).toAlignedRect();
    QImage shape(area.size(), QImage::Format_Alpha8);
    shape.fill(0);
    QPainter shaper(&shape);
    shaper.setRenderHint(QPainter::Antialiasing);
    shaper.setTransform(toPixels * QTransform::fromTranslate(-area.x(), -area.y()));
    shaper.fillPath(letters, Qt::black);
    shaper.end();

    const QImage border = Coloured(Outline(shape, outlineWidth * scale), color);
    const int drop = qRound(outlineDrop * scale);
    // The image is in pixels already, so it must be drawn untransformed. The transform is put back
    // for the caller, who fills the letters next.
    painter.resetTransform();
    painter.drawImage(area.topLeft() + QPoint(0, drop), border);
    painter.drawImage(area.topLeft(), border);
    painter.setTransform(toPixels);
}

}  // namespace

StrokedText::StrokedText(QQuickItem* parent) : Drawing(parent) {
    // Many properties are bare members that QML writes without a setter, so their signals are what
    // starts a layout or a repaint.
    connect(this, &StrokedText::letteringChanged, this, &StrokedText::LayOut);
    connect(this, &StrokedText::coloursChanged, this, [this] { update(); });
}

void StrokedText::SetText(const QString& newText) {
    if (text == newText) return;
    text = newText;
    Shape();
    Q_EMIT textChanged();
}

void StrokedText::SetKeepsPieces(bool keeps) {
    if (std::exchange(keepsPieces, keeps) == keeps) return;
    Shape();
    Q_EMIT textChanged();
}

void StrokedText::Shape() {
    // U+2067, the right-to-left isolate, marks a text made of shaped pieces, which is shown
    // unchanged.
    SetShown(keepsPieces && text.contains(QChar(0x2067)) ? text : Extention::ToFixFarsi(text));
}

void StrokedText::SetShown(const QString& newShown) {
    if (std::exchange(shown, newShown) != newShown) Q_EMIT letteringChanged();
}

void StrokedText::SetOutline(const QColor& newOutline) {
    if (outline.Set(newOutline, true)) Q_EMIT coloursChanged();
}

void StrokedText::SetTone(QObject* newTone) {
    if (tone == newTone) return;
    tone = newTone;
    // Choose gives way to an outline that was set explicitly, so a tone never replaces that.
    if (tone && outline.Choose(tone->property("deep").value<QColor>())) Q_EMIT coloursChanged();
    Q_EMIT toneChanged();
}

void StrokedText::componentComplete() {
    Drawing::componentComplete();
    LayOut();
}

void StrokedText::geometryChange(const QRectF& now, const QRectF& before) {
    Drawing::geometryChange(now, before);
    // LayOut sets the implicit width, which becomes the width of an item that has none of its own.
    // Ignoring that change keeps the layout from starting itself again.
    if (wrap && now.width() != before.width() && now.width() != implicitWidth()) LayOut();
}

qreal StrokedText::Zoom() const {
    return std::max(fontSize, 1.0) / em;
}

void StrokedText::LayOut() {
    // While QML creates the item its properties arrive one by one; componentComplete then lays it
    // out once with all of them.
    if (!isComponentComplete()) return;
    // Wraps only to a width set from outside. A width of 240 at size 48 leaves 240 / 0.75 - 17.92
    // = 302.08 units.
    const qreal room = wrap && widthValid() ? width() / Zoom() - 2 * sideMargin : unboundedWidth;
    const std::vector<Line>& lines = BreakIntoLines(shown, family, room);

    qreal widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    glyphs.clear();
    qreal baseline = firstBaseline;
    for (const Line& line : lines) {
        // Shorter lines are aligned within the widest one: centred, a line of 100 under one of 160
        // starts 30 further in.
        const QPointF start(sideMargin + (widest - line.width) * LeftShare(horizontalAlignment), baseline);
        for (const auto& [path, at] : line.glyphs) glyphs.push_back({path, start + at});
        baseline += lineHeight;
    }
    naturalSize = {std::ceil((widest + 2 * sideMargin) * Zoom()),
                   std::ceil((lines.size() * lineHeight + outlineDrop) * Zoom())};
    setImplicitSize(naturalSize.width(), naturalSize.height());
    update();
}

QBrush StrokedText::Fill() const {
    if (!lowerColor.isValid()) return color;
    // One period is exactly one line high, so every line fades alike.
    QLinearGradient gradient(0, 0, 0, lineHeight);
    gradient.setSpread(QGradient::RepeatSpread);
    gradient.setStops({{0.3, color}, {0.75, lowerColor}});
    return gradient;
}

// Holds the shown text and the properties that shape or colour it, but not the item's size. A new
// property that alters the painting belongs here too.
QString StrokedText::Key() const {
    if (glyphs.empty()) return {};
    return QString::asprintf("text|%.1f %d %d|%x %x %x|", fontSize, wrap, horizontalAlignment, color.rgba(),
                             lowerColor.isValid() ? lowerColor.rgba() : 0, outline.value.rgba()) +
           family + '|' + shown;
}

void StrokedText::Paint(QPainter& painter) const {
    // Never above 1, so text shrinks but does not grow. A natural 200 by 73 in 100 by 73 gives
    // 0.5, and the spare height is split evenly above and below.
    const qreal fit = std::min({1.0, width() / naturalSize.width(), height() / naturalSize.height()});
    painter.translate((width() - naturalSize.width() * fit) * LeftShare(horizontalAlignment),
                      (height() - naturalSize.height() * fit) / 2);
    painter.scale(fit * Zoom(), fit * Zoom());
    QPainterPath letters;
    // With the default odd-even rule, places where joined letters overlap would become holes.
    letters.setFillRule(Qt::WindingFill);
    for (const auto& [path, at] : glyphs) letters.addPath(path.translated(at));
    // The outline comes first, so that the fill covers the part of it that lies under the letters.
    if (outline.value.alpha() > 0) PaintOutline(painter, letters, outline.value);
    painter.fillPath(letters, Fill());
}

}  // namespace nelka

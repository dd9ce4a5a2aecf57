#include "engine/quick/StrokedText.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace nelka {

namespace {

// All in font sizes.
constexpr qreal outlineWidth = 0.095;
constexpr qreal outlineDrop = 0.06;
constexpr qreal sideMargin = 0.14;
constexpr qreal lineHeight = 1.45;
constexpr qreal firstBaseline = 1.0;

constexpr qreal unboundedWidth = 1e6;

/// The share of the spare width that lies left of the text.
qreal LeftShare(int alignment) {
    return alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 1 : 0.5;
}

/// The outlines of a line's glyphs, starting at x = 0 on the baseline y = 0.
QPainterPath LettersOf(const QTextLine& line) {
    QPainterPath path;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            path.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
        }
    }
    return path.translated(-path.boundingRect().left(), -line.ascent());
}

std::vector<QPainterPath> BreakIntoLines(QString text, const QFont& font, qreal width) {
    QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
    layout.endLayout();

    std::vector<QPainterPath> lines;
    for (int i = 0; i < layout.lineCount(); ++i) lines.push_back(LettersOf(layout.lineAt(i)));
    return lines;
}

}  // namespace

StrokedText::StrokedText(QQuickItem* parent) : Drawing(parent) {
    connect(this, &StrokedText::letteringChanged, this, &StrokedText::LayOut);
    connect(this, &StrokedText::coloursChanged, this, [this] { update(); });
}

void StrokedText::componentComplete() {
    Drawing::componentComplete();
    LayOut();
}

void StrokedText::geometryChange(const QRectF& now, const QRectF& before) {
    Drawing::geometryChange(now, before);
    if (wrap && now.width() != before.width() && now.width() != implicitWidth()) LayOut();
}

void StrokedText::LayOut() {
    if (!isComponentComplete()) return;
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(fontSize)));
    font.setWeight(QFont::Black);
    font.setHintingPreference(QFont::PreferNoHinting);
    const qreal margin = sideMargin * fontSize;
    const auto lines = BreakIntoLines(shown, font, wrap && widthValid() ? width() - 2 * margin : unboundedWidth);

    qreal widest = 0;
    for (const QPainterPath& line : lines) widest = std::max(widest, line.boundingRect().width());
    letters = {};
    letters.setFillRule(Qt::WindingFill);
    qreal baseline = firstBaseline * fontSize;
    for (const QPainterPath& line : lines) {
        const qreal indent = (widest - line.boundingRect().width()) * LeftShare(horizontalAlignment);
        letters.addPath(line.translated(margin + indent, baseline));
        baseline += lineHeight * fontSize;
    }
    naturalSize = {std::ceil(widest + 2 * margin), std::ceil((lines.size() * lineHeight + outlineDrop) * fontSize)};
    setImplicitSize(naturalSize.width(), naturalSize.height());
    update();
}

QBrush StrokedText::Fill() const {
    if (!lowerColor.isValid()) return color;
    QLinearGradient gradient(0, 0, 0, lineHeight * fontSize);
    gradient.setSpread(QGradient::RepeatSpread);
    gradient.setStops({{0.3, color}, {0.75, lowerColor}});
    return gradient;
}

QString StrokedText::Key() const {
    if (letters.isEmpty()) return {};
    return QString::asprintf("text|%.1f %d %d|%x %x %x|", fontSize, wrap, horizontalAlignment, color.rgba(),
                             lowerColor.isValid() ? lowerColor.rgba() : 0, outline.rgba()) +
           family + '|' + shown;
}

void StrokedText::Paint(QPainter& painter) const {
    const qreal fit = std::min({1.0, width() / naturalSize.width(), height() / naturalSize.height()});
    painter.translate((width() - naturalSize.width() * fit) * LeftShare(horizontalAlignment),
                      (height() - naturalSize.height() * fit) / 2);
    painter.scale(fit, fit);
    if (outline.alpha() > 0) {
        const QPen pen(outline, 2 * outlineWidth * fontSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const QPainterPath border = QPainterPathStroker(pen).createStroke(letters);
        painter.fillPath(border.translated(0, outlineDrop * fontSize), outline);
        painter.fillPath(border, outline);
    }
    painter.fillPath(letters, Fill());
}

}  // namespace nelka

#pragma once

#include "engine/quick/Painted.h"
#include "engine/quick/PictureLook.h"

namespace nelka {

/// A picture of art/ by name, rasterised at the size it is laid out in: animate its scale, not its width.
class Picture : public Painted {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged)
    /// Set from C++, in place of a name.
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY nameChanged)
    Q_PROPERTY(FitMode fit MEMBER fit NOTIFY lookChanged)
    /// Nine-slice: this many of the picture's own units at each edge keep their size.
    Q_PROPERTY(double border MEMBER border NOTIFY lookChanged)
    /// Multiplies the colours.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)
    /// Is added to the colours.
    Q_PROPERTY(QColor glow MEMBER glow NOTIFY lookChanged)
    Q_PROPERTY(double grey MEMBER grey NOTIFY lookChanged)
    Q_PROPERTY(double dissolve MEMBER dissolve NOTIFY lookChanged)
    /// The share that is shown, counted from the side `fillFrom`.
    Q_PROPERTY(double fill MEMBER fill NOTIFY lookChanged)
    Q_PROPERTY(FillSide fillFrom MEMBER fillFrom NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY lookChanged)
    /// Raise it for a picture that is shown scaled up.
    Q_PROPERTY(double resolution MEMBER resolution NOTIFY lookChanged)

public:
    /// Tile repeats it at its own size, from the middle outwards.
    enum FitMode { Contain, Crop, Stretch, Tile };
    Q_ENUM(FitMode)
    enum FillSide { FromRight, FromLeft, FromBottom, FromTop, Clockwise };
    Q_ENUM(FillSide)

    explicit Picture(QQuickItem* parent = nullptr);

    QString Name() const { return name; }
    void SetName(const QString& newName);
    QImage Image() const { return image; }
    void SetImage(const QImage& newImage);

    /// Where in the item the picture lies, and its pixels at that many for each of the item's units.
    QRectF Frame() const;
    PictureLook LookAt(double pixelsPerUnit) const;

    static void RedrawAllIn(QQuickItem& item);

Q_SIGNALS:
    void nameChanged();
    void lookChanged();

protected:
    QSGNode* Show(QSGNode* old) override;

private:
    void SetSource(const QString& newName, const QImage& newImage, QSizeF size);
    double PixelsPerUnit() const;
    QRectF FilledPart(const QRectF& whole) const;

    QString name;
    /// The name whose pixels the node holds.
    QString shownName;
    QImage image;
    QSizeF naturalSize;
    FitMode fit = Contain;
    double border = 0;
    QColor tint = Qt::white;
    QColor glow = Qt::black;
    double grey = 0;
    double dissolve = 0;
    double fill = 1;
    FillSide fillFrom = FromRight;
    bool mirror = false;
    double resolution = 1;
};

}  // namespace nelka

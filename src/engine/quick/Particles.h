#pragma once

#include <QQuickItem>

#include "engine/Task.h"

namespace nelka {

class Picture;

/// Throws pooled sprites from anywhere within its bounds. Lengths are design pixels, times seconds, angles degrees.
class Particles : public QQuickItem, public Owner {
    Q_OBJECT
    /// Each sprite takes one of the pictures, and one of the colours if there are any.
    Q_PROPERTY(QStringList pictures MEMBER pictures)
    Q_PROPERTY(QVariantList colors MEMBER colors)
    /// Sprites in the opening burst, and sprites a second after it.
    Q_PROPERTY(int burst MEMBER burst)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(bool playing READ IsPlaying WRITE SetPlaying)
    Q_PROPERTY(double life MEMBER life)
    Q_PROPERTY(double size MEMBER spriteSize)
    Q_PROPERTY(double endScale MEMBER endScale)
    Q_PROPERTY(double speed MEMBER speed)
    /// The middle of the fan (-90 is up) and its width.
    Q_PROPERTY(double angle MEMBER angle)
    Q_PROPERTY(double spread MEMBER spread)
    Q_PROPERTY(double gravity MEMBER gravity)
    Q_PROPERTY(double spin MEMBER spin)

public:
    Q_INVOKABLE void play();
    void BurstAt(QPointF point);

private:
    struct Sprite {
        Picture* picture;
        QPointF velocity;
        double spin = 0;
        double scale = 1;
        double age = 0;
        double life = 0;
        bool IsFlying() const { return age < life; }
    };

    void componentComplete() override;
    bool IsPlaying() const { return playing; }
    void SetPlaying(bool isPlaying);
    QPointF RandomPoint() const;
    Sprite* FreeSprite();
    void Emit(QPointF point);
    void Move(Sprite& sprite, double seconds) const;
    Task Fly();

    QStringList pictures;
    QVariantList colors;
    int burst = 12;
    double rate = 0;
    bool playing = false;
    double life = 0.8;
    double spriteSize = 48;
    double endScale = 0.3;
    double speed = 500;
    double angle = -90;
    double spread = 360;
    double gravity = 900;
    double spin = 240;

    std::vector<Sprite> pool;
    Task flight;
};

}  // namespace nelka

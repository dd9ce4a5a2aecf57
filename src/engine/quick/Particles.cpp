/*
 * Throws sprites from a pool of at most 160, where one that has finished is used again before the
 * pool grows. play() and BurstAt() emit a burst at once and start the Fly() coroutine unless it is
 * already running. Fly() moves the flying sprites after each frame and adds new ones while a rate
 * is set, and ends when neither is left to do.
 */
#include "engine/quick/Particles.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/quick/Pace.h"
#include "engine/quick/Picture.h"

namespace nelka {
namespace {

constexpr size_t largestPool = 160;
/// The share of its life, at the end, in which a sprite fades.
constexpr double fadingShare = 0.3;

/// Ornaments draw from a source of their own, so that they never change a deal.
Random chance(1);

}  // namespace

void Particles::componentComplete() {
    QQuickItem::componentComplete();
    if (playing) play();
}

void Particles::SetPlaying(bool isPlaying) {
    // Before the component is complete, the other properties may not be set yet, so only the flag
    // is stored and componentComplete() starts the burst.
    if (std::exchange(playing, isPlaying) != isPlaying && isPlaying && isComponentComplete()) play();
}

void Particles::play() {
    playing = true;
    for (int count = 0; count < burst; ++count) Emit(RandomPoint());
    if (!flight.IsRunning()) flight = Fly();
}

void Particles::BurstAt(QPointF point) {
    for (int count = 0; count < burst; ++count) Emit(point);
    if (!flight.IsRunning()) flight = Fly();
}

QPointF Particles::RandomPoint() const {
    return {chance.Value() * width(), chance.Value() * height()};
}

Particles::Sprite* Particles::FreeSprite() {
    const auto free = std::ranges::find_if_not(pool, &Sprite::IsFlying);
    if (free != pool.end()) return &*free;
    // Growing the pool may move its sprites, so the pointer holds only until the next call.
    return pool.size() < largestPool ? &pool.emplace_back(new Picture(this)) : nullptr;
}

void Particles::Emit(QPointF point) {
    Sprite* const sprite = pictures.isEmpty() ? nullptr : FreeSprite();
    if (!sprite) return;
    // With angle -90 and spread 60, directions run from -120 to -60 degrees.
    const double direction = qDegreesToRadians(angle + chance.Range(-0.5, 0.5) * spread);
    *sprite = {.picture = sprite->picture,
               .velocity = QPointF(std::cos(direction), std::sin(direction)) * speed * chance.Range(0.45, 1.0),
               .spin = spin * chance.Range(-1.0, 1.0),
               .scale = chance.Range(0.6, 1.0),
               .life = life * chance.Range(0.7, 1.0)};
    Picture& picture = *sprite->picture;
    picture.SetName(chance.Pick(pictures));
    if (!colors.isEmpty()) picture.setProperty("tint", chance.Pick(colors));
    picture.setSize({spriteSize, spriteSize});
    picture.setPosition(point - QPointF(spriteSize, spriteSize) / 2);
    picture.setRotation(spin == 0 ? 0 : chance.Range(0.0, 360.0));
    // A step of no time gives a reused picture its first scale, opacity and visibility.
    Move(*sprite, 0);
}

void Particles::Move(Sprite& sprite, double seconds) const {
    sprite.age += seconds;
    sprite.velocity.ry() += gravity * seconds;
    const double progress = std::min(sprite.age / sprite.life, 1.0);
    Picture& picture = *sprite.picture;
    picture.setVisible(sprite.IsFlying());
    picture.setPosition(picture.position() + sprite.velocity * seconds);
    picture.setRotation(picture.rotation() + sprite.spin * seconds);
    picture.setScale(sprite.scale * std::lerp(1.0, endScale, progress));
    // Opaque until 0.7 of its life, at half opacity by 0.85.
    picture.setOpacity(std::min(1.0, (1 - progress) / fadingShare));
}

Task Particles::Fly() {
    double due = 0;
    while ((playing && rate > 0) || std::ranges::any_of(pool, &Sprite::IsFlying)) {
        co_await NextFrame();
        if (rate == 0) Pace::NoteMotion();
        for (Sprite& sprite : pool) {
            // The step that takes a sprite past its life still runs, and hides it.
            if (sprite.IsFlying()) Move(sprite, Time::DeltaTime());
        }
        if (playing && isVisible()) due += rate * Time::DeltaTime();
        // The fraction carries over: at 30 a second and 60 frames a second, every second frame
        // emits one.
        for (; due >= 1; --due) Emit(RandomPoint());
    }
}

}  // namespace nelka

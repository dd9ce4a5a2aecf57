/*
 * Plays key frames and cues against game time. Play stops the named clips of the same layer, then
 * Restart binds the tracks and starts Run, a coroutine that moves the time on each frame and has
 * Advance write the values and raise the cues. Only a clip that does not loop reaches Finish,
 * which may play the next one; stop() ends a clip without that.
 */
#include "engine/quick/Clip.h"

#include <QQmlInfo>

#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/quick/Pace.h"

namespace nelka {

void Track::Bind() {
    bound = QQmlProperty(target, propertyName);
    if (!bound.isWritable()) qmlWarning(this) << "its target has no property " << propertyName;
    if (keys.isEmpty() || keys.size() % 2 != 0) qmlWarning(this) << "keys must be pairs of time and value";
    curve = EaseNamed(ease);
}

// Times must rise. Keys [0, 10, 2, 30] at time 1 give a progress of 0.5, which InOutSine leaves at
// 0.5, so the value is 20. Outside the keys the first or last value holds. Two keys at the same
// time make a jump: the span between them is skipped, so nothing is divided by zero.
double Track::ValueAt(double time) const {
    if (time <= keys[0]) return keys[1];
    for (qsizetype key = 2; key + 1 < keys.size(); key += 2) {
        if (time >= keys[key]) continue;
        const double progress = (time - keys[key - 2]) / (keys[key] - keys[key - 2]);
        return std::lerp(keys[key - 1], keys[key + 1], curve.valueForProgress(progress));
    }
    return keys.last();
}

void Track::Apply(double time) {
    if (keys.size() >= 2) bound.write(ValueAt(time));
}

QList<Clip*> Clip::DeclaredIn(const QObject& item) {
    return item.findChildren<Clip*>(Qt::FindDirectChildrenOnly);
}

void Clip::componentComplete() {
    for (QObject* part : parts) {
        if (auto* const track = qobject_cast<Track*>(part)) tracks.push_back(track);
        if (auto* const moment = qobject_cast<Cue*>(part)) cues.push_back(moment);
    }
    item = qobject_cast<QQuickItem*>(parent());
    if (!item) {
        qmlWarning(this) << "a clip must be declared in an item";
        return;
    }
    if (startsRunning) Play();
    if (!autoplay) return;
    connect(item, &QQuickItem::visibleChanged, this, &Clip::FollowVisibility);
    FollowVisibility();
}

void Clip::FollowVisibility() {
    if (item->isVisible()) {
        // Restart rather than Play, so that autoplay leaves the other clips of the layer running.
        // A clip that does not loop runs on to its end when hidden.
        Restart();
    } else if (loops) {
        stop();
    }
}

void Clip::SetRunning(bool running) {
    startsRunning = running;
    // Until the component is complete there is no item, and the wish is only kept in
    // startsRunning.
    if (item && running != IsRunning()) running ? play() : stop();
}

double Clip::Length() const {
    // A length that is set also cuts: with length 1, a cue at 1.5 is not raised.
    if (length > 0) return length;
    double last = 0;
    for (const Track* track : tracks) last = std::max(last, track->Length());
    for (const Cue* moment : cues) last = std::max(last, moment->at);
    return last;
}

Task Clip::Play() {
    if (!item) return {};
    for (Clip* other : DeclaredIn(*item)) {
        if (SharesLayerWith(*other)) other->stop();
    }
    return Restart();
}

bool Clip::SharesLayerWith(const Clip& other) const {
    return !name.isEmpty() && !other.name.isEmpty() && layer == other.layer;
}

Task Clip::Restart() {
    playback.Stop();
    isHeld = false;
    // Bound anew at each start, so that a changed target, property or ease takes effect.
    for (Track* track : tracks) track->Bind();
    playback = Run();
    Q_EMIT runningChanged();
    return playback;
}

void Clip::stop() {
    if (!IsRunning()) return;
    playback.Stop();
    Q_EMIT runningChanged();
}

Task Clip::Run() {
    const double end = Length();
    for (Track* track : tracks) track->Apply(0);
    // Starting from -1 lets a cue at 0 be heard, as Advance leaves out its lower bound.
    for (double time = 0, heardUpTo = -1;; heardUpTo = time) {
        do co_await NextFrame();
        while (isHeld);
        time += Time::DeltaTime() * speed;
        Advance(heardUpTo, std::min(time, end));
        if (time < end) continue;
        if (!loops) break;
        // With an end of 2 and a time of 2.1, the lap has just been played up to 2; the next
        // starts at 0.1, and the cues from 0 to 0.1 are raised at once.
        time = end > 0 ? std::fmod(time, end) : 0;
        Advance(-1, time);
    }
    // Once this task is over, so that whoever hears of it can play this clip again.
    After(0, [this] { Finish(); });
}

void Clip::Advance(double from, double to) {
    if (item->isVisible() && !loops) Pace::NoteMotion();
    // A hidden loop writes no values, though its cues go on. A clip that plays once still writes,
    // so that its item ends up in the final state.
    if (item->isVisible() || !loops) {
        for (Track* track : tracks) track->Apply(to);
    }
    for (const Cue* moment : cues) {
        if (moment->at <= from || moment->at > to) continue;
        Q_EMIT cue(moment->name);
        cueReached.Raise(moment->name);
    }
}

void Clip::Finish() {
    Q_EMIT runningChanged();
    Q_EMIT finished();
    const QList<Clip*> clips = DeclaredIn(*item);
    const auto isBusy = [this](const Clip* other) { return SharesLayerWith(*other) && other->IsRunning(); };
    // Looked at after the signals, whose listeners may already have played a clip of this layer;
    // that one then holds over `next`.
    if (next.isEmpty() || std::ranges::any_of(clips, isBusy)) return;
    for (Clip* other : clips) {
        if (other->name == next) other->Play();
    }
}

}  // namespace nelka

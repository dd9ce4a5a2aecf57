/*
 * Turns calls on typed nodes into template properties, or into calls on the clips, particles and
 * redraw items behind them. Scroll lists force their pending layout before measuring, so rows
 * added in this frame count. Animator looks its clips up anew on every call and keeps no state of
 * its own.
 */
#include "engine/Widgets.h"

#include "engine/Log.h"
#include "engine/Persian.h"
#include "engine/quick/Clip.h"
#include "engine/quick/Pace.h"
#include "engine/quick/Particles.h"
#include "engine/quick/Redraw.h"

namespace nelka {
namespace {

/// Columns and grids place their rows just before drawing; this has them do it now, innermost first.
void LayOut(QQuickItem& item) {
    // A column is sized by its children, so theirs must be settled before its own. The class is
    // matched by name because Qt keeps its type private.
    for (QQuickItem* child : item.childItems()) LayOut(*child);
    if (item.inherits("QQuickBasePositioner")) QMetaObject::invokeMethod(&item, "forceLayout");
}

QList<Clip*> ClipsOf(const Node& node) {
    return node ? Clip::DeclaredIn(*node.Item()) : QList<Clip*>();
}

Clip* FindClip(const Node& node, const QString& name) {
    for (Clip* clip : ClipsOf(node)) {
        if (clip->name == name) return clip;
    }
    return nullptr;
}

// For callers that need the clip: a missing one is a fault, but an empty node just gives null.
// HasClip and IsPlaying use FindClip, since asking is no fault.
Clip* RequireClip(const Node& node, const QString& name) {
    Clip* const clip = FindClip(node, name);
    if (!clip && node) Log::Fault(QString("node '%1' has no clip '%2'").arg(node.Name(), name));
    return clip;
}

}  // namespace

void Image::SetImage(const QImage& image) const {
    Set("image", image);
    Pace::NoteMotion();
}

void Label::SetNumber(qint64 number) const {
    SetText(Extention::ToFixFarsi(number));
}

Node ScrollList::Container() const {
    return Node(Get("container").value<QQuickItem*>());
}

void ScrollList::SetStatus(Status status) const {
    // Indexed by Status, so the order must match the enumeration's.
    static constexpr const char* names[] = {"ready", "loading", "empty", "offline"};
    Set("status", names[int(status)]);
}

double ScrollList::MaxOffset() const {
    if (*this) LayOut(*Item());
    // Content shorter than the view gives 0, not a negative offset.
    return std::max(0.0, Get("contentHeight").toDouble() - Size().height());
}

void ScrollList::SetOffset(double offset) const {
    Set("contentY", std::clamp(offset, 0.0, MaxOffset()));
}

double ScrollList::OffsetOf(const Node& row) const {
    // Measured before the row's position is read, because this call also lays the rows out.
    const double furthest = MaxOffset();
    if (!*this || !row) return 0;
    // Mapping into the content item makes the result independent of the present scroll. In a view
    // 600 high with 1000 of content, a row centred at 650 gives 350, and one at 200 gives 0.
    const double middle =
        row.Item()->mapToItem(Get("contentItem").value<QQuickItem*>(), {0, row.Size().height() / 2}).y();
    return std::clamp(middle - Size().height() / 2, 0.0, furthest);
}

Task Animator::Play(const QString& clip) const {
    Clip* const found = RequireClip(*this, clip);
    // Awaiting the empty task of a missing clip goes straight on.
    return found ? found->Play() : Task();
}

void Animator::Stop() const {
    for (Clip* clip : ClipsOf(*this)) clip->stop();
}

bool Animator::HasClip(const QString& clip) const {
    return FindClip(*this, clip) != nullptr;
}

bool Animator::IsPlaying(const QString& clip) const {
    const Clip* const found = FindClip(*this, clip);
    return found && found->IsRunning();
}

double Animator::Length(const QString& clip) const {
    const Clip* const found = RequireClip(*this, clip);
    return found ? found->Length() : 0;
}

void Animator::SetSpeed(double speed) const {
    for (Clip* clip : ClipsOf(*this)) clip->speed = speed;
}

void Animator::OnCue(const Owner& owner, std::function<void(const QString&)> listener) const {
    // Passed without a move, since every clip needs the listener. Clips declared after this call
    // are not heard.
    for (Clip* clip : ClipsOf(*this)) clip->cueReached.Add(owner, listener);
}

void ParticleSystem::Play() const {
    // The cast gives null for an empty node or another kind of item, and the call then does
    // nothing.
    if (auto* const particles = qobject_cast<Particles*>(Item())) particles->play();
}

void ParticleSystem::PlayAt(QPointF screenPoint) const {
    if (auto* const particles = qobject_cast<Particles*>(Item())) particles->BurstAt(FromScreen(screenPoint));
}

void RedrawArea::Request() const {
    if (auto* const redraw = qobject_cast<Redraw*>(Item())) redraw->Request();
}

}  // namespace nelka

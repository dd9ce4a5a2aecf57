#pragma once

#include <QColor>
#include <QImage>

#include "engine/Node.h"
#include "engine/Task.h"

// Nodes of a known kind. Each asks of its template only the properties that it names, so the kit is free in the look.

namespace nelka {

/// Shows its text as given: shape it with Extention::ToFixFarsi first.
class Label : public Node {
public:
    QString Text() const { return Get("text").toString(); }
    void SetText(const QString& text) const { Set("text", text); }
    /// In Persian digits.
    void SetNumber(qint64 number) const;
    void SetColor(QColor color) const { Set("color", color); }
};

/// A label whose template shapes the text itself.
using RtlLabel = Label;

class Button : public Node {
public:
    void OnClick(const Owner& owner, std::function<void()> action) const { On("clicked", owner, std::move(action)); }

    /// `buyButton.OnClick(*this, &Popup_Example::Buy)`
    template <class T, class Base>
    void OnClick(T& owner, void (Base::*method)()) const {
        OnClick(owner, [&owner, method] { (owner.*method)(); });
    }

    /// A button that is not interactable still keeps touches from what lies under it.
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    bool IsInteractable() const { return Get("interactable").toBool(); }
    void SetText(const QString& text) const { Set("text", text); }
};

class Toggle : public Button {
public:
    bool IsOn() const { return Get("checked").toBool(); }
    void SetOn(bool on) const { Set("checked", on); }
};

class Image : public Node {
public:
    /// By its name in art/, as in "rewards/coin"; an empty name shows nothing.
    void SetPicture(const QString& name) const { Set("name", name); }
    QString PictureName() const { return Get("name").toString(); }
    /// A picture made or downloaded at run time. Each is motion, as a film's frames are, and has the next frames drawn.
    void SetImage(const QImage& image) const;
    /// Multiplies the picture's colours; white leaves them.
    void SetTint(QColor tint) const { Set("tint", tint); }
    /// Each from 0 to 1.
    void SetGrey(double amount) const { Set("grey", amount); }
    void SetFill(double fraction) const { Set("fill", fraction); }
    void SetDissolve(double amount) const { Set("dissolve", amount); }
};

/// A bar that is filled from 0 to 1.
class Slider : public Node {
public:
    double Value() const { return Get("value").toDouble(); }
    void SetValue(double value) const { Set("value", std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0); }
};

class TextField : public Label {
public:
    void SetMaximumLength(int length) const { Set("maximumLength", length); }
    void OnChanged(const Owner& owner, std::function<void()> action) const {
        On("textChanged", owner, std::move(action));
    }
    void OnAccepted(const Owner& owner, std::function<void()> action) const {
        On("accepted", owner, std::move(action));
    }
};

class ScrollList : public Node {
public:
    enum class Status { Ready, Loading, Empty, Offline };

    /// The parent for rows.
    Node Container() const;
    void Clear() const { Container().DestroyChildren(); }
    void SetStatus(Status status) const;

    /// How far it is scrolled down, from 0 to MaxOffset. Both first lay out the rows added in this frame.
    double Offset() const { return Get("contentY").toDouble(); }
    double MaxOffset() const;
    void SetOffset(double offset) const;
    /// The offset that puts a row in the middle, as far as the list scrolls.
    double OffsetOf(const Node& row) const;
};

/// The named animations (Clip) declared directly in a node.
class Animator : public Node {
public:
    Animator() = default;
    explicit Animator(const Node& node) : Node(node) {}

    /// Starts a clip over and stops the others of its layer. `co_await` the result to wait for its end.
    Task Play(const QString& clip) const;
    void Stop() const;
    bool HasClip(const QString& clip) const;
    bool IsPlaying(const QString& clip) const;
    double Length(const QString& clip) const;
    /// 0 freezes it.
    void SetSpeed(double speed) const;
    /// Hears each Cue of its clips, by name.
    void OnCue(const Owner& owner, std::function<void(const QString&)> listener) const;
};

/// An area that the renderer can be asked to draw whole in the next frame (Redraw).
class RedrawArea : public Node {
public:
    void Request() const;
};

/// An emitter of pooled sprites (Particles).
class ParticleSystem : public Node {
public:
    /// One burst, and the steady flow if it has a rate.
    void Play() const;
    /// A burst at a point of the screen.
    void PlayAt(QPointF screenPoint) const;
    /// What is in the air flies on.
    void Stop() const { Set("playing", false); }
};

}  // namespace nelka

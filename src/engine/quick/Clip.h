#pragma once

#include <QEasingCurve>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQmlProperty>
#include <QQuickItem>

#include "engine/Event.h"
#include "engine/Task.h"

namespace nelka {

/// The key frames of one number: `keys: [time, value, time, value, ...]`, eased between each two.
class Track : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* target MEMBER target)
    Q_PROPERTY(QString property MEMBER propertyName)
    Q_PROPERTY(QList<qreal> keys MEMBER keys)
    /// The name of one of Qt's easing curves, as in "OutBack".
    Q_PROPERTY(QString ease MEMBER ease)

public:
    double Length() const { return keys.size() < 2 ? 0 : keys[keys.size() - 2]; }
    void Bind();
    void Apply(double time);

private:
    double ValueAt(double time) const;

    QObject* target = nullptr;
    QString propertyName;
    QList<qreal> keys;
    QString ease = "InOutSine";
    QQmlProperty bound;
    QEasingCurve curve;
};

/// A named moment of a clip that code can hear.
class Cue : public QObject {
    Q_OBJECT
    Q_PROPERTY(double at MEMBER at)
    Q_PROPERTY(QString name MEMBER name)

public:
    double at = 0;
    QString name;
};

/// A named animation of the item that declares it, in seconds of game time. Playing one stops the named clips of
/// its layer; nameless clips are ornaments that run beside all others.
class Clip : public QObject, public QQmlParserStatus, public Owner {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name MEMBER name)
    /// By default up to its last key or cue.
    Q_PROPERTY(double length MEMBER length)
    Q_PROPERTY(bool loops MEMBER loops)
    /// Starts over whenever the item becomes visible.
    Q_PROPERTY(bool autoplay MEMBER autoplay)
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)
    Q_PROPERTY(int layer MEMBER layer)
    Q_PROPERTY(double speed MEMBER speed)
    /// The clip that follows this one.
    Q_PROPERTY(QString next MEMBER next)
    Q_PROPERTY(QQmlListProperty<QObject> parts READ Parts)
    Q_CLASSINFO("DefaultProperty", "parts")

public:
    static QList<Clip*> DeclaredIn(const QObject& item);

    Task Play();
    Q_INVOKABLE void play() { Play(); }
    Q_INVOKABLE void stop();
    bool IsRunning() const { return playback.IsRunning(); }
    bool Loops() const { return loops; }
    /// A held clip stands still until it is let go, or played again.
    void Hold(bool held) { isHeld = held; }
    bool IsHeld() const { return isHeld; }
    double Length() const;

    QString name;
    double speed = 1;
    Event<const QString&> cueReached;

Q_SIGNALS:
    void cue(const QString& name);
    void finished();
    void runningChanged();

private:
    void classBegin() override {}
    void componentComplete() override;
    QQmlListProperty<QObject> Parts() { return {this, &parts}; }
    void SetRunning(bool running);
    void FollowVisibility();
    bool SharesLayerWith(const Clip& other) const;
    Task Restart();
    Task Run();
    void Advance(double from, double to);
    void Finish();

    QList<QObject*> parts;
    std::vector<Track*> tracks;
    std::vector<Cue*> cues;
    QQuickItem* item = nullptr;
    double length = 0;
    bool loops = false;
    bool autoplay = false;
    bool startsRunning = false;
    bool isHeld = false;
    int layer = 0;
    QString next;
    Task playback;
};

}  // namespace nelka

#pragma once

#include <QImage>
#include <memory>

#include "engine/Event.h"
#include "engine/Node.h"

namespace nelka {

/// From the back to the front. A change of scene empties the first three.
enum class Layer {
    Scene,
    Overlays,
    Effects,  ///< what flies across scene and overlays
    Curtain,
    Toasts,
};

/// The game's screen: 1080 design pixels wide and 1920 to 2520 high, in a window or in memory. It needs a Loop.
class Display : public Owner, public SingleInstance<Display> {
public:
    enum Kind { Headless, Windowed };
    static constexpr QSize defaultPixels{540, 960};

    explicit Display(Kind kind = Headless, QSize pixels = defaultPixels);
    ~Display() override;

    static Node Root();
    static Node LayerNode(Layer layer);
    /// In design pixels.
    static QSizeF Size();
    /// Compiles a template ahead of its first use.
    static void Preload(const QString& templateName);
    /// For tests: a template that is not in the pack.
    static void DefineTemplate(const QString& name, const QByteArray& qml);
    /// The frontmost backdrop under the column's middle: the art that the screen in sight stands on; null if none.
    static Node ArtInSight();
    /// The button, list or field that a touch at this point would go to, or a null handle.
    static Node ControlAt(QPointF point);

    /// Steps the loop in real time until the window is closed or the process is asked to end, then raises quitting.
    void Run();
    /// For tools: the same for the length of one frame.
    void RunFrame();

    /// Brings a headless display's picture up to date; frames that nobody draws cost next to nothing.
    const QImage& Draw();

    /// Input as the window system would send it, for tools and tests.
    enum class Touch { Press, Move, Release };
    void SendTouch(Touch touch, QPointF point);
    void SendBackKey();
    /// A line break is the Enter key.
    void SendText(const QString& text);

    /// The window shows a new picture.
    Event<> drawn;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace nelka

/*
 * Opens a window or an off-screen canvas, sets up the world of nodes in it, and ties both to the
 * loop. The constructor makes the world first, since the layers, the surround and the fitting to
 * the window all need it. At each late update EndFrame brings the covers and animations up to
 * date, and Draw then renders a headless display on request. Touches and keys sent by code go to
 * the window as Qt events.
 */
#include "engine/Display.h"

#include <QAnimationDriver>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QScreen>
#include <csignal>

#include "engine/Assets.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/quick/Backdrop.h"
#include "engine/quick/CoverStill.h"
#include "engine/quick/CoveredOrnaments.h"
#include "engine/quick/GlCanvas.h"
#include "engine/quick/InputFilter.h"
#include "engine/quick/Pacer.h"
#include "engine/quick/PictureCache.h"
#include "engine/quick/Shade.h"
#include "engine/quick/Surround.h"
#include "engine/quick/World.h"

namespace nelka {
namespace {

// The root is this wide in its own units, whatever the window. Its height varies between the two
// limits below.
constexpr double designWidth = 1080;
constexpr double shortestHeight = 1920;
constexpr double tallestHeight = 2520;

// A signal handler may safely do little more than set such a flag. Run looks at it as each frame
// begins.
volatile std::sig_atomic_t endRequested = 0;

/// Makes QML's own animations run on the loop's real time.
class FrameAnimationDriver : public QAnimationDriver {
public:
    FrameAnimationDriver() { install(); }
    qint64 elapsed() const override { return qRound64((Time::RealTime() - startTime) * 1000); }

private:
    void start() override {
        // The start is noted before the base class starts, so that elapsed() counts from zero.
        startTime = Time::RealTime();
        QAnimationDriver::start();
    }

    double startTime = 0;
};

void LoadFonts() {
    // The static value makes this run once per process, even when several displays are made.
    static const bool loaded = [] {
        for (const QString& font : Assets::List("fonts")) QFontDatabase::addApplicationFont(Assets::FileName(font));
        QFont::insertSubstitution("Vazirmatn", "Noto Color Emoji");
        QGuiApplication::setFont(QFont("Vazirmatn"));
        return true;
    }();
    Q_UNUSED(loaded);
}

// Searches from front to back for the item that would take a press. Children are searched even
// where they reach beyond their parent, unless the parent clips. Text is passed over, so that a
// label does not hide the button beneath it.
QQuickItem* ControlIn(QQuickItem& item, QPointF scenePoint) {
    if (!item.isVisible() || !item.isEnabled() || item.scale() == 0) return nullptr;
    const bool inside = item.contains(item.mapFromScene(scenePoint));
    if (item.clip() && !inside) return nullptr;
    const bool takesIt = inside && item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText");

    const QList<QQuickItem*> children = InDrawingOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Children with a negative z are drawn behind their parent, so a parent that takes the
        // press wins over them and over all that follow in this order.
        if (takesIt && (*child)->z() < 0) break;
        if (QQuickItem* const control = ControlIn(**child, scenePoint)) return control;
    }
    return takesIt ? &item : nullptr;
}

}  // namespace

struct Display::Parts {
    explicit Parts(Kind kind)
        : control(kind == Headless ? std::make_unique<QQuickRenderControl>() : nullptr),
          window(control ? std::make_unique<QQuickWindow>(control.get()) : std::make_unique<QQuickWindow>()) {}

    ~Parts() {
        still.reset();
        covered.reset();
        surround.reset();
        world.reset();
        window.reset();
    }

    // Fits the design into the window and centres it. A window of 540 by 1200 gives a scale of 0.5
    // and a root 2400 high, with no margins. One of 1920 by 1080 gives 0.5625 and a root 1920
    // high, with 656.25 pixels free on either side.
    void FitToWindow() {
        const QSizeF pixels = window->size();
        const double scale = std::min(pixels.width() / designWidth, pixels.height() / shortestHeight);
        // A window without width or height would lead to a division by zero below.
        if (scale <= 0) return;
        QQuickItem& root = world->Root();
        root.setSize({designWidth, std::min(pixels.height() / scale, tallestHeight)});
        root.setScale(scale);
        const QSizeF margins = (pixels - root.size() * scale) / 2;
        // Whole pixels keep the root's edges from falling between two. Margins under one pixel
        // count as none, both for clipping and for the surround.
        root.setPosition({std::floor(margins.width()), std::floor(margins.height())});
        root.setClip(margins.width() >= 1 || margins.height() >= 1);
        pictures.SetDisplayScale(scale * window->devicePixelRatio(), root);
        // The margin goes from window pixels to design units, rounded up so that no gap is left:
        // 656.25 / 0.5625 gives 1167.
        const auto beyond = [scale](double margin) { return margin >= 1 ? std::ceil(margin / scale) : 0; };
        surround->Fit({beyond(margins.width()), beyond(margins.height())});
    }

    void OpenWindow(QSize pixels) {
        const QSize room = window->screen()->availableSize() * 0.94;
        // Only the height is compared with the screen, of which 94 percent may be used. On a
        // screen with 1920 by 1080 free, a request for 1080 by 1920 shrinks to about 570 by 1015.
        window->resize(pixels.height() > room.height() ? pixels.scaled(room, Qt::KeepAspectRatio) : pixels);
        window->setMinimumSize({270, 480});
        window->setTitle("نلکا");
        QObject::connect(window.get(), &QWindow::widthChanged, [this] { FitToWindow(); });
        QObject::connect(window.get(), &QWindow::heightChanged, [this] { FitToWindow(); });
        QObject::connect(window.get(), &QWindow::activeChanged,
                         [this] { Loop::Current().SetFocus(window->isActive()); });
    }

    void OpenCanvas(QSize pixels) {
        window->resize(pixels);
        window->contentItem()->setSize(pixels);
        if (qEnvironmentVariable("QT_QUICK_BACKEND") == "rhi") {
            glCanvas.emplace(*control, pixels);
        } else {
            canvas = QImage(pixels, QImage::Format_RGB32);
            // The render target points at `canvas` itself, so the image must stay in place for as
            // long as the window draws into it.
            window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&canvas));
        }
        // The window is told of its focus by hand, without waiting for a window system to grant
        // it.
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(window.get(), &focus);
    }

    void Show() {
        // The pacer doubles as the mark that the window is shown, so RunFrame can call this every
        // time.
        if (pacer) return;
        window->show();
        pacer.emplace(*window, pace);
    }

    void EndFrame() {
        if (control) QCoreApplication::sendPostedEvents();
        surround->Update(ArtLayers());
        // One cover is looked up for both users, so they agree on it within a frame.
        Shade* const cover = Shade::Frontmost();
        covered->Update(cover);
        still->Update(cover, !pace.IsLively());
        animations.advance();
        // Without a window's own render loop nobody else polishes the items. It comes last, so
        // that layouts take in what the animations have just changed.
        if (control) control->polishItems();
    }

    /// The layers whose backdrops can be the art in sight.
    std::vector<QQuickItem*> ArtLayers() const {
        return {layers[size_t(Layer::Scene)].Item(), layers[size_t(Layer::Overlays)].Item(),
                layers[size_t(Layer::Curtain)].Item()};
    }

    void SendKey(int key, const QString& text) {
        pace.NoteInput();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(window.get(), &event);
        }
    }

    FrameAnimationDriver animations;
    QImage canvas;
    std::optional<GlCanvas> glCanvas;
    // The order of these members matters: the window is built on the control, and the picture
    // cache and input filter on the window.
    std::unique_ptr<QQuickRenderControl> control;
    std::unique_ptr<QQuickWindow> window;
    PictureCache pictures{*window};
    InputFilter input{*window};
    std::unique_ptr<World> world;
    std::vector<Node> layers;
    std::optional<Surround> surround;
    std::optional<CoveredOrnaments> covered;
    std::optional<CoverStill> still;
    Pace pace;
    std::optional<Pacer> pacer;
};

Display::Display(Kind kind, QSize pixels) : parts(std::make_unique<Parts>(kind)) {
    LoadFonts();
    parts->window->setColor(QColor("#14243c"));
    parts->world = std::make_unique<World>(*parts->window->contentItem());
    // LayerNode and ArtLayers index this list by the number of a Layer, so the nodes named "layer"
    // must be found in the order of that enum.
    parts->layers = Root().FindAll("layer");
    parts->surround.emplace(*parts->window->contentItem(), World::Current().Root());
    parts->covered.emplace(*parts->window->contentItem());
    parts->still.emplace(World::Current().Root());
    kind == Headless ? parts->OpenCanvas(pixels) : parts->OpenWindow(pixels);
    // Needed for both kinds: a canvas has no size listeners, and a window connects its own only
    // after its first resize.
    parts->FitToWindow();
    QObject::connect(parts->window.get(), &QQuickWindow::frameSwapped, [this] { drawn.Raise(); });
    Loop::Current().lateUpdating.Add(*this, [this] { parts->EndFrame(); });
}

Display::~Display() {
    // The world ends while `parts` is still whole, so whatever runs during its end still finds the
    // window and the layers.
    parts->world.reset();
}

Node Display::Root() {
    return Node(&World::Current().Root());
}

Node Display::LayerNode(Layer layer) {
    if (!Instance()) throw Failure("there is no display");
    return Instance()->parts->layers[size_t(layer)];
}

QSizeF Display::Size() {
    return Root().Size();
}

void Display::Preload(const QString& templateName) {
    World::Current().Template(templateName);
}

void Display::DefineTemplate(const QString& name, const QByteArray& qml) {
    World::Current().DefineTemplate(name, qml);
}

Node Display::ArtInSight() {
    return Node(Backdrop::Frontmost(Instance()->parts->ArtLayers(), World::Current().Root()));
}

Node Display::ControlAt(QPointF point) {
    QQuickItem& root = World::Current().Root();
    // The point is in the root's design units, while ControlIn expects scene coordinates. Outside
    // the root there is no control, even if an item reaches out there.
    return Node(root.contains(point) ? ControlIn(root, root.mapToScene(point)) : nullptr);
}

void Display::Run() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { endRequested = 1; });
    Loop::Current().frameBegan.Add(*this, [] {
        // Leaving from within a frame lets exec return normally, so that `quitting` is raised
        // after a signal too.
        if (endRequested) QCoreApplication::exit();
    });
    parts->Show();
    QGuiApplication::exec();
    Loop::Current().quitting.Raise();
}

void Display::RunFrame() {
    parts->Show();
    for (const qint64 frame = Time::FrameCount(); Time::FrameCount() == frame;) {
        // Each pass sleeps until events arrive, and the loop ends once the frame count has moved.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// For a headless display only, as a window has no control. The result refers to the one canvas,
// which the next call draws over.
const QImage& Display::Draw() {
    parts->control->polishItems();
    if (parts->glCanvas) return parts->canvas = parts->glCanvas->Draw();
    parts->control->sync();
    parts->control->render();
    return parts->canvas;
}

void Display::SendTouch(Touch touch, QPointF point) {
    // A window's pacer hears its input itself.
    parts->pace.NoteInput();
    // Indexed by the number of the Touch, so the order must match that enum.
    static constexpr QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    const QPointF pixel = parts->world->Root().mapToScene(point);
    // A move names no button as its cause but reports the left one as held; a release names the
    // left one and reports none as held.
    QMouseEvent event(types[int(touch)], pixel, pixel, pixel, touch == Touch::Move ? Qt::NoButton : Qt::LeftButton,
                      touch == Touch::Release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // The added 1 keeps the stamp above zero even at the very start.
    event.setTimestamp(quint64(Time::RealTime() * 1000) + 1);
    QCoreApplication::sendEvent(parts->window.get(), &event);
}

void Display::SendBackKey() {
    parts->SendKey(Qt::Key_Escape, {});
}

void Display::SendText(const QString& text) {
    // Going by whole code points sends a character outside the 16-bit range, such as an emoji, as
    // one key. An "a" goes out as key 65, Qt's code for the A key, with the text "a".
    for (const char32_t character : text.toUcs4()) {
        const int key = int(QChar::toUpper(character));
        character == '\n' ? parts->SendKey(Qt::Key_Return, {}) : parts->SendKey(key, QString::fromUcs4(&character, 1));
    }
}

}  // namespace nelka

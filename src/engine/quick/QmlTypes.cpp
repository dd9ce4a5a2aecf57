/*
 * Registers the engine's C++ types with QML under the module Engine 1.0, through one helper that
 * fixes the module's name and version. Registration is global to the process, so a static flag
 * turns every call of RegisterQmlTypes after the first into a no-op.
 */
#include "engine/quick/QmlTypes.h"

#include <QQmlEngine>

#include "engine/quick/Ambience.h"
#include "engine/quick/Backdrop.h"
#include "engine/quick/Box.h"
#include "engine/quick/Centring.h"
#include "engine/quick/Clip.h"
#include "engine/quick/Collage.h"
#include "engine/quick/Particles.h"
#include "engine/quick/Picture.h"
#include "engine/quick/PressArea.h"
#include "engine/quick/Redraw.h"
#include "engine/quick/Shade.h"
#include "engine/quick/SlabBody.h"
#include "engine/quick/StrokedText.h"
#include "engine/quick/Sunburst.h"
#include "engine/quick/TouchArea.h"

namespace nelka {
namespace {

template <class T>
void Register(const char* name) {
    qmlRegisterType<T>("Engine", 1, 0, name);
}

}  // namespace

void RegisterQmlTypes() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    // Anonymous, so that QML can use it as the type of a property but cannot create one.
    qmlRegisterAnonymousType<BoxBorder>("Engine", 1);
    Register<Ambience>("Ambience");
    Register<Backdrop>("Backdrop");
    Register<Box>("Box");
    Register<Centring>("Centring");
    Register<Clip>("Clip");
    Register<Collage>("Collage");
    Register<Cue>("Cue");
    Register<Particles>("Particles");
    Register<Picture>("Picture");
    Register<PressArea>("PressArea");
    Register<Redraw>("Redraw");
    Register<Shade>("Shade");
    Register<SlabBody>("SlabBody");
    Register<StrokedText>("StrokedText");
    Register<Sunburst>("Sunburst");
    Register<TouchArea>("TouchArea");
    Register<Track>("Track");
    // Each QML engine calls this once, on first use, and owns the object that it returns.
    qmlRegisterSingletonType<PersianForQml>("Engine", 1, 0, "Persian",
                                            [](QQmlEngine*, QJSEngine*) { return new PersianForQml; });
}

}  // namespace nelka

#include "engine/Process.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace nelka {
namespace {

void SetDefault(const char* variable, const char* value) {
    if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, value);
}

/// Emulated OpenGL is ten times slower than Qt's own software renderer.
bool HasGraphicsCard() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

void ChooseBackends(Process::Kind kind) {
    if (kind != Process::Windowed) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (kind != Process::Windowed || !HasGraphicsCard()) {
        SetDefault("QT_QUICK_BACKEND", "software");
        // Or Qt would load emulated OpenGL after all, only to convert the frames of a video.
        SetDefault("QT_XCB_GL_INTEGRATION", "none");
    }
    // The game steps its own animations, which needs drawing to stay on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt keeps compiled templates whose base types have changed since, and their aliases then miss without a word.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // The default media backend crashes where GStreamer's plugins are missing.
    SetDefault("QT_MEDIA_BACKEND", "ffmpeg");
}

}  // namespace

Process::Process(int& argc, char** argv, Kind kind) {
    ChooseBackends(kind);
    Log::CaptureQtMessages();
    QCoreApplication::setApplicationName("nelka");
    application = std::make_unique<QGuiApplication>(argc, argv);
    Assets::OpenPack();
}

Process::~Process() = default;

int Process::Main(int& argc, char** argv, Kind kind, void (*body)()) {
    try {
        const Process process(argc, argv, kind);
        body();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}  // namespace nelka

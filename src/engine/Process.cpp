#include "engine/Process.h"

#include <malloc.h>
#include <sys/mman.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QThreadPool>
#include <cstdio>

#include "Installation.h"
#include "engine/Art.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace nelka {
namespace {

void SetDefault(const char* variable, const char* value) {
    if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, value);
}

/// A screen's first opening spends a third of its time on the first touch of fresh memory, page by page. So all
/// memory comes from one heap, which keeps what is freed and asks the kernel for huge pages.
void ShapeHeap() {
    constexpr size_t reserved = 128 << 20, hugePage = 2 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * reserved);
    void* const room = std::aligned_alloc(hugePage, reserved);
    if (room) madvise(room, reserved, MADV_HUGEPAGE);
    std::free(room);
}

/// Emulated OpenGL is ten times slower than Qt's own software renderer.
bool HasGraphicsCard() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

void ChooseBackends(Process::Kind kind) {
    const bool isOpenGlAsked = qEnvironmentVariable("QT_QUICK_BACKEND") == "rhi";
    if (!isOpenGlAsked && kind != Process::Windowed) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!isOpenGlAsked && (kind != Process::Windowed || !HasGraphicsCard())) {
        SetDefault("QT_QUICK_BACKEND", "software");
        // Or Qt would load emulated OpenGL after all, only to convert the frames of a video.
        SetDefault("QT_XCB_GL_INTEGRATION", "none");
    }
    // The game steps its own animations, which needs drawing to stay on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The bindings are one line each: compiling them to machine code costs more than it saves.
    SetDefault("QV4_FORCE_INTERPRETER", "1");
    // Draws in the same breath as the step, instead of sleeping between the two.
    SetDefault("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The default media backend crashes where GStreamer's plugins are missing.
    SetDefault("QT_MEDIA_BACKEND", "ffmpeg");
}

/// Qt keeps what it compiles of the templates and takes it from there on later starts. It would also take what it
/// compiled of an older template whose base types have changed since, whose aliases then miss without a word: so
/// each build has a folder of its own.
void KeepCompiledTemplates() {
    if (qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH")) return;
    const QString folder = Assets::CacheFolder("templates");
    if (folder.isEmpty()) {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
    } else {
        qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(folder));
    }
}

/// Taskbars, docks and window switchers show the window with the game's own picture, and match it to its menu entry
/// by the entry's name.
void PresentToDesktop() {
    QGuiApplication::setDesktopFileName(NELKA_APP_ID);
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(Art::Render("app/icon", {side, side})));
    }
    QGuiApplication::setWindowIcon(icon);
}

}  // namespace

Process::Process(int& argc, char** argv, Kind kind) {
    ShapeHeap();
    ChooseBackends(kind);
    Log::CaptureQtMessages();
    QCoreApplication::setApplicationName("nelka");
    application = std::make_unique<QGuiApplication>(argc, argv);
    // Qt hands even small fills to this pool in slices, and waking a thread for each costs more than the filling.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Assets::OpenPack();
    KeepCompiledTemplates();
    if (kind == Windowed) PresentToDesktop();
}

Process::~Process() {
    Assets::TidyCache();
}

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

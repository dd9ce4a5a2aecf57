/*
 * Prints log lines to stderr from a threshold upwards and keeps the latest 200 above debug level
 * in memory, whatever the threshold. The level functions all go through Write, which holds the
 * mutex, and Fault then calls the handler. Once CaptureQtMessages has run, Qt's messages take the
 * same path through OnQtMessage, unless QtWarningsOf is gathering them on that thread.
 */
#include "engine/Log.h"

#include <QStringList>
#include <array>
#include <cstdio>
#include <mutex>

namespace nelka::Log {
namespace {

// Write uses a level as an index here and ThresholdOr turns an index back into a level, so the
// order must be that of LogLevel.
constexpr std::array<const char*, 5> levelNames = {"debug", "info", "warning", "error", "fault"};
constexpr int recentLineCount = 200;

LogLevel ThresholdOr(LogLevel fallback) {
    // With NELKA_LOG set to "error" the index is 3. An unset or unknown value gives the fallback.
    const auto found = std::ranges::find(levelNames, qEnvironmentVariable("NELKA_LOG"));
    return found == levelNames.end() ? fallback : LogLevel(found - levelNames.begin());
}

struct Sink {
    std::mutex mutex;
    LogLevel threshold = ThresholdOr(LogLevel::Warning);
    FaultHandler faultHandler;
    QStringList recent;
};

/// Where QtWarningsOf gathers the warnings of its thread.
thread_local QStringList* gatheredWarnings = nullptr;

/// Never destroyed: Qt still logs while the program's statics go.
Sink& TheSink() {
    static Sink& sink = *new Sink;
    return sink;
}

void Write(LogLevel level, const QString& message) {
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    const QString line = QString(levelNames[size_t(level)]) + ": " + message;
    if (level >= sink.threshold) std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    if (level == LogLevel::Debug) return;
    sink.recent.append(line);
    if (sink.recent.size() > recentLineCount) sink.recent.removeFirst();
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return Debug(message);
    // A fatal message is not gathered, so it still reaches Fault.
    if (gatheredWarnings && type != QtFatalMsg) return gatheredWarnings->append(message);
    const bool isAboutOurFiles = message.contains(".qml:") || qstrcmp(context.category, "qt.svg") == 0;
    if (type == QtFatalMsg || isAboutOurFiles) return Fault(message);
    Warning(message);
}

}  // namespace

void Debug(const QString& message) {
    Write(LogLevel::Debug, message);
}
void Info(const QString& message) {
    Write(LogLevel::Info, message);
}
void Warning(const QString& message) {
    Write(LogLevel::Warning, message);
}
void Error(const QString& message) {
    Write(LogLevel::Error, message);
}

void Fault(const QString& message) {
    Write(LogLevel::Fault, message);
    // Write has released the mutex by now, so the handler can itself log or ask for RecentLines.
    if (TheSink().faultHandler) TheSink().faultHandler(message);
}

void Shield(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Fault(QString("unexpected exception: ") + error.what());
    }
}

void SetThreshold(LogLevel level) {
    // A valid NELKA_LOG wins over the level given here.
    TheSink().threshold = ThresholdOr(level);
}

FaultHandler SetFaultHandler(FaultHandler handler) {
    // Returns the handler it replaces, so that a caller can put it back.
    return std::exchange(TheSink().faultHandler, std::move(handler));
}

QStringList RecentLines() {
    const std::scoped_lock lock(TheSink().mutex);
    return TheSink().recent;
}

void CaptureQtMessages() {
    qInstallMessageHandler(OnQtMessage);
}

QStringList QtWarningsOf(const std::function<void()>& work) {
    QStringList warnings;
    struct Gathering {
        QStringList* const outer;
        // Restores the outer list even when the work throws. In nested calls a warning goes to the
        // innermost list only.
        ~Gathering() { gatheredWarnings = outer; }
    } const gathering{std::exchange(gatheredWarnings, &warnings)};
    work();
    return warnings;
}

}  // namespace nelka::Log

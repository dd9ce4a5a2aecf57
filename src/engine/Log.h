#pragma once

#include <QString>
#include <functional>

namespace nelka {

/// An Error is something the game has a fallback for. A Fault is a bug: it fails any test that meets it.
enum class LogLevel { Debug, Info, Warning, Error, Fault };

/// The log: one line on standard error for each message at or above the threshold.
namespace Log {

void Debug(const QString& message);
void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);
void Fault(const QString& message);

/// Runs `work`; an exception from it is logged as a fault, and the game goes on.
void Shield(const std::function<void()>& work);

/// The variable NELKA_LOG (debug, info, warning, error) holds over this.
void SetThreshold(LogLevel level);

using FaultHandler = std::function<void(const QString&)>;
/// Returns the handler that it replaces.
FaultHandler SetFaultHandler(FaultHandler handler);

/// The latest lines of every level but Debug, oldest first.
QStringList RecentLines();

void CaptureQtMessages();
/// Runs `work` and gives, instead of logging them, the warnings that Qt raised on this thread meanwhile: about bytes
/// from outside, they are no fault but the sign that those bytes are damaged.
QStringList QtWarningsOf(const std::function<void()>& work);

}  // namespace Log
}  // namespace nelka

#pragma once

#include <memory>

class QCoreApplication;

namespace nelka {

/// What every program of the project makes first in main(): Qt's application object, the log and the asset pack.
class Process {
public:
    enum Kind {
        Console,   ///< draws nothing but images
        Headless,  ///< draws the game into memory
        Windowed,
    };

    Process(int& argc, char** argv, Kind kind);
    ~Process();

    /// A whole main(): runs `body` in a process. An exception becomes one line on standard error and exit status 1.
    static int Main(int& argc, char** argv, Kind kind, void (*body)());

private:
    std::unique_ptr<QCoreApplication> application;
};

}  // namespace nelka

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

private:
    std::unique_ptr<QCoreApplication> application;
};

}  // namespace nelka

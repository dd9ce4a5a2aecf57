#pragma once

#include "drive/Driver.h"

namespace nelka::bench {

/// Of all threads. Unlike the wall clock it does not count a busy machine against the game.
double ProcessorMilliseconds();
qint64 SteadyNanoseconds();
double ResidentMebibytes();
void Tell(const QString& detail);

/// Draws every frame of a headless game for as long as it lives, and keeps what each cost to step and to draw.
class FrameMeter : public Owner {
public:
    explicit FrameMeter(drive::Driver& game);

    /// Also tells the median and the worst.
    double Percentile99(const QString& what) const;

private:
    double began = 0;
    std::vector<double> frames;
};

}  // namespace nelka::bench

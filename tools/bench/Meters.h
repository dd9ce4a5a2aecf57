#pragma once

#include "drive/Driver.h"

namespace nelka::bench {

/// Of all threads. Unlike the wall clock it does not count a busy machine against the game.
double ProcessorMilliseconds();
/// Of one processor, while the game runs for that many seconds of real time.
double ProcessorPercentOver(drive::Driver& game, double seconds);
qint64 SteadyNanoseconds();
double ResidentMebibytes();
void Tell(const QString& detail);

/// The highest figure of those taken, and the screen that it belongs to.
struct Worst {
    double figure = 0;
    QString name;

    void Take(double value, const QString& of) {
        if (value > figure || name.isEmpty()) *this = {value, of};
    }
};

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

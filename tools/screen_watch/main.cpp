// Watches the X screen as a player would, 30 frames a second, and tells which of its frames look like a picture: a
// test of what a real window shows, where the game's own frames cannot be stepped.

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace {

constexpr int framesPerSecond = 30;
/// Every so many pixels across and down are compared.
constexpr int sampleStep = 4;
/// The mean difference of a channel, out of 255, below which two pictures count as alike: far under what parts two
/// screens of the game, and above what the small movements of one screen add.
constexpr double alikeDifference = 16;

double MeanDifference(const QImage& frame, const QImage& picture) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); y += sampleStep) {
        for (int x = 0; x < picture.width(); x += sampleStep) {
            const QRgb a = frame.pixel(x, y);
            const QRgb b = picture.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            count += 3;
        }
    }
    return sum / count;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser flags;
    flags.setApplicationDescription(
        "Grabs the top left of the X screen, the size of PICTURE, 30 times a second for SECONDS, and prints the "
        "numbers of the frames (from 0) that look like PICTURE as a JSON list; each frame's difference from it goes to "
        "standard error.");
    flags.addHelpOption();
    flags.addPositionalArgument("SECONDS", "How long it watches.");
    flags.addPositionalArgument("PICTURE", "A PNG of what is looked for.");
    flags.addPositionalArgument("FOLDER", "Where every frame is kept as 0000.png and on, if given.", "[FOLDER]");
    flags.process(app);
    const QStringList arguments = flags.positionalArguments();
    if (arguments.size() < 2) flags.showHelp(2);

    const QImage picture = QImage(arguments[1]).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) qFatal("cannot read %s", qPrintable(arguments[1]));
    const QString folder = arguments.value(2);
    if (!folder.isEmpty()) QDir().mkpath(folder);

    QScreen* const screen = QGuiApplication::primaryScreen();
    const int frames = qRound(arguments[0].toDouble() * framesPerSecond);
    QStringList alike;
    QElapsedTimer clock;
    clock.start();
    for (int frame = 0; frame < frames; ++frame) {
        const qint64 due = frame * 1000 / framesPerSecond;
        if (clock.elapsed() < due) QThread::msleep(due - clock.elapsed());
        const QImage shot = screen->grabWindow(0, 0, 0, picture.width(), picture.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        if (!folder.isEmpty()) shot.save(QDir(folder).filePath(QString("%1.png").arg(frame, 4, 10, QChar('0'))));
        const double difference = shot.size() == picture.size() ? MeanDifference(shot, picture) : 255;
        std::fprintf(stderr, "%04d %5.1f\n", frame, difference);
        if (difference < alikeDifference) alike.append(QString::number(frame));
    }
    std::printf("[%s]\n", qPrintable(alike.join(", ")));
    return 0;
}

// Paints the prologue frame by frame and has ffmpeg encode it as art/prologue/Prologue.mp4.
// Run it in the repository's top folder. Only this tool needs the Debian package ffmpeg.

#include <QEasingCurve>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

/// The size of the house's picture. The game shows at least its central 1920 rows.
constexpr QRectF canvas(0, 0, 1080, 2520);
// The canvas times 0.6 both ways, so nothing is distorted. Both sides must stay even for the
// yuv420p video.
constexpr QSize frameSize(648, 1512);
constexpr int framesPerSecond = 24;
/// Two bars of the music.
constexpr double shotSeconds = 3.6;
// About 4.44 shots: the fourth starts at 10.8 s and stays for the remaining 5.2 s.
constexpr double filmSeconds = 16;
constexpr QRectF captionCard(60, 1930, 960, 240);

const QStringList captions = {
    "یکی بود، یکی نبود...\nته یه کوچه، خونه‌ی بی‌بی‌گُل بود.",
    "بی‌بی که از اون خونه رفت،\nحوض خشکید و چراغ‌ها خاموش شد.",
    "تا اینکه یه روز نوه‌اش، نلکا،\nبا یه آرزوی بزرگ برگشت.",
    "کمکش می‌کنی تا نوروز\nاین خونه رو دوباره زنده کنه؟",
};

// The width decides the size unless the height would pass 4000. A figure of 600 pixels also covers
// 600 canvas units, since PaintFigure draws it unscaled.
QImage Load(const QString& path, int width) {
    QSvgRenderer svg(path);
    if (!svg.isValid()) qFatal("cannot read %s", qPrintable(path));
    QImage image(svg.defaultSize().scaled(width, 4000, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

/// Paints one moment of the film. Moments are counted in shots: 1.5 is the middle of the second.
class Film {
public:
    QImage Frame(double seconds) {
        now = seconds / shotSeconds;
        QImage frame(frameSize, QImage::Format_RGB32);
        // Beginning anew resets the pen, opacity and transform that the last frame's caption left
        // behind. What is painted later lies on top.
        painter.begin(&frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(frameSize.width() / canvas.width(), frameSize.height() / canvas.height());
        painter.setPen(Qt::NoPen);
        PaintHouse();
        PaintPetals();
        // She enters from -260, where PaintFigure makes her fully transparent, stands at 330, and
        // goes back the same way.
        PaintFigure(bibi, -260 + 590 * (Ramp(0.1, 0.35) - Ramp(0.9, 1.2)));
        PaintFigure(Nelka(), 1400 - 640 * Ramp(2, 2.2) - 220 * Ramp(2.95, 3.2));
        PaintLogo();
        PaintCaption();
        painter.end();
        return frame;
    }

private:
    // The curve clamps its progress, so this is 0 before the start and 1 after the end. One ramp
    // minus a later one therefore rises, holds and falls again. OutBack passes 1 on its way.
    double Ramp(double from, double to, QEasingCurve::Type ease = QEasingCurve::InOutSine) const {
        return QEasingCurve(ease).valueForProgress((now - from) / (to - from));
    }
    // 0 in the good days and 1 from 1.4 to 2.95; both the house and the petals follow it.
    double Gloom() const { return Ramp(1, 1.4) - Ramp(2.95, 3.3); }
    const QImage& Nelka() const { return now < 2.5 ? sad : now < 3 ? thinking : now < 3.7 ? cheering : waving; }

    void PaintHouse() {
        const double zoom = 1 + 0.14 * (Ramp(0, 2.6) - Ramp(2.8, 4.4));
        painter.save();
        // The zoom keeps the point (540, 1500) still: it becomes the origin, and the picture is
        // shifted back by as much. As the zoom never falls below 1, the picture still covers the
        // canvas.
        painter.translate(540, 1500);
        painter.scale(zoom, zoom);
        painter.drawImage(canvas.translated(-540, -1500), house);
        painter.setOpacity(Gloom());
        painter.drawImage(canvas.translated(-540, -1500), forsakenHouse);
        painter.restore();
    }

    /// Blossom in the good days, dry leaves in the bad.
    void PaintPetals() {
        // The same seed in every frame gives each petal the same start, speed and size, so only
        // the time moves it. One more draw per petal would rearrange them all.
        std::mt19937 random(1);
        const auto upTo = [&](int limit) { return double(random() % limit); };
        for (int petal = 0; petal < 36; ++petal) {
            const double x = upTo(1080), y = upTo(2520), speed = 400 + upTo(500), size = 10 + upTo(10);
            painter.save();
            // A petal that falls out at the bottom comes in again at the top: from 2400 at speed
            // 500, one shot later it is at 2900 - 2520 = 380.
            painter.translate(x + 50 * std::sin(now * 5 + petal), std::fmod(y + now * speed, canvas.height()));
            painter.rotate(now * speed * 0.6 + x);
            // Petals are invisible at a gloom of 0.5, just where their colour switches, so the
            // change is not seen.
            painter.setOpacity(std::abs(Gloom() - 0.5) * 1.8);
            painter.setBrush(QColor(Gloom() > 0.5 ? "#b9733f" : "#ffc4d8"));
            painter.drawEllipse(QPointF(), size, size / 2);
            painter.restore();
        }
    }

    void PaintFigure(const QImage& figure, double x) {
        painter.save();
        // The origin is the middle of the figure's lower edge, about which it sways. That edge
        // lies 30 units below the card's top, and the card, painted later, covers it.
        painter.translate(x, captionCard.top() + 30);
        painter.rotate(1.5 * std::sin(now * 9));
        // Opaque within 460 units of the middle, and gone from 760 on.
        painter.setOpacity(std::clamp((760 - std::abs(x - 540)) / 300, 0.0, 1.0));
        painter.drawImage(QPointF(-figure.width() / 2.0, -figure.height()), figure);
        painter.restore();
    }

    void PaintLogo() {
        const QSizeF size = QSizeF(logo.size()) * Ramp(3.25, 3.45, QEasingCurve::OutBack);
        painter.drawImage(QRectF(QPointF(540 - size.width() / 2, 680 - size.height() / 2), size), logo);
    }

    void PaintCaption() {
        painter.setPen(QPen(QColor("#e9a93a"), 8));
        painter.setBrush(QColor("#fff6e2"));
        painter.drawRoundedRect(captionCard, 48, 48);

        // The film outlasts four shots, so without the limit the index would run past the
        // captions. The last text stays and does not fade out.
        const int last = int(captions.size()) - 1, shot = std::min(int(now), last);
        painter.setOpacity(Ramp(shot, shot + 0.08) - (shot < last ? Ramp(shot + 0.94, shot + 1) : 0));
        QFont font("Vazirmatn", -1, QFont::Bold);
        font.setPixelSize(54);
        painter.setFont(font);
        painter.setPen(QColor("#5a3222"));
        painter.setLayoutDirection(Qt::RightToLeft);
        painter.drawText(captionCard, Qt::AlignCenter, captions[shot]);
    }

    QImage house = Load("art/prologue/house.svg", 900);
    QImage forsakenHouse = Load("tools/prologue_maker/house_forsaken.svg", 900);
    QImage bibi = Load("tools/prologue_maker/bibi.svg", 600);
    QImage sad = Load("art/characters/nelka_sad.svg", 600);
    QImage thinking = Load("art/characters/nelka_think.svg", 600);
    QImage cheering = Load("art/characters/nelka_cheer.svg", 600);
    QImage waving = Load("art/characters/nelka_wave.svg", 600);
    QImage logo = Load("art/ui/logo.svg", 700);
    QPainter painter;
    double now = 0;
};

QString EncoderCommand() {
    // Raw video has no header, so size, rate and pixel format must match the frames that main
    // writes. The music is cut at 16 s and fades from 14.4 s.
    return QString::asprintf(
        "ffmpeg -y -v error -f rawvideo -pix_fmt bgra -s %dx%d -r %d -i - -i art/sounds/TAVO_DESIGN_MUSIC.wav -t %g "
        "-af afade=t=out:st=%g:d=1.6 -c:v libx264 -crf 26 -pix_fmt yuv420p -colorspace smpte170m -c:a aac -b:a 64k "
        "-movflags +faststart art/prologue/Prologue.mp4",
        frameSize.width(), frameSize.height(), framesPerSecond, filmSeconds, filmSeconds - 1.6);
}

}  // namespace

int main(int argc, char** argv) {
    // This must be set before the application is made, which picks its platform then. It lets the
    // tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (QFontDatabase::addApplicationFont("node_modules/vazirmatn/fonts/ttf/Vazirmatn-Bold.ttf") < 0) {
        qFatal("the typeface is missing: run tools/setup.sh, and this tool in the repository's top folder");
    }
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::ForwardedChannels);
    encoder.startCommand(EncoderCommand());
    if (!encoder.waitForStarted()) qFatal("cannot start ffmpeg");

    Film film;
    for (int index = 0; index < filmSeconds * framesPerSecond; ++index) {
        const QImage frame = film.Frame(double(index) / framesPerSecond);
        encoder.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Each frame is drained before the next is painted. Otherwise QProcess could pile up 384
        // frames of 3.9 MB, about 1.5 GB.
        while (encoder.bytesToWrite() > 0) {
            if (!encoder.waitForBytesWritten(-1)) qFatal("ffmpeg stopped reading");
        }
    }
    // Closing the channel tells ffmpeg that the video has ended; the exit code is read only after
    // it has finished the file.
    encoder.closeWriteChannel();
    encoder.waitForFinished(-1);
    return encoder.exitCode();
}

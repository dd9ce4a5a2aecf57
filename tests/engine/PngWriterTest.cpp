/*
 * Encodes small pictures to PNG a band of rows at a time and has Qt read them back, which must
 * give the same pixels whatever the height of the band.
 */
#include "engine/PngWriter.h"

#include <gtest/gtest.h>

namespace nelka {
namespace {

/// Rows that differ from each other and a colour that changes along each, so that the filter has work to do.
QImage Sample(QImage::Format format, int alpha) {
    QImage image(37, 23, format);
    for (int y = 0; y < image.height(); ++y) {
        // The largest values are 36 * 7 = 252 and 22 * 11 = 242, so each channel stays within 255.
        for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, QColor(x * 7, y * 11, (x * y) % 256, alpha));
    }
    return image;
}

QImage Encoded(const QImage& picture, int rowsAtATime) {
    PngWriter png(picture);
    // A false return ends the loop too, so a failing writer fails the check below instead of
    // hanging.
    while (png.Encode(rowsAtATime) && !png.IsDone()) {
    }
    EXPECT_TRUE(png.IsDone());
    return QImage::fromData(png.Bytes(), "PNG");
}

TEST(PngWriterTest, APictureReadsBackAsItWasInBandsOfAnyHeight) {
    const struct {
        QImage::Format format;
        int alpha;
    } cases[] = {
        {QImage::Format_RGB32, 255},
        {QImage::Format_ARGB32_Premultiplied, 255},
        {QImage::Format_ARGB32, 90},
        {QImage::Format_ARGB32_Premultiplied, 0},
    };
    for (const auto& [format, alpha] : cases) {
        const QImage picture = Sample(format, alpha);
        // Of 23 rows, bands of 5 leave a last one of 3, and 1000 asks for more than there are.
        for (const int rows : {1, 5, 23, 1000}) {
            const QImage back = Encoded(picture, rows);
            EXPECT_EQ(back.hasAlphaChannel(), picture.hasAlphaChannel()) << format << ' ' << rows;
            EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32))
                << format << ' ' << alpha << ' ' << rows;
        }
    }
}

TEST(PngWriterTest, ANullPictureIsNeverDone) {
    PngWriter png{QImage()};
    EXPECT_FALSE(png.Encode(10));
    EXPECT_FALSE(png.IsDone());
    EXPECT_TRUE(png.Bytes().isEmpty());
}

}  // namespace
}  // namespace nelka

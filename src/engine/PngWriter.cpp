/*
 * Feeds a picture through libpng in bands. The constructor converts the pixels and writes the
 * header, each Encode adds the next rows, and the call that reaches the last row also closes the
 * file. A failure is permanent: from then on Encode returns false and IsDone stays false.
 */
#include "engine/PngWriter.h"

#include <png.h>

namespace nelka {

/// libpng reports a fault by a long jump, so each call into it stands alone in a function that owns nothing.
struct PngWriter::Encoder {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Null as well when the first call failed, so Begin's check of `info` covers both.
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    ~Encoder() { png_destroy_write_struct(&png, &info); }

    static void Append(png_structp png, png_bytep data, size_t size) {
        static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(size));
    }

    bool Begin(const QImage& rows, QByteArray& bytes) {
        // Each function sets its own jump target, because jumping into one that has already
        // returned is undefined.
        if (!info || setjmp(png_jmpbuf(png))) return false;
        png_set_write_fn(png, &bytes, &Append, nullptr);
        const int colorType = rows.format() == QImage::Format_RGBA8888 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
        png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Trying every filter on each row costs more than all the compressing and saves little on a drawn picture.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_write_info(png, info);
        return true;
    }

    bool Write(const QImage& rows, int from, int to) {
        if (setjmp(png_jmpbuf(png))) return false;
        // QImage pads RGB888 lines to four bytes, so each row is passed by its own pointer.
        for (int row = from; row < to; ++row) png_write_row(png, rows.constScanLine(row));
        return true;
    }

    bool End() {
        if (setjmp(png_jmpbuf(png))) return false;
        png_write_end(png, nullptr);
        return true;
    }
};

PngWriter::PngWriter(const QImage& picture)
    : pixels(picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888)),
      encoder(std::make_unique<Encoder>()) {
    // Begin leaves libpng holding the address of `bytes`, so the writer has to stay in place.
    failed = pixels.isNull() || !encoder->Begin(pixels, bytes);
}

// Defined where Encoder is complete, which unique_ptr needs to delete it.
PngWriter::~PngWriter() = default;

bool PngWriter::Encode(int count) {
    if (failed || IsDone()) return !failed;
    // With 100 rows and a count of 64, the first call writes rows 0 to 63, the second 64 to 99 and
    // the end.
    const int until = std::min(nextRow + count, pixels.height());
    failed = !encoder->Write(pixels, nextRow, until) || (until == pixels.height() && !encoder->End());
    nextRow = until;
    return !failed;
}

bool PngWriter::IsDone() const {
    return !failed && nextRow == pixels.height();
}

}  // namespace nelka

#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>

namespace nelka {

/// Encodes a picture as PNG a band of rows at a time, so that a large one can spread its cost over frames.
class PngWriter {
public:
    explicit PngWriter(const QImage& picture);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    /// Encodes up to `rows` more rows. False once the encoding has failed, which leaves it unfinished for good.
    bool Encode(int rows);
    bool IsDone() const;
    /// The whole file once done.
    const QByteArray& Bytes() const { return bytes; }

private:
    struct Encoder;

    QImage pixels;
    int nextRow = 0;
    bool failed = false;
    QByteArray bytes;
    std::unique_ptr<Encoder> encoder;
};

}  // namespace nelka

#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

// Pictures of one bit per pixel (black on white) as PNG files, written directly with their
// rows stored: symbol pictures are made at every calculation, and setting up a compressor
// takes longer than writing a few kilobytes of rows as they are.
namespace exchange {

// The picture's rows as PNG scanlines: each row is a filter byte (none) followed by its
// pixels, eight to a byte, the leftmost in the highest bit, 1 for ink.
class MonoScanlines {
 public:
  MonoScanlines(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t bytesPerRow() const { return bytesPerRow_; }
  // The pixel bytes of row y, cleared to paper.
  unsigned char* row(int y) { return bytes_.data() + static_cast<std::size_t>(y) * (bytesPerRow_ + 1) + 1; }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  int width_;
  int height_;
  std::size_t bytesPerRow_;
  std::vector<unsigned char> bytes_;
};

// The PNG file of the picture: a palette of paper (white) and ink (black), its resolution in
// dots per metre both ways and, when not empty, the text "Comment".
QByteArray monoPng(const MonoScanlines& picture, int dotsPerMeter, const QString& comment);

}  // namespace exchange

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <bit>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/file_lookup.h"
#include "core/bmp_header.h"

namespace kelvorn {

namespace fs = std::filesystem;

namespace {

std::string NoMemory() {
  return QCoreApplication::translate("BitmapFile", "Not enough memory for the picture.").toStdString();
}

std::runtime_error Unreadable(const fs::path& path, const std::string& why) {
  return std::runtime_error(QCoreApplication::translate("BitmapFile", "\"%1\" is not a readable bitmap: %2.")
                                .arg(QString::fromStdString(PathToUtf8(path)), QString::fromStdString(why))
                                .toStdString());
}

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  const auto found = FindPath(path);
  auto bytes = found ? ReadFileBytes(*found) : std::nullopt;
  if (!bytes)
    throw std::runtime_error(QCoreApplication::translate("BitmapFile", "Cannot open file \"%1\".")
                                 .arg(QString::fromStdString(PathToUtf8(path)))
                                 .toStdString());
  return std::move(*bytes);
}

QList<QRgb> ColorTable(const bmp::Header& header, int depth) {
  QList<QRgb> table;
  for (std::uint32_t c : header.Palette) table << (0xFF000000u | c);
  // Indexes beyond a short table show black, never memory past the table.
  while (table.size() < (1 << depth)) table << qRgb(0, 0, 0);
  table.resize(1 << depth);
  return table;
}

QImage FromRle(std::span<const std::uint8_t> bytes, const bmp::Header& header) {
  const std::vector<std::uint8_t> indexes = bmp::DecodeRle(bytes, header);
  QImage image(header.Width, header.Height, QImage::Format_Indexed8);
  if (image.isNull()) throw std::runtime_error(NoMemory());
  image.setColorTable(ColorTable(header, 8));
  for (int y = 0; y < header.Height; ++y)
    std::copy_n(indexes.data() + static_cast<std::size_t>(y) * header.Width, header.Width, image.scanLine(y));
  return image;
}

// The usual picture, 24 bits a pixel with no compression, straight into the
// format that is drawn; Qt's reader takes five times as long over it, which
// a skin's background pays on the way to the first frame.
QImage From24Bit(std::span<const std::uint8_t> bytes, const bmp::Header& header) {
  QImage image(header.Width, header.Height, QImage::Format_RGB32);
  if (image.isNull()) throw std::runtime_error(NoMemory());
  const std::uint32_t stride = bmp::RowBytes(header.Width, 24);
  for (int row = 0; row < header.Height; ++row) {
    const std::uint8_t* in = bytes.data() + header.PixelOffset + static_cast<std::size_t>(row) * stride;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(header.TopDown ? row : header.Height - 1 - row));
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // A pixel's blue, green and red bytes read as one little-endian word
      // are already the drawn format's low three bytes: four bytes at once,
      // but never past the row's last pixel, which may end the file.
      for (; x + 1 < header.Width; ++x, in += 3) {
        std::uint32_t word;
        std::memcpy(&word, in, sizeof word);
        out[x] = 0xFF000000u | (word & 0x00FFFFFFu);
      }
    }
    for (; x < header.Width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
  }
  return image;
}

// Uncompressed 1, 4 and 8 bits a pixel, as Qt's reader gives them: 1-bit
// pictures stay 1-bit, the others take one byte a pixel; the colour table
// is padded to the full size of the picture's depth.
QImage FromIndexed(std::span<const std::uint8_t> bytes, const bmp::Header& header) {
  const int depth = header.BitsPerPixel;
  QImage image(header.Width, header.Height, depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
  if (image.isNull()) throw std::runtime_error(NoMemory());
  image.setColorTable(ColorTable(header, image.depth()));
  const std::uint32_t stride = bmp::RowBytes(header.Width, depth);
  for (int row = 0; row < header.Height; ++row) {
    const std::uint8_t* in = bytes.data() + header.PixelOffset + static_cast<std::size_t>(row) * stride;
    std::uint8_t* out = image.scanLine(header.TopDown ? row : header.Height - 1 - row);
    switch (depth) {
      case 1:
        std::copy_n(in, (header.Width + 7) / 8, out);
        break;
      case 4:
        for (int x = 0; x < header.Width; ++x) out[x] = (x % 2 ? in[x / 2] : in[x / 2] >> 4) & 0x0F;
        break;
      default:
        std::copy_n(in, header.Width, out);
        break;
    }
  }
  return image;
}

// A picture decoded by Qt's reader, with its colour table made full.
QImage FromQtReader(std::span<const std::uint8_t> bytes, const bmp::Header& header) {
  QImage image = QImage::fromData(
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
      "BMP");
  if (image.isNull() || image.width() != header.Width || image.height() != header.Height) return {};
  if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
      image.format() == QImage::Format_MonoLSB) {
    if (image.colorCount() < (1 << image.depth())) image.setColorTable(ColorTable(header, image.depth()));
  }
  return image;
}

// Throws bmp::FormatError for a file that is not a readable bitmap; a null
// picture when Qt's reader cannot decode its data.
QImage Decode(std::span<const std::uint8_t> bytes) {
  const bmp::Header header = bmp::ParseHeader(bytes);
  switch (header.Kind) {
    case bmp::Compression::Rle8:
    case bmp::Compression::Rle4:
      return FromRle(bytes, header);
    case bmp::Compression::Rgb:
      if (header.BitsPerPixel == 24) return From24Bit(bytes, header);
      if (header.BitsPerPixel <= 8) return FromIndexed(bytes, header);
      break;
    default:
      break;
  }
  // Every row is present (the header check saw to it): Qt's reader decodes.
  return FromQtReader(bytes, header);
}

}  // namespace

QImage LoadBitmapResource(const QString& resourcePath) {
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  try {
    return Decode(std::span(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())));
  } catch (const std::exception&) {
    return {};
  }
}

QImage LoadBitmapFile(const fs::path& path) {
  const std::vector<std::uint8_t> bytes = ReadAll(path);
  QImage image;
  try {
    image = Decode(bytes);
  } catch (const bmp::FormatError& e) {
    throw Unreadable(path, e.what());
  }
  if (image.isNull())
    throw Unreadable(path, QCoreApplication::translate("BitmapFile", "its picture data cannot be decoded").toStdString());
  return image;
}

}  // namespace kelvorn

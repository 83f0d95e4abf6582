// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads a Windows bitmap file into a picture. Names match without regard to
// case. A file that exists but is not a readable bitmap (garbage, a kind this
// program cannot read, or fewer bytes than its header promises) throws
// std::runtime_error with a message for the error box. Pictures of 1 bit per
// pixel stay 1-bit, so that image buttons can leave their white pixels out.

#include <QImage>
#include <filesystem>

namespace kelvorn {

QImage LoadBitmapFile(const std::filesystem::path& path);

// A bitmap compiled into the program (a Qt resource path, ":/..."): a null
// picture when it is missing or unreadable. The common kinds are decoded
// here, not by Qt's image reader, whose first use looks through the image
// plugins installed (a millisecond and more on the way to the first frame).
QImage LoadBitmapResource(const QString& resourcePath);

}  // namespace kelvorn

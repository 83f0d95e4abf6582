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

}  // namespace kelvorn

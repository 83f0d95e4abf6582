// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_codec.h"

#include <gtest/gtest.h>

namespace kelvorn {
namespace {

TEST(TextCodec, RoundTripsEveryAssignedByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextCodec, MapsTheWindowsSpecificRange) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xe2\x82\xac");  // euro sign
  EXPECT_EQ(Cp1252ToUtf8("\xe8"), "\xc3\xa8");      // e grave
  EXPECT_EQ(Utf8ToCp1252("\xe2\x80\x9c"), "\x93");  // left double quote
}

TEST(TextCodec, UnrepresentableBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1252("a\xe4\xb8\xad" "b"), "a?b");
}

TEST(TextCodec, MalformedUtf8PassesBytesThrough) { EXPECT_EQ(Utf8ToCp1252("a\xe8z"), "a\xe8z"); }

// Only the shortest form of a scalar value is a character; every other
// sequence is taken byte by byte, so no text can smuggle in a line break, a
// slash or an equals sign that its bytes do not show.
TEST(TextCodec, EveryMalformedSequenceIsTakenByteByByte) {
  const struct {
    const char* what;
    std::string utf8;
    std::string ansi;
  } cases[] = {
      {"overlong line break", "\xc0\x8a", "\xc0\x8a"},
      {"overlong slash", "\xc0\xaf", "\xc0\xaf"},
      {"overlong letter i", "\xc1\xa9", "\xc1\xa9"},
      {"three-byte overlong equals sign", "\xe0\x80\xbd", "\xe0\x80\xbd"},
      {"three-byte overlong e-grave", "\xe0\x83\xa8", "\xe0\x83\xa8"},
      {"four-byte overlong euro sign", "\xf0\x82\x82\xac", "\xf0\x82\x82\xac"},
      {"first surrogate", "\xed\xa0\x80", "\xed\xa0\x80"},
      {"last surrogate", "\xed\xbf\xbf", "\xed\xbf\xbf"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\xf4\x90\x80\x80"},
      {"lead byte past F4", "\xf5\x80\x80\x80", "\xf5\x80\x80\x80"},
      {"lone continuation", "a\x80" "b", "a\x80" "b"},
      {"two-byte cut at the end", "a\xc3", "a\xc3"},
      {"three-byte cut at the end", "a\xe2\x82", "a\xe2\x82"},
      {"four-byte cut at the end", "a\xf0\x9f\x98", "a\xf0\x9f\x98"},
      {"three-byte cut by a letter", "\xe2\x82z", "\xe2\x82z"},
      {"valid two-byte after a cut one", "\xc3\xc3\xa8", "\xc3\xe8"},
      {"valid two-byte", "\xc3\xa8", "\xe8"},
      {"valid three-byte", "\xe2\x82\xac", "\x80"},
      {"valid three-byte beside the surrogates", "\xed\x9f\xbf\xee\x80\x80", "??"},
      {"valid four-byte", "\xf0\x9f\x98\x80", "?"},
      {"valid last scalar value", "\xf4\x8f\xbf\xbf", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.ansi) << c.what;
}

}  // namespace
}  // namespace kelvorn

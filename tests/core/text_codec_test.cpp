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

}  // namespace
}  // namespace kelvorn

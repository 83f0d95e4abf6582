/*
 * Builds the combination text by plain appending, without checking any number's range.
 */
#include "net/protocol.h"

#include <cstddef>

namespace kelvorn {

std::string BuildCombinationMessage(int pegCount, int colorCount, std::span<const int> indexes) {
  std::string text = "COMB|" + std::to_string(pegCount) + "," + std::to_string(colorCount);
  // The second test stops a span shorter than pegCount from being read past its end.
  for (int i = 0; i < pegCount && static_cast<std::size_t>(i) < indexes.size(); ++i)
    text += "," + std::to_string(indexes[static_cast<std::size_t>(i)]);
  text += ",";
  return text;
}

}  // namespace kelvorn

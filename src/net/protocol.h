#pragma once
// The texts that instances of the game send each other over TCP.

#include <span>
#include <string>

namespace kelvorn {

// The combination the host sends to every guest: "COMB|", the peg count, ",",
// the colour count, then for each position "," and its palette index, and a
// closing "," ("COMB|4,6,3,1,6,2,"). indexes[0] is position 1; pegCount
// entries are used.
std::string BuildCombinationMessage(int pegCount, int colorCount, std::span<const int> indexes);

}  // namespace kelvorn

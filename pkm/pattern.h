// Pattern identification: which generation pattern produced a creature, from its PID and its
// two IV halves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pkm {

// The answer when no seed explains the creature.
inline constexpr std::string_view kNoMatch = "一致無し";

// A placement of the two IV halves among calls 3 to 6, with its label in either PID order.
struct Placement {
  int firstCall;
  int secondCall;
  std::string_view normalLabel;
  std::string_view reversedLabel;
};

// The twelve placements, in the order they are tried.
inline constexpr std::array<Placement, 12> kPlacements = {{
    {3, 4, " Normal GBA/DP", " Uncommon GBA Event"},
    {3, 5, " Normal GBA", " Rare GBA Event"},
    {3, 6, " Unknown", " Unknown"},
    {4, 3, " Unknown", " Unknown"},
    {4, 5, " Non-Event D/P or GBA", " Rare GBA Event"},
    {4, 6, " Rare GBA", " Rare GBA Event"},
    {5, 3, " Unknown", " Unknown"},
    {5, 4, " Unknown", " Unknown"},
    {5, 6, " Ultra Rare GBA", " Ultra Rare GBA Event"},
    {6, 3, " Unknown", " Unknown"},
    {6, 4, " Unknown", " Unknown"},
    {6, 5, " Unknown", " Unknown"},
}};

// The first fit, trying normal PID order before reversed, seeds of call 2 in ascending order of
// their low half, and for each seed the placements in order: the normal label; the reversed
// label with " : Restricted" or " : UnRestricted" for the run's origin seed; or "一致無し".
std::string IdentifyPattern(uint32_t pid, uint32_t firstHalf, uint32_t secondHalf);

}  // namespace pkm

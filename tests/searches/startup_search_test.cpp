#include "searches/startup_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The places of the delays' seeds, each looked up in the table of the whole cycle and sorted:
// few delays are placed one by one, many by going through the cycle once; both give these.
TEST(StartupSearch, DelayPlacesAreEveryDelaysPlaceAscending) {
  const StartupSeeds ranges[] = {
      {2026, 600, 600},     {2026, 600, 1623},  // one, and the most placed one by one
      {2026, 600, 1624},    {2026, 600, 10599},
      {2099, 64000, 65535},  // the low bits go round past 65,535
      {2050, 1, 65535},      // all but one place
      {2000, 0, 65535},      // every place
  };
  const std::vector<uint16_t>& table = PlaceTable();
  for (const StartupSeeds& seeds : ranges) {
    std::vector<uint16_t> want;
    for (int32_t d = seeds.delayMin; d <= seeds.delayMax; ++d) want.push_back(table[StartSeed(0, 0, seeds.year, d) & 0xFFFFu]);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(DelayPlaces(seeds), want) << seeds.year << " " << seeds.delayMin << ".." << seeds.delayMax;
  }
}

}  // namespace
}  // namespace engine

/*
 * Compares FrameFilter::Passes with a condition-by-condition evaluation of the same filter over
 * 20,000 generated frames per case. One pseudo-random stream supplies the PID, IV word, slot and
 * encounter flag, and it continues from one case to the next. A last test fixes the order of the
 * shown IVs, on which the range checks depend.
 */
#include "creatures/frame_filter.h"

#include <gtest/gtest.h>

#include "core/hidden_power.h"

namespace engine {
namespace {

// The filter against a literal reading of each of its parts, on many PIDs and IV words.
TEST(FrameFilter, EachPartAsItSays) {
  const struct {
    const char* what;
    FrameFilter filter;
  } cases[] = {
      {"any", {}},
      {"ようき 特性２", {.natures = 1u << 13, .ability = 1}},
      {"ようき or いじっぱり", {.natures = 1u << 13 | 1u << 3}},
      {"♂ of ♂1：♀3", {.gender = FrameGender::Male, .ratio = 191}},
      {"♀ of ♂7：♀1", {.gender = FrameGender::Female, .ratio = 31}},
      {"♀ of a fixed ratio: not applied", {.gender = FrameGender::Female, .ratio = kFixedRatio}},
      {"IV ranges", {.ivMin = {0, 10, 0, 20, 0, 31}, .ivMax = {5, 31, 31, 31, 31, 31}}},
      {"hidden power こおり 60", {.hiddenType = 13, .hiddenPowerMin = 60}},
      {"shiny", {.shinyOnly = true, .tid = 34132, .sid = 20589}},
      {"slots 0 4 11", {.slots = 1u << 0 | 1u << 4 | 1u << 11}},
  };
  uint32_t x = 0x2468ACE1u;
  for (const auto& c : cases) {
    const FrameFilter& f = c.filter;
    for (int i = 0; i < 20000; ++i) {
      x = x * 0x41C64E6Du + 0x6073u;
      // One PID in four gets a low half equal to its high half XOR the two IDs of the shiny case,
      // so its shiny value is 0. Random PIDs alone would be shiny only about once in 8192.
      const uint32_t pid = i % 4 == 0 ? (x ^ 34132u ^ 20589u) << 16 >> 16 | (x << 16) : x * 0x9E3779B9u;
      const uint32_t word = (x >> 2) & 0x3FFFFFFFu;
      // The slot runs from -1, meaning none, to 11.
      const int32_t slot = static_cast<int32_t>(x % 13) - 1;
      const bool encounter = i % 7 != 0;

      const ShownIvs ivs = ShownIvsOf(word);
      bool want = encounter;
      if (f.natures != 0) want &= (f.natures >> (pid % 25) & 1u) != 0;
      if (f.ability >= 0) want &= (pid & 1) == static_cast<uint32_t>(f.ability);
      // A ratio of 0 switches both gender checks off, so the fixed-ratio case lets any PID
      // through.
      if (f.gender == FrameGender::Male && f.ratio != 0) want &= (pid & 0xFF) >= f.ratio;
      if (f.gender == FrameGender::Female && f.ratio != 0) want &= (pid & 0xFF) < f.ratio;
      for (size_t k = 0; k < 6; ++k) want &= ivs[k] >= f.ivMin[k] && ivs[k] <= f.ivMax[k];
      const rng::strMezapa h = rng::GetMezapa(word);
      if (f.hiddenType >= 0) want &= h.typeIndex == f.hiddenType;
      want &= h.power >= f.hiddenPowerMin;
      if (f.shinyOnly) want &= (f.tid ^ f.sid ^ (pid >> 16) ^ (pid & 0xFFFF)) < 8;
      // The sign is tested first because shifting by a negative slot is undefined.
      if (f.slots != 0) want &= slot >= 0 && (f.slots >> slot & 1);
      ASSERT_EQ(f.Passes(encounter, slot, pid, word), want) << c.what << " pid " << pid << " word " << word;
    }
  }
}

TEST(FrameFilter, ShownIvsAreInTheRowsOrder) {
  EXPECT_EQ(ShownIvsOf(rng::PackIvs({.hp = 1, .atk = 2, .def = 3, .spe = 4, .spa = 5, .spd = 6})),
            (ShownIvs{1, 2, 3, 5, 6, 4}));
}

}  // namespace
}  // namespace engine

/*
 * Checks the comma-separated text of a frame row and its header, with and without the three
 * columns for held item, phone and ペラップ. One row comes from a generated frame, and the others are
 * built from cells chosen for their special values.
 */
#include "creatures/frame_row.h"

#include <gtest/gtest.h>

#include "creatures/frame_filter.h"
#include "creatures/wild_frame.h"

namespace engine {
namespace {

TEST(FrameRow, HeaderWithAndWithoutTheWildColumns) {
  EXPECT_EQ(
      FrameRowHeader(true),
      "回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い,持ち物,"
      "電話,ペラップ");
  EXPECT_EQ(FrameRowHeader(false),
            "回数,出現,スロット,レベル,性格値,性格,特性値,性別値,性別,H,A,B,C,D,S,めざぱタイプ,めざぱ威力,色違い");
}

TEST(FrameRow, ShowsEveryColumn) {
  WildSettings s;  // Platinum, 草むら, no lead, ♂1：♀1, IDs 0 / 0
  const WildFrame grass = GenerateWildFrame(0x1745D174u, s);
  // The PID's low byte 0x13 is 19, below the ratio of 127, hence ♀, and its odd value gives
  // ability 2.
  EXPECT_EQ(FrameRow(WildRowCells(0, grass, s), WildRowShape(s)),
            "0,○,4,-,59B36E13,なまいき,2,19,♀,27,23,6,31,22,19,ゴースト,70,-,50%,K,L");

  const uint32_t iv31 = rng::PackIvs({31, 31, 31, 31, 31, 31});
  const struct {
    const char* what;
    FrameRowCells cells;
    FrameRowShape shape;
    std::string row;
  } cases[] = {
      {"static, fixed ratio, shiny 0",
       {.frame = 12, .slot = -1, .level = -1, .pid = 0x12341234u, .ivWord = iv31, .item = "-", .firstCall = 0xFFFF},
       {.ratio = kFixedRatio},
       "12,○,-,-,12341234,おだやか,1,52,-,31,31,31,31,31,31,あく,70,★0,-,E,H"},
      {"no bite, highest level, male, shiny 7 by the IDs",
       {.frame = 1000000,
        .encounter = false,
        .slot = 2,
        .level = 0,
        .pid = 0x000000FFu,
        .ivWord = 0,
        .item = "5%",
        .firstCall = 2},
       {.ratio = 191, .tid = 7, .sid = 0xFF},
       "1000000,×,2,最高,000000FF,ずぶとい,2,255,♂,0,0,0,0,0,0,かくとう,30,★7,5%,P,L"},
      {"a level, not shiny, the gba row",
       {.frame = 3, .slot = 11, .level = 100, .pid = 0xFFFF0000u, .ivWord = iv31},
       {.ratio = 31, .tid = 0, .sid = 8, .wildColumns = false},
       "3,○,11,100,FFFF0000,おくびょう,1,0,♀,31,31,31,31,31,31,あく,70,-"},
  };
  // A slot or level of -1 prints as a dash and level 0 as 最高. The shiny number is the XOR of both
  // PID halves and both IDs: 0x00FF ^ 7 ^ 0xFF is 7, giving ★7.
  for (const auto& c : cases) EXPECT_EQ(FrameRow(c.cells, c.shape), c.row) << c.what;
}

}  // namespace
}  // namespace engine

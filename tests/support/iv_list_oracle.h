// The IV list computed the slow, direct way, frame by frame from the starting seed, formatted with
// printf: what the list writer's files must hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/hidden_power.h"
#include "core/lang.h"
#include "core/rng.h"
#include "core/shiny_filter.h"

namespace oracle {

enum class Kind { Sync, NoSync, Plain };

// The outputs of the calls after one frame's base, computed as far as they are asked for.
class FrameCalls {
 public:
  explicit FrameCalls(uint32_t base) : state_(base) {}
  uint32_t Out(int k) {  // the output of the k-th call after the base, k >= 1
    while (static_cast<int>(outs_.size()) < k) {
      state_ = rng::PrngNext(state_);
      outs_.push_back(state_ >> 16);
    }
    return outs_[static_cast<size_t>(k - 1)];
  }

 private:
  uint32_t state_;
  std::vector<uint32_t> outs_;
};

inline uint32_t FrameBase(uint32_t start, int f) {
  uint32_t s = start;
  for (int i = 0; i < f; ++i) s = rng::PrngNext(s);
  return s;
}

struct Creature {
  uint32_t pid, ivWord;
};

// The creature of the frame at `base`: synchronize (with nature syncNature), no synchronize, or
// the roaming/uncorrected rule; d calls skipped after the base (not by the plain rule).
inline Creature FrameFromBase(uint32_t base, Kind kind, int d, int syncNature) {
  FrameCalls calls(base);
  int c;
  uint32_t target;
  if (kind == Kind::Plain) {
    return {(calls.Out(2) << 16) + calls.Out(1), rng::MakeIvWord(calls.Out(3), calls.Out(4))};
  } else if (kind == Kind::NoSync) {
    c = d + 1;
    target = calls.Out(c) / 0xA3E;
  } else {
    c = d + 1;
    if (calls.Out(c) < 0x8000) {
      target = static_cast<uint32_t>(syncNature);
    } else {
      c = d + 2;
      target = calls.Out(c) / 0xA3E;
    }
  }
  for (;; c += 2) {
    const uint32_t pid = (calls.Out(c + 2) << 16) + calls.Out(c + 1);
    if (pid % 25 == target) return {pid, rng::MakeIvWord(calls.Out(c + 3), calls.Out(c + 4))};
  }
}

// The creature of frame f after `start`.
inline Creature Frame(uint32_t start, int f, Kind kind, int d, int syncNature) {
  return FrameFromBase(FrameBase(start, f), kind, d, syncNature);
}

inline std::string Mark(int32_t idPair, uint32_t pid) {
  const int32_t v = static_cast<int32_t>((pid >> 16) ^ (pid & 0xFFFF) ^ static_cast<uint32_t>(idPair));
  return v <= 7 ? ",★" + std::to_string(v) : " ";
}

// One row, code page 932 with CR LF.
inline std::string Row(int frame, const Creature& c, int32_t idPair) {
  const rng::Ivs v = rng::UnpackIvs(c.ivWord);
  const rng::strMezapa m = rng::GetMezapa(v);
  const std::string nature = rng::PadCp932(rng::NatureText(c.pid, rng::NatureForm::Plain), 10, true);
  const std::string type = rng::PadCp932(m.type, 10, true);
  char buf[256];
  std::snprintf(buf, sizeof buf, "%05d回目,%02d,%02d,%02d,%02d,%02d,%02d,%s,%s,%02d,%d,%03d%s\n", frame, v.hp, v.atk,
                v.def, v.spa, v.spd, v.spe, nature.c_str(), type.c_str(), m.power, static_cast<int>(c.pid & 1) + 1,
                static_cast<int>(c.pid & 0xFF), Mark(idPair, c.pid).c_str());
  return rng::ToCp932Crlf(buf);
}

// The filter, test by test, on texts.
inline bool Passes(const rng::strShinyFilter& f, const Creature& c) {
  const uint32_t v = (c.pid >> 16) ^ (c.pid & 0xFFFF) ^ static_cast<uint32_t>(f.idPair);
  if (f.shinyOnly && v > 7) return false;
  if (f.natureText != "指定無し" && f.natureText != rng::NatureText(c.pid, rng::NatureForm::Plain)) return false;
  if ((c.pid & 0xFF) > f.gender) return false;
  if (f.abilityText != "指定無し" && f.abilityText != rng::AbilityText(c.pid)) return false;
  const rng::Ivs ivs = rng::UnpackIvs(c.ivWord);
  const rng::strMezapa m = rng::GetMezapa(ivs);
  if (f.hiddenPowerType != "指定無し" && f.hiddenPowerType != m.type) return false;
  if (m.power < f.hiddenPowerMin) return false;
  const int32_t iv[6] = {ivs.hp, ivs.atk, ivs.def, ivs.spe, ivs.spa, ivs.spd};
  for (int k = 0; k < 6; ++k)
    if (iv[k] < f.ivMin[static_cast<size_t>(k)]) return false;
  return true;
}

inline const std::string& PlainHeader() {
  static const std::string h = rng::ToCp932Crlf("回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値\n");
  return h;
}
inline std::string AllNaturesHeader(int n) {
  return rng::ToCp932Crlf("シンクロ " + std::string(rng::kNatureNames[static_cast<size_t>(n)]) + " \n\n") +
         PlainHeader();
}
inline std::string Separator() { return rng::ToCp932Crlf(std::string(52, '-') + "\n\n"); }

// The rows of one list (without header) and the rows of it that pass the filter.
struct ListText {
  std::string rows, passing;
  int passCount = 0;
};
inline ListText List(uint32_t start, int count, Kind kind, int d, int syncNature, const rng::strShinyFilter& f) {
  ListText t;
  uint32_t base = start;
  for (int frame = 0; frame < count; ++frame, base = rng::PrngNext(base)) {
    const Creature c = FrameFromBase(base, kind, d, syncNature);
    const std::string row = Row(frame, c, f.idPair);
    t.rows += row;
    if (Passes(f, c)) {
      t.passing += row;
      ++t.passCount;
    }
  }
  return t;
}

// A filter record that every row passes.
inline rng::strShinyFilter AnyRow() {
  rng::strShinyFilter f;
  // The filter reads the texts of the current language, as its combos show them.
  f.natureText = rng::Tr(rng::kAny);
  f.abilityText = rng::Tr(rng::kAny);
  f.gender = 255;
  f.hiddenPowerType = rng::Tr(rng::kAny);
  f.hiddenPowerMin = 0;
  return f;
}

}  // namespace oracle

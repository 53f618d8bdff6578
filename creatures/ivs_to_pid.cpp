#include "creatures/ivs_to_pid.h"

#include <algorithm>
#include <cstdio>

#include "core/format.h"
#include "core/lang.h"
#include "core/rng.h"
#include "core/seed_recovery.h"

namespace engine {

using rng::Jump;
using rng::LcgStep;

std::string_view RestrictedSuffix(uint32_t originSeed) {
  return rng::IsRestricted(originSeed) ? " : Restricted" : " : UnRestricted";
}

namespace {

bool Occurs(std::string_view line, std::string_view text) {
  return !text.empty() && line.find(text) != std::string_view::npos;
}

// One layout of a pass: the second IV call relative to the first, the two PID calls relative
// to it, and how each of the four lines of a hit is labelled.
enum class Suffix { Seed, Label, LabelRestricted };
struct Layout {
  int secondOffset;  // calls from the first IV call to the second
  int normalId;
  Suffix normalSuffix;
  int reversedId;
  Suffix reversedSuffix;
};

struct Pass {
  int firstIvCall;
  int layoutCount;
  Layout layouts[2];
};

constexpr Pass kPasses[3] = {
    {3, 2, {{1, 1, Suffix::Seed, 7, Suffix::LabelRestricted}, {2, 3, Suffix::Label, 4, Suffix::LabelRestricted}}},
    {4, 2, {{1, 2, Suffix::Label, 4, Suffix::Label}, {2, 5, Suffix::Label, 4, Suffix::LabelRestricted}}},
    {5, 1, {{1, 6, Suffix::Label, 8, Suffix::LabelRestricted}, {}}},
};

class Emitter {
 public:
  Emitter(const strFilter& filter, rng::LineSink& out) : filter_(filter), out_(out), seedText_(rng::Tr(" - シード ")) {}

  void Hit(uint32_t s1, uint32_t s2, const Layout& layout) {
    const uint32_t origin = rng::PrngPrev(s1);
    const uint32_t twinOrigin = rng::PrngPrev(s1 + 0x80000000u);
    Emit(rng::MakePid(s1, s2), layout.normalId, layout.normalSuffix, origin);
    Emit(rng::MakeTwinPid(s1, s2), layout.normalId, layout.normalSuffix, twinOrigin);
    Emit(rng::MakePid(s2, s1), layout.reversedId, layout.reversedSuffix, origin);
    Emit(rng::MakeTwinPid(s2, s1), layout.reversedId, layout.reversedSuffix, twinOrigin);
  }

 private:
  void Emit(uint32_t pid, int id, Suffix kind, uint32_t origin) {
    const std::string& label = filter_.labels[static_cast<size_t>(id)];
    suffix_.assign(label);
    if (kind == Suffix::Seed) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%u ", origin);
      suffix_ += seedText_;
      suffix_ += buf;
    } else if (kind == Suffix::LabelRestricted) {
      suffix_ += RestrictedSuffix(origin);
    }
    if (FormatPidLine(filter_, pid, suffix_, line_)) out_.Line(line_);
  }

  const strFilter& filter_;
  rng::LineSink& out_;
  const std::string_view seedText_;
  std::string suffix_, line_;
};

}  // namespace

bool FormatPidLine(const strFilter& filter, uint32_t pid, std::string_view suffix, std::string& line) {
  const std::string nature = rng::NatureText(pid, rng::NatureForm::Coded);
  char gender[8];
  std::snprintf(gender, sizeof gender, "%03d", static_cast<int>(rng::GenderValue(pid)));
  char number[16];
  std::snprintf(number, sizeof number, "%010u", pid);
  line.assign(rng::Tr("性格値:"));
  line += number;
  line += rng::Tr(" , 性格:");
  line += nature;
  line += " , ";
  line += rng::Tr(rng::AbilityText(pid));
  line += rng::Tr(" , 性別値:");
  line += gender;
  line += " , ";
  line += suffix;
  // The filter's texts are combo items of the current language, as the line's names are.
  const std::string_view any = rng::Tr(rng::kAny);
  if (filter.natureText != any && !Occurs(line, filter.natureText)) return false;
  if (filter.abilityText != any && !Occurs(line, filter.abilityText)) return false;
  if (rng::GenderValue(pid) < filter.genderThreshold) return false;
  for (size_t id = 1; id <= 8; ++id)
    if (!filter.patternOn[id] && Occurs(line, filter.labels[id])) return false;
  return true;
}

std::string IvsToPidHeader(uint32_t ivWord, int32_t hp, int32_t atk, int32_t def, int32_t spa, int32_t spd,
                           int32_t spe) {
  return rng::Format(rng::Tr("個体値 = %08X, HP %d, 攻撃 %d, 防御 %d, 特攻 %d, 特防 %d, 素早さ %d "), ivWord, hp, atk,
                     def, spa, spd, spe);
}

void ReverseIvsToPid(uint32_t firstHalf, uint32_t secondHalf, const strFilter& filter, rng::LineSink& out) {
  Emitter emitter(filter, out);
  const uint32_t hi = firstHalf & 0xFFFFu;  // firstHalf is 15 bits; bit 31 of the seed stays clear
  for (const Pass& pass : kPasses) {
    // The low halves for which each test holds, ascending; then walk them in the order of the
    // plain scan: ascending low half, and for one low half the first test before the second.
    rng::LowHalves hits[2];
    for (int t = 0; t < pass.layoutCount; ++t) {
      const LcgStep step = Jump(pass.layouts[t].secondOffset);
      hits[t] = rng::TableFor(step).FindHalf(hi, step, secondHalf);
    }
    const LcgStep toCall1 = Jump(1 - pass.firstIvCall);
    const LcgStep toCall2 = Jump(2 - pass.firstIvCall);
    int a = 0, b = 0;
    while (a < hits[0].count || b < hits[1].count) {
      const uint32_t xa = a < hits[0].count ? hits[0].x[static_cast<size_t>(a)] : 0x10000u;
      const uint32_t xb = b < hits[1].count ? hits[1].x[static_cast<size_t>(b)] : 0x10000u;
      const uint32_t x = std::min(xa, xb);
      const uint32_t seed = (hi << 16) | x;
      const uint32_t s1 = toCall1(seed), s2 = toCall2(seed);
      if (xa == x) {
        emitter.Hit(s1, s2, pass.layouts[0]);
        ++a;
      }
      if (xb == x) {
        emitter.Hit(s1, s2, pass.layouts[1]);
        ++b;
      }
    }
  }
}

}  // namespace engine

#include "timing/chatot.h"

#include <array>
#include <string>

#include "core/format.h"
#include "core/lang.h"
#include "core/rng.h"
#include "core/separators.h"
#include "creatures/iv_list.h"

namespace engine {

namespace {

constexpr const auto& kPitchNames = rng::kChatotPitchNames;
constexpr ChatotToken kAnyPitch = 0x1F;

// The class a pitch name stands for, or -1.
int ClassOfName(std::string_view name) {
  for (size_t c = 0; c < kPitchNames.size(); ++c)
    if (name == kPitchNames[c]) return static_cast<int>(c);
  return -1;
}

std::optional<ChatotToken> TokenOf(std::string token) {
  for (char& ch : token)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  if (token == "*") return kAnyPitch;
  const size_t slash = token.find('/');
  if (slash == std::string::npos) {
    const int c = ClassOfName(token);
    if (c < 0) return std::nullopt;
    return static_cast<ChatotToken>(1u << c);
  }
  const int a = ClassOfName(std::string_view(token).substr(0, slash));
  const int b = ClassOfName(std::string_view(token).substr(slash + 1));
  if (a < 0 || b < 0 || (a - b != 1 && b - a != 1)) return std::nullopt;
  return static_cast<ChatotToken>((1u << a) | (1u << b));
}

// The match of the last pitches in a shift-and scan: bit j of the state says that pitches
// first .. first + j match the frames that end at the current one, where `first` is the pitch
// the scan's 64 bits start at (0 for up to 64 pitches). For more pitches the scan covers the
// last 64 and the frames' classes are kept in a ring to check the earlier ones when those match.
class PitchScan {
 public:
  explicit PitchScan(const std::vector<ChatotToken>& pitches) : pitches_(pitches) {
    const size_t k = pitches.size();
    first_ = k > 64 ? k - 64 : 0;
    for (int v = 0; v < 100; ++v) {
      uint64_t bits = 0;
      for (size_t j = first_; j < k; ++j)
        if (pitches[j] >> ChatotClass(v) & 1u) bits |= uint64_t{1} << (j - first_);
      admits_[static_cast<size_t>(v)] = bits;
    }
    last_ = uint64_t{1} << (k - 1 - first_);
    while (ring_.size() < k) ring_.resize(ring_.empty() ? 64 : 2 * ring_.size());
  }

  // Calls found(n) for every frame n <= frameMax that ends a match, in order.
  template <class Found>
  void Run(uint32_t seed, uint32_t frameMax, Found&& found) {
    if (first_ == 0) {
      Scan<false>(seed, frameMax, found);
    } else {
      Scan<true>(seed, frameMax, found);
    }
  }

 private:
  template <bool Long, class Found>
  void Scan(uint32_t state, uint32_t frameMax, Found& found) {
    uint64_t matched = 0;
    const size_t mask = ring_.size() - 1, k = pitches_.size();
    for (uint32_t n = 0;; ++n) {
      state = rng::PrngNext(state);
      const int v = ChatotValueOfOutput(state >> 16);
      matched = (matched << 1 | 1u) & admits_[static_cast<size_t>(v)];
      if constexpr (Long) ring_[n & mask] = static_cast<uint8_t>(ChatotClass(v));
      if (matched & last_) {
        bool all = true;
        if constexpr (Long) {
          // The frames n - k + 1 .. n - 64 against the pitches before the scan's.
          all = n + 1 >= k;
          for (size_t j = 0; all && j < first_; ++j) all = pitches_[j] >> ring_[(n + 1 - k + j) & mask] & 1u;
        }
        if (all) found(n);
      }
      if (n == frameMax) break;
    }
  }

  const std::vector<ChatotToken>& pitches_;
  size_t first_ = 0;
  std::array<uint64_t, 100> admits_{};
  uint64_t last_ = 0;
  std::vector<uint8_t> ring_;
};

}  // namespace

int ChatotValue(uint32_t seed, uint32_t frame) {
  return ChatotValueOfOutput(rng::Jump(int64_t{frame} + 1)(seed) >> 16);
}

std::optional<std::vector<ChatotToken>> ParseChatotPitches(std::string_view typed) {
  const std::string folded = rng::FoldFullWidth(typed);  // ＭＨ, ｈ／ｍｈ and ＊ as MH, h/mh and *
  std::string_view text = folded;
  std::vector<ChatotToken> tokens;
  for (const std::string_view word : rng::SeparatedWords(text)) {
    const std::optional<ChatotToken> token = TokenOf(std::string(word));
    if (!token) return std::nullopt;
    tokens.push_back(*token);
  }
  return tokens;
}

uint64_t ChatotCheck(const ChatotSettings& s, rng::LineSink& out) {
  const uint32_t frameMax = static_cast<uint32_t>(s.frameMax < 0 ? 0 : s.frameMax);
  if (s.pitches.empty()) {
    uint32_t state = s.seed;
    for (uint32_t n = 0; n <= frameMax && n < static_cast<uint32_t>(kChatotListed); ++n) {
      state = rng::PrngNext(state);
      const int v = ChatotValueOfOutput(state >> 16);
      out.Line(rng::Format(rng::Tr("%u回目 %s %d"), n, std::string(ChatotPitchName(v)).c_str(), v));
    }
    if (frameMax >= static_cast<uint32_t>(kChatotListed)) out.Line(rng::Tr("（最初の1000フレームまで）"));
    return 0;
  }
  uint64_t matches = 0;
  PitchScan(s.pitches).Run(s.seed, frameMax, [&](uint32_t n) {
    if (++matches > kChatotMatchLines) return;
    out.Line(rng::Format(rng::Tr("%u回目まで一致　次は%u回目"), n, n + 1));
  });
  if (matches > kChatotMatchLines) {
    out.Line(rng::Format(rng::Tr("…ほか %llu件"), static_cast<unsigned long long>(matches - kChatotMatchLines)));
  }
  if (matches > 0) {
    out.Line(rng::Format(rng::Tr("一致 %llu件"), static_cast<unsigned long long>(matches)));
  } else {
    out.Line(rng::Tr("一致なし"));
  }
  return matches;
}

}  // namespace engine

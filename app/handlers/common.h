// What several tools share: the file messages, the long-run progress bridge, the
// current date and time as field texts, and the reading of six IV fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/form.h"
#include "app/tool.h"
#include "core/lang.h"
#include "core/output_file.h"
#include "core/rng.h"
#include "core/sink.h"
#include "creatures/iv_list.h"

namespace engine {
enum class ListEnd;  // creatures/iv_list.h
}  // namespace engine

namespace app {

// A text of the program, written in Japanese, that reads in the current language wherever it is
// shown (passed on as a string_view).
struct ShownText {
  std::string_view japanese;
  operator std::string_view() const { return rng::Tr(japanese); }
};

inline constexpr ShownText kStopped{"処理を中断しました。"};

// The window's Stop button and progress bar, as an engine sees them.
class FormProgress : public rng::Progress {
 public:
  explicit FormProgress(Form& form) : form_(form) {}
  bool Stopped() const override { return form_.StopRequested(); }
  void Advance(uint64_t done, uint64_t total) override { form_.ReportProgress(done, total); }

 private:
  Form& form_;
};

// The messages of a file that could not be created or written: the file, its folder and the
// system's reason, in that order.
inline constexpr char kCannotCreateOutput[] = "出力用ファイル「%s」をフォルダ「%s」に作れません：%s";
inline constexpr char kWriteFailed[] = "出力ファイル「%s」（フォルダ「%s」）への書き込みに失敗しました：%s";

// Why the system refused (an error number, 0 for none known), in the current language.
std::string SystemErrorText(int error);

// The message for a file that could not be created or written: the file, its folder and why, in
// the current language.
std::string FileFailureText(const rng::FileFailure& failure);
// Reports the folder's failed file through the form (Form::FileFailed): a box, or a line of
// `memo` where one is given.
void ReportFileFailure(Form& f, const rng::OutputFolder& folder, std::string_view memo = {});

// How a writer of a list or search file ended, as the searches show it: a box when the file
// could not be created or written (the folder's failure), "処理を中断しました。" in the memo after
// a stop.
void ShowWriterEnd(Form& f, std::string_view memo, const rng::OutputFolder& folder, engine::ListEnd end);

// Six IV fields named in packing order (HP, 攻撃, 防御, 素早, 特攻, 特防), read in that order with the
// strict integer rule (the first field that is no integer raises the conversion error).
constexpr std::array<Field, 6> IvFields(const std::array<std::string_view, 6>& names) {
  std::array<Field, 6> fields{};
  for (size_t i = 0; i < 6; ++i) fields[i] = Field{.control = names[i], .reader = Reader::Int};
  return fields;
}
rng::Ivs ReadIvs(Form& f, const std::array<Field, 6>& fields);

// The check fields of a group's pattern boxes, by pattern number (index 0 unused, naming no control).
constexpr std::array<Field, 9> PatternCheckFields(const std::array<std::string_view, 9>& names) {
  std::array<Field, 9> fields{};
  for (size_t id = 0; id < fields.size(); ++id) fields[id] = Field{.control = names[id], .reader = Reader::Checked};
  return fields;
}
// The boxes of the patterns `ids` among `boxes` (by pattern number), in that order, for a tool's record.
template <size_t N>
constexpr std::array<Field, N> PatternFields(const std::array<Field, 9>& boxes, const std::array<size_t, N>& ids) {
  std::array<Field, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = boxes[ids[i]];
  return out;
}
// The texts of six date fields (year, month, day, hour, minute, second) for the current local date
// and time, as start-up and "現在の日付" fill them.
std::array<std::string, 6> NowFieldTexts();

// The six IV fields of the "pid" tab.
inline constexpr std::array<Field, 6> kPidTabIvFields =
    IvFields({"GIVHP", "GIVAtk", "GIVDef", "GIVAgi", "GIVSAtk", "GIVSDef"});

}  // namespace app

// A headless form that notes every control whose state is read, in order (a control read twice
// in a row once), leaving out the fields the tool wrote itself before.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_form.h"

namespace app::testing_support {

class ReadLog : public HeadlessForm {
 public:
  std::string Text(std::string_view control) const override {
    Note(control);
    return HeadlessForm::Text(control);
  }
  bool Checked(std::string_view control) const override {
    Note(control);
    return HeadlessForm::Checked(control);
  }
  int ItemIndex(std::string_view control) const override {
    Note(control);
    return HeadlessForm::ItemIndex(control);
  }
  void SetText(std::string_view control, std::string_view text) override {
    written.emplace(control);
    HeadlessForm::SetText(control, text);
  }
  std::vector<std::string> reads;
  std::set<std::string, std::less<>> written;

 private:
  void Note(std::string_view control) const {
    if (written.count(control)) return;
    auto& log = const_cast<std::vector<std::string>&>(reads);
    if (log.empty() || log.back() != control) log.emplace_back(control);
  }
};

}  // namespace app::testing_support

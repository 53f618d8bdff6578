// Engine lines to a memo of the form.
#pragma once

#include <string_view>

#include "app/form.h"
#include "core/sink.h"

namespace app {

class MemoSink : public rng::LineSink {
 public:
  MemoSink(Form& form, std::string_view memo) : form_(form), memo_(memo) {}
  void Line(std::string_view utf8) override { form_.MemoAppend(memo_, utf8); }

 private:
  Form& form_;
  std::string_view memo_;
};

}  // namespace app

// What a procedure runs on: the form of its front end and the records that live for the whole run.
#pragma once

#include "app/form.h"
#include "app/state.h"

namespace app {

struct Context {
  Form& form;
  AppState& state;
};

using Handler = void (*)(Context&);

}  // namespace app

// The event handlers, one procedure per control event. Each reads its fields and writes its
// memos through the Form, in the order its tool defines.
#pragma once

#include <string>
#include <vector>

#include "app/events.h"

namespace app {

// Start-up: the six date fields from the current local date and time.
void FillDateFields(Form& form);

// IVs to PID.
void RecalcIvsToPid(Context& ctx);
void VorliskClick(Context& ctx);
void NatureListChange(Context& ctx);
void AblityListChange(Context& ctx);
void GenderValueChange(Context& ctx);
void CheckBoxClick(Context& ctx);  // Check1Click .. Check8Click
void Button3Click(Context& ctx);

}  // namespace app

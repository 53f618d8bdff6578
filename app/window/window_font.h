// The font of the window and its boxes: a Japanese sans-serif face at the window's 11-pixel size.
#pragma once

#include <QFont>

namespace app {

QFont WindowFont();

}  // namespace app

#include "app/window/window_font.h"

#include <QStringList>

namespace app {

QFont WindowFont() {
  // Tahoma has no Japanese glyphs and is rarely on Linux; Noto Sans CJK (installed with the
  // program's packages) draws the Latin and the Japanese texts alike.
  QFont font;
  font.setFamilies(QStringList{"Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", "IPAPGothic", "Tahoma"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace app

// Window tests run under a QApplication on the offscreen platform, with a settings store of their
// own that is emptied before every test (a player's saved fields never reach a test, nor a test's
// the player or the next test).
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/window/kept_fields.h"

namespace {

class ClearSettings : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    auto settings = app::OpenSettings();
    settings->clear();
    settings->sync();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir settings;
  qputenv("RNGCALC_SETTINGS", (settings.path() + "/rngcalc.ini").toUtf8());
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ClearSettings);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

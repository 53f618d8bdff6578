// Pictures of the window, one per tab, drawn on the offscreen platform. scripts/render-tabs runs
// this program with RNGCALC_PICTURE_DIR set to keep them; otherwise they go to a temporary folder.
// With RNGCALC_PICTURE_LANG=en the window speaks English and the pictures are window-en-<tab>.png.
#include <gtest/gtest.h>

#include <iterator>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/control_table.h"
#include "app/window/main_window.h"
#include "core/lang.h"
#include "tests/window/window_test_util.h"

namespace app {
namespace {

TEST(TabPictures, EachTabIsDrawnToAPng) {
  QTemporaryDir temp;
  const QString dir = qEnvironmentVariableIsEmpty("RNGCALC_PICTURE_DIR") ? temp.path()
                                                                          : qEnvironmentVariable("RNGCALC_PICTURE_DIR");
  ASSERT_TRUE(QDir().mkpath(dir));
  const rng::Language language =
      rng::LanguageOfCode(qEnvironmentVariable("RNGCALC_PICTURE_LANG").toStdString()).value_or(rng::Language::Japanese);
  const rng::ScopedLanguage chosen(language);
  const QString prefix = dir + (language == rng::Language::English ? "/window-en-" : "/window-");
  TForm1 w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* page = qobject_cast<QTabWidget*>(w.control("page"));
  ASSERT_NE(page, nullptr);
  const char* names[] = {"list", "pid", "gomi", "seed", "timer", "wild", "egg", "gba"};
  ASSERT_EQ(page->count(), static_cast<int>(std::size(names)));
  for (int i = 0; i < page->count(); ++i) {
    page->setCurrentIndex(i);
    QTest::qWait(20);
    const QImage image = w.grab().toImage();
    EXPECT_EQ(image.width(), kClientWidth);
    EXPECT_EQ(image.height(), kClientHeight);
    const QString file = prefix + names[i] + ".png";
    EXPECT_TRUE(image.save(file, "PNG")) << file.toStdString();
    // Something is drawn: the picture holds more than the background colour.
    const QColor background = image.pixelColor(kClientWidth - 2, kClientHeight - 2);
    int other = 0;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) other += image.pixelColor(x, y) != background;
    EXPECT_GT(other, 1000) << names[i];
  }
  // And the "list" tab during a long run: the progress bar and the Stop button in the tab row.
  page->setCurrentIndex(0);
  ASSERT_TRUE(w.RunLong([](Context& ctx) {
    ctx.form.MemoAppend("ListMemo", rng::CurrentLanguage() == rng::Language::English ? "Writing..." : "出力中...");
    ctx.form.ReportProgress(2, 5);
    while (!ctx.form.StopRequested()) QThread::msleep(1);
  }));
  ASSERT_TRUE(WaitFor([&] { return w.progressBar()->value() == 400; }));
  QTest::qWait(20);
  const QImage running = w.grab().toImage();
  EXPECT_TRUE(running.save(prefix + "running.png", "PNG"));
  w.RequestStop();
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
}

}  // namespace
}  // namespace app

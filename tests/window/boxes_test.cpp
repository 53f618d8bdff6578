// The three modal boxes as the user meets them, and the guard around the window's life.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/window/main_window.h"
#include "app/window/message_boxes.h"
#include "app/window/startup.h"

namespace app {
namespace {

// Puts modal message boxes through their paces with no user present. NextBox starts a polling
// timer, the test then makes the call that blocks in the box's own event loop, and the timer's
// callback records the box and dismisses it so that the call returns. The action therefore has to
// be armed before the blocking call. Button texts are compared sorted, so the platform's button
// order does not matter. The last test opens no box: it hands RunGuarded a callback that collects
// the messages.
QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* b : box.buttons()) texts.push_back(b->text());
  texts.sort();
  return texts;
}

// Acts on the next modal box as soon as it is up, and remembers what it looked like.
struct NextBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool seen = false;
  // The callback keeps a pointer to this object, so the NextBox must stay alive until a box has
  // come up. The timer has no parent and frees itself after that first box.
  void Then(std::function<void(QMessageBox*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [this, timer, act] {
      // With no modal widget up, or one that is not a message box, the cast gives null and the
      // next tick, 5 ms later, tries again.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // Stopping first means one call to act per Then. The deletion is deferred because this code
      // runs inside the timer's own signal.
      timer->stop();
      timer->deleteLater();
      seen = true;
      // The looks are copied before act closes the box; a box made inside a window's call is out
      // of the test's reach afterwards.
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = ButtonTexts(*box);
      act(box);
    });
    timer->start(5);
  }
};

TEST(Boxes, InformationAndErrorBoxesHaveNoCaptionAndOneOk) {
  // The tag makes this a text that Qt's automatic detection would take for rich text.
  const QString message = QString::fromUtf8("出力用ファイルが作れません <b>a&b</b>");
  for (const bool error : {false, true}) {
    auto box = error ? MakeErrorBox(message, nullptr) : MakeInformationBox(message, nullptr);
    EXPECT_EQ(box->windowTitle(), "");
    EXPECT_EQ(box->icon(), error ? QMessageBox::Critical : QMessageBox::NoIcon);
    EXPECT_EQ(ButtonTexts(*box), QStringList{"OK"});
    EXPECT_EQ(box->text(), message);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);  // shown as it stands, never as markup
  }
}

TEST(Boxes, TheConfirmationAnswersCancelOnEscapeOrCloseAndOkOnEnter) {
  struct Case {
    const char* what;
    std::function<void(QMessageBox*)> act;
    bool ok;
  };
  const std::vector<Case> cases = {
      {"Enter takes the default button", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, true},
      {"Esc", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
      {"closing", [](QMessageBox* b) { b->close(); }, false},
      {"キャンセル", [](QMessageBox* b) {
         for (QAbstractButton* button : b->buttons())
           if (button->text() == QString::fromUtf8("キャンセル")) button->click();
       }, false},
      {"OK", [](QMessageBox* b) {
         for (QAbstractButton* button : b->buttons())
           if (button->text() == "OK") button->click();
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = MakeConfirmBox(QString::fromUtf8("時間がかかります。よろしいですか？"), nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("確認"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(ButtonTexts(*box), (QStringList{"OK", QString::fromUtf8("キャンセル")}));
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), "OK");
    NextBox next;
    next.Then(c.act);
    // Blocks until the armed action closes the box. The answer is read from the same box
    // afterwards, so it must outlive exec().
    box->exec();
    EXPECT_TRUE(next.seen);
    EXPECT_EQ(ConfirmAnsweredOk(*box), c.ok);
  }
}

TEST(Boxes, TheWindowShowsTheRealBoxesWhenNoSeamIsSet) {
  TForm1 w;
  NextBox confirm;
  confirm.Then([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); });
  EXPECT_FALSE(w.Confirm("よろしいですか"));
  EXPECT_EQ(confirm.title, QString::fromUtf8("確認"));
  EXPECT_EQ(confirm.text, QString::fromUtf8("よろしいですか"));

  NextBox error;
  error.Then([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); });
  w.ErrorBox("'' は整数ではありません.");
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.title, "");
  EXPECT_EQ(error.text, QString::fromUtf8("'' は整数ではありません."));

  // An error from a handler: the box, then the window goes on.
  NextBox fromHandler;
  fromHandler.Then([](QMessageBox* b) { b->close(); });
  w.handlerSeam = [](Context& ctx, const EventSpec&) { ctx.form.Text("NoSuchControl"); };
  // No wait follows the click: the handler, its error and the box have all run their course by the
  // time it returns.
  QTest::mouseClick(qobject_cast<QPushButton*>(w.control("Vorlisk")), Qt::LeftButton);
  EXPECT_TRUE(fromHandler.seen);
  EXPECT_EQ(fromHandler.icon, QMessageBox::Critical);
  EXPECT_EQ(fromHandler.buttons, QStringList{"OK"});
}

TEST(Boxes, AnExceptionThatEscapesTheWindowsLifeIsShownAndEndsWithExitCodeOne) {
  std::vector<std::string> shown;
  const auto show = [&](const std::string& m) { shown.push_back(m); };
  EXPECT_EQ(RunGuarded([] { return 0; }, show), 0);
  EXPECT_EQ(RunGuarded([] { return 3; }, show), 3);
  EXPECT_TRUE(shown.empty());
  // A lambda that just throws would be deduced as void, hence the explicit int. The message comes
  // out with a full stop added.
  EXPECT_EQ(RunGuarded([]() -> int { throw std::runtime_error("起動できません"); }, show), 1);
  // An int carries no message, yet show is still called, with an empty string.
  EXPECT_EQ(RunGuarded([]() -> int { throw 42; }, show), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"起動できません.", ""}));
}

}  // namespace
}  // namespace app

/*
 * Builds the modal boxes without showing them: a shared helper makes a box with no buttons, and
 * each builder adds its own. The caller runs a confirmation first and then passes it to
 * ConfirmAnsweredOk. The returned pointer owns the box even when it has a parent, so it must go
 * before the parent does.
 */
#include "app/window/message_boxes.h"

#include <QPushButton>

#include "core/lang.h"

namespace app {

namespace {

std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const QString& caption, const QString& message,
                                     QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(icon, caption, message, QMessageBox::NoButton, parent);
  box->setTextFormat(Qt::PlainText);  // a message is shown as it stands, never as markup
  return box;
}

std::unique_ptr<QMessageBox> MakeOkBox(QMessageBox::Icon icon, const QString& message, QWidget* parent) {
  auto box = MakeBox(icon, QString(), message, parent);
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box->setDefaultButton(ok);
  // With a single button, Esc and closing the box count as pressing it.
  box->setEscapeButton(ok);
  return box;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeInformationBox(const QString& message, QWidget* parent) {
  return MakeOkBox(QMessageBox::NoIcon, message, parent);
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& message, QWidget* parent) {
  return MakeOkBox(QMessageBox::Critical, message, parent);
}

std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& message, QWidget* parent) {
  auto box = MakeBox(QMessageBox::Question, QString::fromUtf8(rng::Tr("確認")), message, parent);
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  QPushButton* cancel = box->addButton(QString::fromUtf8(rng::Tr("キャンセル")), QMessageBox::RejectRole);
  box->setDefaultButton(ok);
  box->setEscapeButton(cancel);
  return box;
}

bool ConfirmAnsweredOk(const QMessageBox& box) {
  const QAbstractButton* clicked = box.clickedButton();
  // Null until a button has been clicked, which counts as not confirmed. The role decides, not the
  // label, so translated captions don't matter; buttonRole takes a non-const pointer, hence the
  // cast.
  return clicked && box.buttonRole(const_cast<QAbstractButton*>(clicked)) == QMessageBox::AcceptRole;
}

}  // namespace app

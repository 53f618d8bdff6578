// The three modal boxes of the window. Each is built here so that the window shows it and the
// tests can look at it.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

namespace app {

// The information box: no caption, the message, one "OK".
std::unique_ptr<QMessageBox> MakeInformationBox(const QString& message, QWidget* parent);
// The confirmation: caption "確認", a question mark, "OK" (the default) and "キャンセル"; Esc
// and closing the box answer "キャンセル".
std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& message, QWidget* parent);
// True when the confirmation was answered with "OK".
bool ConfirmAnsweredOk(const QMessageBox& box);
// The error box: the stop icon, no caption, the message, one "OK".
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& message, QWidget* parent);

}  // namespace app

#pragma once

#include <QMessageBox>

#include <functional>
#include <memory>
#include <string>

namespace tarvelo {

// The box that reports an error raised in a handler: the error icon, the
// application's title as caption and the message as plain text, since the
// message may quote what the user typed.
std::unique_ptr<QMessageBox> CreaMessaggioErrore(const std::string& message);

// Shows a built box. The application's default runs it as a modal dialog;
// tests give the application one that looks at the box without showing it.
using TPresentatoreErrori = std::function<void(QMessageBox& box)>;

// Runs a box as a modal dialog.
void EseguiModale(QMessageBox& box);

} // namespace tarvelo

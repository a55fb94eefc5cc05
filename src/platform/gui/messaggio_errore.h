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

// Shows a built box. The default runs it as a modal dialog; tests replace it
// to look at the box without showing it.
using TPresentatoreErrori = std::function<void(QMessageBox& box)>;

// Installs a presenter (an empty one restores the modal dialog) and returns
// the previous one.
TPresentatoreErrori ImpostaPresentatoreErrori(TPresentatoreErrori presenter);

// Builds the box for message and hands it to the presenter.
void MostraErrore(const std::string& message);

// Makes MostraErrore the application's error handler (ImpostaGestoreErrori).
void InstallaGestoreErroriGrafico();

} // namespace tarvelo

#pragma once

#include <QString>

#include <memory>

class QDialog;
class QMessageBox;

namespace tarvelo {

// The quick guide as rich text: every settings field with its meaning and
// unit (from the table of the fields), the frame and the model, and the
// lesson's controls.
QString TestoGuidaRapida();

// A window that shows the guide; not modal, so that it can stay open beside
// the simulation.
std::unique_ptr<QDialog> CreaGuidaRapida();

// The "about" box: the program, its version and what it is for.
std::unique_ptr<QMessageBox> CreaInformazioni();

} // namespace tarvelo

/*
 * Builds the error box without showing it, which leaves the caller to decide how it is presented.
 */
#include "messaggio_errore.h"

#include <QApplication>

namespace tarvelo {

void EseguiModale(QMessageBox& box)
{
    // Returns only once the box is closed; events are still handled meanwhile.
    box.exec();
}

std::unique_ptr<QMessageBox> CreaMessaggioErrore(const std::string& message)
{
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(message));
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}

} // namespace tarvelo

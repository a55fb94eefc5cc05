#include "messaggio_errore.h"

#include "platform/errori.h"

#include <QApplication>

namespace tarvelo {

namespace {
void EseguiModale(QMessageBox& box)
{
    box.exec();
}

TPresentatoreErrori& Presentatore()
{
    static TPresentatoreErrori presenter = EseguiModale;
    return presenter;
}
} // namespace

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

TPresentatoreErrori ImpostaPresentatoreErrori(TPresentatoreErrori presenter)
{
    TPresentatoreErrori previous = std::move(Presentatore());
    Presentatore() = presenter ? std::move(presenter) : TPresentatoreErrori(EseguiModale);
    return previous;
}

void MostraErrore(const std::string& message)
{
    const std::unique_ptr<QMessageBox> box = CreaMessaggioErrore(message);
    Presentatore()(*box);
}

void InstallaGestoreErroriGrafico()
{
    ImpostaGestoreErrori(MostraErrore);
}

} // namespace tarvelo

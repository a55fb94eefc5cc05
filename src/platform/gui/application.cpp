#include "application.h"

#include <QApplication>
#include <QLibraryInfo>

namespace tarvelo {

TApplication::TApplication()
{
    // Only the main window ends the program; hidden windows must not keep it
    // alive, and closing a secondary window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    // The newest window first: the older ones never reach into a newer one
    // while it is being destroyed.
    while (!forms_.empty()) {
        std::unique_ptr<TForm> form = std::move(forms_.back());
        forms_.pop_back();
        if (form.get() == mainForm_)
            mainForm_ = nullptr;
        form.reset();
    }
}

bool TApplication::CaricaTraduzioniToolkit(const QString& lingua)
{
    auto traduzioni = std::make_unique<QTranslator>();
    if (!traduzioni->load(QStringLiteral("qtbase_") + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (traduzioni_)
        QCoreApplication::removeTranslator(traduzioni_.get());
    QCoreApplication::installTranslator(traduzioni.get());
    traduzioni_ = std::move(traduzioni);
    return true;
}

void TApplication::SetTitle(const QString& title)
{
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
}

QString TApplication::Title() const
{
    return QApplication::applicationDisplayName();
}

int TApplication::Run()
{
    return QApplication::exec();
}

void TApplication::InstallaGestoreErroriGrafico()
{
    gestoreErrori_.emplace([this](const std::string& message) { MostraErrore(message); });
}

TPresentatoreErrori TApplication::SetPresentatoreErrori(TPresentatoreErrori presenter)
{
    TPresentatoreErrori previous = std::move(presentatore_);
    presentatore_ = presenter ? std::move(presenter) : TPresentatoreErrori(EseguiModale);
    return previous;
}

void TApplication::MostraErrore(const std::string& message)
{
    const std::unique_ptr<QMessageBox> box = CreaMessaggioErrore(message);
    presentatore_(*box);
}

void TApplication::Registra(std::unique_ptr<TForm> form)
{
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        QObject::connect(mainForm_, &TForm::Chiusa, qApp, &QCoreApplication::quit);
    }
    forms_.push_back(std::move(form));
}

} // namespace tarvelo

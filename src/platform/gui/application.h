#pragma once

#include "form.h"
#include "messaggio_errore.h"

#include "platform/errori.h"

#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvelo {

// The program's windows and title. It needs a QApplication that outlives it.
// The first window created is the main window: closing it ends the event loop.
class TApplication {
public:
    TApplication();
    ~TApplication();

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The name the desktop shows for the program and the caption of its
    // message boxes.
    void SetTitle(const QString& title);
    QString Title() const;

    // Creates a window of class T, which the application owns from now on and
    // destroys with itself.
    template <typename T>
    T* CreateForm()
    {
        auto form = std::make_unique<T>();
        T* creata = form.get();
        Registra(std::move(form));
        return creata;
    }

    // The toolkit's own texts (file dialogs, standard buttons) in the
    // program's language, when the system has their translation. False when
    // it has not: they stay in English.
    bool CaricaTraduzioniToolkit(const QString& lingua);

    TForm* MainForm() const { return mainForm_; }
    int FormCount() const { return static_cast<int>(forms_.size()); }
    TForm* Forms(int index) const { return forms_.at(static_cast<std::size_t>(index)).get(); }

    // Runs the event loop until the main window closes; returns its exit code.
    int Run();

    // From now on, and while this application lives, an error raised in a
    // handler or a tick is shown in a message box (CreaMessaggioErrore)
    // through the presenter.
    void InstallaGestoreErroriGrafico();
    // How a box is shown: a modal dialog unless replaced (tests look at the box
    // instead). An empty presenter restores the modal dialog; returns the previous one.
    TPresentatoreErrori SetPresentatoreErrori(TPresentatoreErrori presenter);
    // Builds the box for message and hands it to the presenter.
    void MostraErrore(const std::string& message);

private:
    void Registra(std::unique_ptr<TForm> form);

    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    TPresentatoreErrori presentatore_ = EseguiModale;
    std::optional<TInstallaGestoreErrori> gestoreErrori_;
    std::unique_ptr<QTranslator> traduzioni_;
};

} // namespace tarvelo

#pragma once

#include "core/lezione/registratore.h"
#include "core/fisica/sistema.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;

namespace tarvelo {

class TCorsa;

// "Registra dati…": the run seen in the program kept as data, one CSV row
// per display tick in the batch runner's columns, into a file the user
// picks. Chosen during a run, it records from the next display tick; chosen
// before one, it is armed and starts with the next Avvia, and then holds
// exactly the batch runner's table for the same settings. A recording belongs
// to its run: it ends at Arresta, at the next Avvia and when the program
// closes; when the run goes on from an earlier moment, it is cut back to that
// moment. While it is armed or lasts, it says so (Cambiata) for the status
// bars, counting its rows. A write error ends it with a message; the run
// goes on. While the file is asked for, a running run pauses.
class TRegistrazione : public QObject, private TOsservatoreSistema {
    Q_OBJECT
public:
    // The run must outlive the recording.
    explicit TRegistrazione(TCorsa& corsa, QObject* parent = nullptr);
    ~TRegistrazione() override;

    // "Registra dati…" (Ctrl+R); "Ferma registrazione" while it records,
    // "Annulla registrazione" while it is armed.
    QAction* Azione = nullptr;

    // Starts recording into percorso; a file that cannot be written is told
    // and nothing starts. False then.
    bool Avvia(const QString& percorso);
    // The recording starts into percorso at the next Avvia.
    void Arma(const QString& percorso);
    // Ends the recording, or disarms it.
    void Ferma();
    bool Attiva() const { return registratore_.Attivo(); }
    bool Armata() const { return !armata_.isEmpty(); }
    const TRegistratoreCsv& Registratore() const { return registratore_; }

    // How the file is asked for; the tests answer instead. "" cancels.
    std::function<QString()> ChiediFile;

signals:
    // What the status bars say of the recording: a short text and a longer
    // description; both "" while it neither lasts nor is armed.
    void Cambiata(const QString& testo, const QString& descrizione);

protected:
    // A change of language, passed on by the graphical window.
    bool event(QEvent* event) override;

private:
    void AvvioCorsa() override;
    void Osservazione(const TOsservazione& osservazione) override;
    void AzioneTriggered();
    // The run's end ends the recording.
    void SeguiCorsa();
    // The run goes on from an earlier display tick.
    void Taglia(unsigned long long tick);
    // The action's caption and what the status bars say, from the recorder's state.
    void Mostra();

    TCorsa& corsa_;
    TSistema& sistema_;
    TRegistratoreCsv registratore_;
    QString armata_;
};

} // namespace tarvelo

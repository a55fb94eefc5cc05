#pragma once

#include "core/lezione/registratore.h"
#include "core/fisica/sistema.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;

namespace tarvelo {

class TCorsa;
class TLezione;

// "Registra dati…": the run seen in the program kept as data, one CSV row
// per display tick in the batch runner's columns, into a file the user
// picks. Chosen during a run, it records from the next display tick; chosen
// before one, it is armed and starts with the next Avvia, and then holds
// exactly the batch runner's table for the same settings. A recording belongs
// to its run: it ends at Arresta, at the next Avvia and when the program
// closes; when the run goes on from an earlier moment, it is cut back to that
// moment. While it is armed or lasts, it tells the lesson so, counting its
// rows, and the lesson tells the status bars. A write error ends it with a
// message; the run goes on. While the file is asked for, a running run pauses.
class TRegistrazione : public QObject, private TOsservatoreSistema {
    Q_OBJECT
public:
    // Records the lesson's run; the lesson must outlive the recording.
    explicit TRegistrazione(TLezione& lezione, QObject* parent = nullptr);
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
    // The action's caption and what the lesson tells of the recording, from
    // the recorder's state.
    void Mostra();

    TLezione& lezione_;
    TCorsa& corsa_;
    TSistema& sistema_;
    TRegistratoreCsv registratore_;
    QString armata_;
};

} // namespace tarvelo

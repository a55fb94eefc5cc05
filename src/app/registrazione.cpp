#include "registrazione.h"

#include "app/corsa.h"
#include "app/lezione/lezione.h"
#include "platform/errori.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace tarvelo {

namespace {

const QString ChiaveCartella = QStringLiteral("registrazioni/cartella");

} // namespace

TRegistrazione::TRegistrazione(TLezione& lezione, QObject* parent)
    : QObject(parent), lezione_(lezione), corsa_(lezione.Corsa()), sistema_(corsa_.Sistema())
{
    setObjectName(QStringLiteral("Registrazione"));
    Azione = new QAction(tr("Re&gistra dati…"), this);
    Azione->setObjectName(QStringLiteral("AzioneRegistra"));
    Azione->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    Azione->setShortcutVisibleInContextMenu(true);
    connect(Azione, &QAction::triggered, this, [this] { EseguiGestore([this] { AzioneTriggered(); }); });

    ChiediFile = [] {
        QString cartella = QSettings().value(ChiaveCartella).toString();
        if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
            cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QFileDialog dialogo(QApplication::activeWindow(), tr("Registra dati"),
                            QDir(cartella).filePath(tr("corsa") + QStringLiteral(".csv")),
                            tr("Dati CSV (*.csv);;Tutti i file (*)"));
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(QStringLiteral("csv"));
        if (dialogo.exec() != QDialog::Accepted)
            return QString();
        return dialogo.selectedFiles().value(0);
    };

    // A write error is told once the tick that met it is over: a message box
    // inside the tick would hold the run.
    registratore_.Interrotta = [this](const std::string& motivo) {
        QTimer::singleShot(0, this, [this, motivo] {
            Mostra();
            SegnalaErrore(motivo);
        });
    };
    sistema_.Iscrivi(this);
    connect(&corsa_, &TCorsa::StatoCambiato, this, &TRegistrazione::SeguiCorsa);
    connect(&corsa_, &TCorsa::Tagliata, this, &TRegistrazione::Taglia);
    Mostra();
}

bool TRegistrazione::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Mostra();
    return QObject::event(event);
}

TRegistrazione::~TRegistrazione()
{
    sistema_.Disiscrivi(this);
    registratore_.Ferma();
}

bool TRegistrazione::Avvia(const QString& percorso)
{
    armata_.clear();
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    if (!registratore_.Avvia(assoluto)) {
        Mostra();
        SegnalaErrore(registratore_.Motivo());
        return false;
    }
    QSettings().setValue(ChiaveCartella, QFileInfo(assoluto).absolutePath());
    Mostra();
    return true;
}

void TRegistrazione::Arma(const QString& percorso)
{
    armata_ = QFileInfo(percorso).absoluteFilePath();
    QSettings().setValue(ChiaveCartella, QFileInfo(armata_).absolutePath());
    Mostra();
}

void TRegistrazione::Ferma()
{
    armata_.clear();
    registratore_.Ferma();
    Mostra();
}

void TRegistrazione::SeguiCorsa()
{
    if (!corsa_.Attiva())
        registratore_.Ferma();
    Mostra();
}

void TRegistrazione::Taglia(unsigned long long tick)
{
    if (!registratore_.Attivo())
        return;
    // A file that cannot be cut ends the recording, told as a write error.
    registratore_.TagliaDopo(tick);
    Mostra();
}

void TRegistrazione::AvvioCorsa()
{
    // A recording under way ends: its rows would start again from time 0.
    registratore_.AvvioCorsa();
    if (!armata_.isEmpty()) {
        // The run is being loaded: a message box now would come in the
        // middle of it, so a file that cannot be written is told after.
        const QString percorso = std::exchange(armata_, QString());
        if (!registratore_.Avvia(percorso)) {
            const std::string motivo = registratore_.Motivo();
            QTimer::singleShot(0, this, [motivo] { SegnalaErrore(motivo); });
        }
    }
    Mostra();
}

void TRegistrazione::Osservazione(const TOsservazione& osservazione)
{
    if (!registratore_.Attivo())
        return;
    // The file's time column is the display tick's count, the run's own
    // time as the batch runner writes it.
    registratore_.Osservazione(osservazione);
    Mostra();
}

void TRegistrazione::AzioneTriggered()
{
    if (registratore_.Attivo() || !armata_.isEmpty()) {
        Ferma();
        return;
    }
    // The run waits while the file is asked for, and goes on after, unless
    // it was paused already.
    const bool sospesa = corsa_.Stato() == TCorsa::TStato::InCorsa;
    if (sospesa)
        corsa_.Pausa();
    const QString percorso = ChiediFile();
    if (!percorso.isEmpty()) {
        if (corsa_.Attiva())
            Avvia(percorso);
        else
            Arma(percorso);
    }
    if (sospesa && corsa_.InPausa())
        corsa_.Riprendi();
}

void TRegistrazione::Mostra()
{
    const bool attiva = registratore_.Attivo();
    const bool armata = !armata_.isEmpty();
    Azione->setText(attiva    ? tr("Ferma re&gistrazione")
                    : armata ? tr("Annulla re&gistrazione")
                             : tr("Re&gistra dati…"));
    if (!attiva && !armata) {
        lezione_.SetRegistrazione(QString(), QString());
        return;
    }
    QString testo;
    QString descrizione;
    if (armata) {
        testo = tr("○ Reg. all'Avvia");
        descrizione = tr("Registrazione dei dati in %1: comincia al prossimo Avvia")
                          .arg(QDir::toNativeSeparators(armata_));
    } else {
        const qulonglong righe = registratore_.Righe();
        testo = (righe == 1 ? tr("● Reg.: %1 riga") : tr("● Reg.: %1 righe")).arg(righe);
        descrizione = (righe == 1 ? tr("Registrazione dei dati in %1: %2 riga finora")
                                  : tr("Registrazione dei dati in %1: %2 righe finora"))
                          .arg(QDir::toNativeSeparators(registratore_.Percorso()))
                          .arg(righe);
    }
    lezione_.SetRegistrazione(testo, descrizione);
}

} // namespace tarvelo

#include "registrazione.h"

#include "app/corsa.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/programma.h"
#include "platform/errori.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

namespace tarvelo {

namespace {

const QString ChiaveCartella = QStringLiteral("registrazioni/cartella");

} // namespace

TRegistrazione::TRegistrazione(TCorsa& corsa, QObject* parent)
    : QObject(parent), corsa_(corsa), sistema_(corsa.Sistema())
{
    setObjectName(QStringLiteral("Registrazione"));
    Azione = new QAction(QStringLiteral("Re&gistra dati…"), this);
    Azione->setObjectName(QStringLiteral("AzioneRegistra"));
    Azione->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    Azione->setShortcutVisibleInContextMenu(true);
    connect(Azione, &QAction::triggered, this, [this] { EseguiGestore([this] { AzioneTriggered(); }); });

    ChiediFile = [] {
        QString cartella = QSettings().value(ChiaveCartella).toString();
        if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
            cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QFileDialog dialogo(QApplication::activeWindow(), QStringLiteral("Registra dati"),
                            QDir(cartella).filePath(QStringLiteral("corsa.csv")),
                            QStringLiteral("Dati CSV (*.csv);;Tutti i file (*)"));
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
    // The recorder first: the bars count the row it has just written.
    sistema_.Iscrivi(&registratore_);
    sistema_.Iscrivi(this);
    connect(&corsa_, &TCorsa::StatoCambiato, this, &TRegistrazione::SeguiCorsa);
    Mostra();
}

TRegistrazione::~TRegistrazione()
{
    sistema_.Disiscrivi(this);
    sistema_.Disiscrivi(&registratore_);
    registratore_.Ferma();
}

void TRegistrazione::SetProgramma(TProgramma& programma)
{
    programma_ = &programma;
    Mostra();
}

bool TRegistrazione::Avvia(const QString& percorso)
{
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

void TRegistrazione::Ferma()
{
    registratore_.Ferma();
    Mostra();
}

void TRegistrazione::SeguiCorsa()
{
    if (!corsa_.Attiva())
        registratore_.Ferma();
    Mostra();
}

void TRegistrazione::AvvioCorsa()
{
    // The recorder has ended its recording: the new run starts from time 0.
    Mostra();
}

void TRegistrazione::Osservazione(const TOsservazione&)
{
    if (registratore_.Attivo())
        Mostra();
}

void TRegistrazione::AzioneTriggered()
{
    if (registratore_.Attivo()) {
        Ferma();
        return;
    }
    if (!corsa_.Attiva())
        return;
    const QString percorso = ChiediFile();
    if (!percorso.isEmpty())
        Avvia(percorso);
}

void TRegistrazione::Mostra()
{
    const bool attiva = registratore_.Attivo();
    Azione->setText(attiva ? QStringLiteral("Ferma re&gistrazione") : QStringLiteral("Re&gistra dati…"));
    Azione->setEnabled(attiva || corsa_.Attiva());
    const std::vector<TCstmStatBarDgClock*> barre =
        programma_ != nullptr ? programma_->Barre() : std::vector<TCstmStatBarDgClock*>();
    if (!attiva) {
        for (TCstmStatBarDgClock* barra : barre)
            TogliPannelloRegistrazione(*barra);
        return;
    }
    const qulonglong righe = registratore_.Righe();
    const QString testo = QStringLiteral("● Reg.: %1 %2").arg(righe).arg(righe == 1 ? "riga" : "righe");
    const QString descrizione = QStringLiteral("Registrazione dei dati in %1: %2 %3 finora")
                                    .arg(QDir::toNativeSeparators(registratore_.Percorso()))
                                    .arg(righe)
                                    .arg(righe == 1 ? "riga" : "righe");
    for (TCstmStatBarDgClock* barra : barre)
        MostraPannelloRegistrazione(*barra, testo, descrizione);
}

} // namespace tarvelo

#include "azioni_lezione.h"

#include "app/corsa.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/grafici.h"
#include "app/guida_rapida.h"
#include "app/programma.h"
#include "app/registrazione.h"
#include "platform/errori.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace tarvelo {

namespace {
const char* const TestiVelocita[] = {"0,2&5×", "0,&5×", "&1×", "&2×", "&4×"};
} // namespace

TAzioniLezione::TAzioniLezione(TProgramma& programma, QObject* parent)
    : QObject(parent), imposta_(programma.Imposta()), anteprima_(programma.Anteprima()), dati_(programma.Dati())
{
    setObjectName(QStringLiteral("AzioniLezione"));

    Avvia = Nuova(QStringLiteral("&Avvia"), QStringLiteral("AzioneAvvia"));
    Avvia->setShortcut(Qt::Key_F5);
    connect(Avvia, &QAction::triggered, this, [this] { imposta_.BtnAvvia->click(); });
    connect(&anteprima_.Corsa(), &TCorsa::StatoCambiato, this, &TAzioniLezione::Aggiorna);

    Pausa = Nuova(QStringLiteral("&Pausa"), QStringLiteral("AzionePausa"));
    Pausa->setShortcut(Qt::Key_F6);
    connect(Pausa, &QAction::triggered, this, &TAzioniLezione::PausaTriggered);

    Passo = Nuova(QStringLiteral("Passo a&vanti"), QStringLiteral("AzionePasso"));
    Passo->setShortcut(Qt::Key_F7);
    connect(Passo, &QAction::triggered, this, [this] { EseguiGestore([this] { anteprima_.Corsa().PassoAvanti(); }); });
    PassoIndietro = Nuova(QStringLiteral("Passo &indietro"), QStringLiteral("AzionePassoIndietro"));
    PassoIndietro->setShortcut(Qt::SHIFT | Qt::Key_F7);
    connect(PassoIndietro, &QAction::triggered, this,
            [this] { EseguiGestore([this] { anteprima_.Corsa().PassoIndietro(); }); });
    connect(&anteprima_.Corsa(), &TCorsa::Osservata, this, &TAzioniLezione::AggiornaPassi);

    Registra = anteprima_.Registrazione().Azione;

    gruppoVelocita_ = new QActionGroup(this);
    gruppoVelocita_->setExclusive(true);
    for (std::size_t i = 0; i < Velocita.size(); ++i) {
        QAction* a = Nuova(QString::fromUtf8(TestiVelocita[i]), QStringLiteral("AzioneVelocita%1").arg(i));
        a->setCheckable(true);
        a->setChecked(TCorsa::Velocita[i] == 1.0);
        gruppoVelocita_->addAction(a);
        const double v = TCorsa::Velocita[i];
        connect(a, &QAction::triggered, this, [this, v] { anteprima_.Corsa().SetVelocita(v); });
        Velocita[i] = a;
    }

    Imposta = Nuova(QStringLiteral("&Imposta"), QStringLiteral("AzioneImposta"));
    connect(Imposta, &QAction::triggered, this, [this] { Porta(imposta_); });
    Anteprima = Nuova(QStringLiteral("Evoluzione &grafica"), QStringLiteral("AzioneAnteprima"));
    connect(Anteprima, &QAction::triggered, this, [this] { Porta(anteprima_); });
    Dati = Nuova(QStringLiteral("Evoluzione &dati"), QStringLiteral("AzioneDati"));
    connect(Dati, &QAction::triggered, this, [this] { Porta(dati_); });

    Grafici = Nuova(QStringLiteral("G&rafici"), QStringLiteral("AzioneGrafici"));
    Grafici->setCheckable(true);
    connect(Grafici, &QAction::toggled, this, &TAzioniLezione::GraficiToggled);
    connect(&anteprima_.Grafici(), &TGrafici::VisibilitaCambiata, this, &TAzioniLezione::Aggiorna);

    Guide = Nuova(QStringLiteral("G&uide"), QStringLiteral("AzioneGuide"));
    Guide->setCheckable(true);
    // The button's own handler keeps its caption and the switch together.
    connect(Guide, &QAction::triggered, this, [this] { anteprima_.Button4->click(); });
    connect(anteprima_.Button4, &QPushButton::clicked, this, &TAzioniLezione::Aggiorna);

    Scie = Nuova(QStringLiteral("&Scie"), QStringLiteral("AzioneScie"));
    Scie->setCheckable(true);
    connect(Scie, &QAction::toggled, this, [this](bool on) { anteprima_.SetScieVisibili(on); });

    Valori = Nuova(tr("&Valori"), QStringLiteral("AzioneValori"));
    Valori->setCheckable(true);
    Valori->setStatusTip(tr("Scrive accanto a ogni freccia delle guide il suo valore con l'unità"));
    connect(Valori, &QAction::toggled, this, [this](bool on) {
        anteprima_.SetValoriVisibili(on);
        // The values belong to the guides' arrows: asking for them shows the arrows.
        if (on && !GuideVisibili)
            anteprima_.Button4->click();
    });
    PannelloValori = Nuova(tr("&Pannello dei valori"), QStringLiteral("AzionePannelloValori"));
    PannelloValori->setCheckable(true);
    PannelloValori->setStatusTip(
        tr("Mostra sul disegno il tempo, le velocità, la quantità di moto e le energie, in grande"));
    connect(PannelloValori, &QAction::toggled, this,
            [this](bool on) { anteprima_.SetPannelloValoriVisibile(on); });

    SchermoIntero = Nuova(QStringLiteral("Schermo i&ntero"), QStringLiteral("AzioneSchermoIntero"));
    SchermoIntero->setCheckable(true);
    SchermoIntero->setShortcut(Qt::Key_F11);
    connect(SchermoIntero, &QAction::toggled, this, &TAzioniLezione::SchermoInteroToggled);
    connect(&anteprima_, &TFormAnteprima::SchermoInteroCambiato, this, &TAzioniLezione::Aggiorna);

    GuidaRapida = Nuova(QStringLiteral("&Guida rapida"), QStringLiteral("AzioneGuidaRapida"));
    GuidaRapida->setShortcut(Qt::Key_F1);
    connect(GuidaRapida, &QAction::triggered, this, [this] {
        if (!guida_)
            guida_ = CreaGuidaRapida();
        Porta(*guida_);
    });
    Informazioni = Nuova(QStringLiteral("&Informazioni"), QStringLiteral("AzioneInformazioni"));
    connect(Informazioni, &QAction::triggered, this, [this] {
        if (!informazioni_)
            informazioni_ = CreaInformazioni();
        Porta(*informazioni_);
    });

    Aggiorna();
}

TAzioniLezione::~TAzioniLezione() = default;

QAction* TAzioniLezione::Nuova(const QString& testo, const QString& nome)
{
    auto* azione = new QAction(testo, this);
    azione->setObjectName(nome);
    // Shown beside the caption in the menus, whatever the desktop's habit.
    azione->setShortcutVisibleInContextMenu(true);
    return azione;
}

QMenuBar* TAzioniLezione::CreaBarra(QWidget* finestra)
{
    auto* barra = new QMenuBar(finestra);
    barra->setObjectName(QStringLiteral("BarraMenu"));
    barra->setAccessibleName(QStringLiteral("Barra dei menu"));

    QMenu* simulazione = barra->addMenu(QStringLiteral("&Simulazione"));
    simulazione->addAction(Avvia);
    simulazione->addAction(Pausa);
    simulazione->addAction(Passo);
    simulazione->addAction(PassoIndietro);
    simulazione->addSeparator();
    simulazione->addAction(Registra);
    simulazione->addSeparator();
    QMenu* velocita = simulazione->addMenu(QStringLiteral("V&elocità"));
    for (QAction* a : Velocita)
        velocita->addAction(a);

    QMenu* visualizza = barra->addMenu(QStringLiteral("&Visualizza"));
    visualizza->addAction(Imposta);
    visualizza->addAction(Anteprima);
    visualizza->addAction(Dati);
    visualizza->addSeparator();
    visualizza->addAction(Grafici);
    visualizza->addAction(Guide);
    visualizza->addAction(Scie);
    visualizza->addAction(Valori);
    visualizza->addAction(PannelloValori);
    visualizza->addSeparator();
    visualizza->addAction(SchermoIntero);

    QMenu* aiuto = barra->addMenu(QStringLiteral("&Aiuto"));
    aiuto->addAction(GuidaRapida);
    aiuto->addAction(Informazioni);
    return barra;
}

void TAzioniLezione::Aggiorna()
{
    const TCorsa& corsa = anteprima_.Corsa();
    Avvia->setText(corsa.Attiva() ? QStringLiteral("A&rresta") : QStringLiteral("&Avvia"));
    Pausa->setText(corsa.InPausa() ? QStringLiteral("&Riprendi") : QStringLiteral("&Pausa"));
    Pausa->setEnabled(corsa.Attiva());
    AggiornaPassi();
    for (std::size_t i = 0; i < Velocita.size(); ++i)
        if (TCorsa::Velocita[i] == corsa.VelocitaAttuale())
            Velocita[i]->setChecked(true);

    const QSignalBlocker bloccoGuide(Guide);
    Guide->setChecked(GuideVisibili);
    const QSignalBlocker bloccoGrafici(Grafici);
    Grafici->setChecked(anteprima_.Grafici().Visibile());
    const QSignalBlocker bloccoValori(Valori);
    Valori->setChecked(anteprima_.ValoriVisibili());
    const QSignalBlocker bloccoPannello(PannelloValori);
    PannelloValori->setChecked(anteprima_.PannelloValoriVisibile());
    const QSignalBlocker bloccoSchermo(SchermoIntero);
    SchermoIntero->setChecked(anteprima_.isFullScreen());
}

void TAzioniLezione::AggiornaPassi()
{
    const TCorsa& corsa = anteprima_.Corsa();
    Passo->setEnabled(corsa.InPausa());
    PassoIndietro->setEnabled(corsa.InPausa() && corsa.Storia().Precedente(corsa.TickMostrato()) != nullptr);
}

void TAzioniLezione::PausaTriggered()
{
    EseguiGestore([this] {
        TCorsa& corsa = anteprima_.Corsa();
        if (corsa.InPausa())
            corsa.Riprendi();
        else
            corsa.Pausa();
    });
}

void TAzioniLezione::GraficiToggled(bool mostra)
{
    TGrafici& grafici = anteprima_.Grafici();
    if (!mostra) {
        grafici.Nascondi();
        return;
    }
    if (!grafici.Mostra()) {
        const QSignalBlocker blocco(Grafici);
        Grafici->setChecked(false);
        SegnalaErrore(grafici.Errore().toStdString());
    }
}

void TAzioniLezione::SchermoInteroToggled(bool intero)
{
    // Shown first as it opens (placed, laid out): placing a window takes it
    // out of full screen.
    if (!anteprima_.isVisible())
        anteprima_.Show();
    if (intero)
        anteprima_.showFullScreen();
    else
        anteprima_.showNormal();
    anteprima_.raise();
    anteprima_.activateWindow();
}

void TAzioniLezione::Porta(QWidget& finestra)
{
    finestra.show();
    finestra.raise();
    finestra.activateWindow();
}

} // namespace tarvelo

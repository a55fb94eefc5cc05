#include "form_anteprima.h"

#include "app/campi_imposta.h"
#include "app/corsa.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/grafici.h"
#include "app/programma.h"
#include "app/registrazione.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/campi.h"
#include "core/fisica/function_vett.h"
#include "core/disegno/scena_vista.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "core/disegno/vista.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>
#include <string>

namespace tarvelo {

bool GuideVisibili = false;

TFormAnteprima::TFormAnteprima(QWidget* parent) : TForm(parent)
{
    VettAniCtrls1 = new TVettAniCtrls(this);
    VettAniCtrls2 = new TVettAniCtrls(this);
    sistema_ = std::make_unique<TSistema>(*VettAniCtrls1, *VettAniCtrls2);

    FunctionVett1 = new TFunctionVett(this);
    FunctionVett1->SetName("FunctionVett1");

    corsa_ = std::make_unique<TCorsa>(*sistema_);
    sistema_->Iscrivi(&scie_);
    grafici_ = std::make_unique<TGrafici>(*corsa_);
    registrazione_ = std::make_unique<TRegistrazione>(*corsa_);

    setupUi(this);
    connect(corsa_.get(), &TCorsa::Osservata, this, &TFormAnteprima::MostraOsservazione);
    // The picture shows the pause and the speed, and moves only while the run
    // goes; the slider moves the run only while it is paused.
    connect(corsa_.get(), &TCorsa::StatoCambiato, this, [this] {
        MostraScena();
        MostraTempo();
    });
    connect(corsa_.get(), &TCorsa::Ripristinata, this, &TFormAnteprima::RicostruisciScie);
    connect(SliderTempo, &QSlider::valueChanged, this,
            [this](int tick) { EseguiGestore([this, tick] { SliderTempoChange(tick); }); });
    AreaCliente->installEventFilter(this);
    SetMemoriaGeometria(QStringLiteral("anteprima"));

    Collega(Button1, &QPushButton::clicked, &TFormAnteprima::Button1Click);
    Collega(Button2, &QPushButton::clicked, &TFormAnteprima::Button2Click);
    Collega(Button3, &QPushButton::clicked, &TFormAnteprima::Button3Click);
    Collega(Button4, &QPushButton::clicked, &TFormAnteprima::Button4Click);
    OnClose = [this](TComponent* sender, TCloseAction& action) { FormClose(sender, action); };

    EseguiGestore([this] { FormCreate(this); });
}

TFormAnteprima::~TFormAnteprima()
{
    sistema_->Disiscrivi(&scie_);
    // The graphs' window and the recording go before the system they listen
    // to; a recording under way ends here, with the program.
    registrazione_.reset();
    grafici_.reset();
    corsa_.reset();
    // The bodies go now, while the window is whole.
    DestroyComponents();
}

void TFormAnteprima::SetProgramma(TProgramma& programma)
{
    programma_ = &programma;
    registrazione_->SetProgramma(programma);
}

void TFormAnteprima::Avvia()
{
    // Every field is converted and checked before anything changes: a refused
    // field leaves the clock, the bodies, the elapsed time and what the
    // listeners keep of the last run exactly as they were.
    const TValoriImpostazioni valori = LeggiCampi(programma_->Imposta());
    TSorgenteValori sorgente(valori);
    corsa_->Avvia(sorgente);
}

void TFormAnteprima::FormCreate(QObject*)
{
    ImpostaTrePannelli(*CstmStatBarDgClock1, width());
}

void TFormAnteprima::MostraOsservazione(const TOsservazione& o)
{
    // Between two display ticks the picture follows the bodies on its own, at
    // the screen's rate.
    MostraScena();
    MostraTempo();
    MostraTempoEEnergia(*CstmStatBarDgClock1, o);
}

void TFormAnteprima::MostraTempo()
{
    // Set from the run, the slider must not move the run back in turn.
    const QSignalBlocker blocco(SliderTempo);
    const auto tick = [](unsigned long long t) {
        return static_cast<int>(std::min<unsigned long long>(t, std::numeric_limits<int>::max()));
    };
    SliderTempo->setEnabled(corsa_->InPausa());
    SliderTempo->setMaximum(tick(corsa_->UltimoTick()));
    SliderTempo->setValue(tick(corsa_->TickMostrato()));
    EtichettaTempo->setText(QString::number(static_cast<double>(corsa_->TickMostrato()) / 10.0, 'f', 1)
                            + QStringLiteral(" s"));
}

void TFormAnteprima::SliderTempoChange(int tick)
{
    corsa_->VaiA(static_cast<unsigned long long>(std::max(tick, 0)));
    // The moment shown may be an earlier one, where the history is thinned.
    MostraTempo();
}

void TFormAnteprima::RicostruisciScie(unsigned long long tick)
{
    const unsigned long long durata = static_cast<unsigned long long>(TScie::DurataPredefinita * 10.0);
    scie_.AvvioCorsa();
    // The loaded state is no display tick: the trails start at the first.
    corsa_->Storia().PerOgni(tick > durata ? tick - durata : 1, tick,
                             [this](const TIstantanea& s) { scie_.Osservazione(s.Osservazione); });
    Image1->update();
}

void TFormAnteprima::MostraScena()
{
    if (!Image1->HaDisegno()) {
        Image1->SetDisegno(
            [](TCanvasReale& canvas, double larghezza, double altezza, double rapporto) {
                DisegnaStaticoVista(canvas, TVista(larghezza, altezza, rapporto), GuideVisibili);
            },
            // The still part changes with the guides' legend.
            [] { return quint64(GuideVisibili ? 1u : 0u); },
            [this](TCanvasReale& canvas, double larghezza, double altezza, double rapporto) {
                DisegnaScieVista(canvas, TVista(larghezza, altezza, rapporto), scieVisibili_ ? &scie_ : nullptr);
            },
            // The trails grow at the display ticks.
            [this] { return (quint64(scie_.Versione()) << 1) | (scieVisibili_ ? 1u : 0u); },
            [this](TCanvasReale& canvas, double larghezza, double altezza, double rapporto) {
                TScenaVista scena = ScenaDelSistema(*sistema_);
                scena.Guide = GuideVisibili;
                scena.Scie = scieVisibili_ ? &scie_ : nullptr;
                scena.InPausa = corsa_->InPausa();
                scena.Velocita = corsa_->VelocitaAttuale();
                DisegnaPrimoPianoVista(canvas, TVista(larghezza, altezza, rapporto), scena);
            });
    }
    Image1->Anima([this] { return corsa_->Stato() == TCorsa::TStato::InCorsa; });
}

void TFormAnteprima::SetScieVisibili(bool value)
{
    scieVisibili_ = value;
    Image1->update();
}

bool TFormAnteprima::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AreaCliente && event->type() == QEvent::Resize)
        DisponiAreaCliente();
    return TForm::eventFilter(watched, event);
}

void TFormAnteprima::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        emit SchermoInteroCambiato(isFullScreen());
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        MostraGuide();
        // The recording's caption and panels; it has no parent to pass it on.
        QCoreApplication::sendEvent(registrazione_.get(), event);
    }
    TForm::changeEvent(event);
}

void TFormAnteprima::DisponiAreaCliente()
{
    // The layout's own offsets: the buttons' panel overlaps the time row by
    // two pixels, and the status bar sits one pixel below the panel.
    const int w = AreaCliente->width();
    const int h = AreaCliente->height();
    const int barra = CstmStatBarDgClock1->height();
    const int pannello = Bottoni->height();
    const int riga = RigaTempo->height();
    CstmStatBarDgClock1->setGeometry(0, h - barra, w, barra);
    Bottoni->setGeometry(0, h - barra - 1 - pannello, w, pannello);
    const int yRiga = h - barra - 1 - pannello + 2 - riga;
    RigaTempo->setGeometry(0, yRiga, w, riga);
    Image1->setGeometry(0, 0, w, yRiga);
}

void TFormAnteprima::Button1Click(QObject*)
{
    Hide();
    programma_->Imposta().Hide();
    programma_->Dati().Show();
}

void TFormAnteprima::Button2Click(QObject*)
{
    Hide();
    programma_->Dati().Hide();
    programma_->Imposta().Show();
}

void TFormAnteprima::Button3Click(QObject*)
{
    programma_->Dati().Show();
    programma_->Imposta().Hide();
}

void TFormAnteprima::Button4Click(QObject* Sender)
{
    auto* button = qobject_cast<QAbstractButton*>(Sender);
    if (GuideVisibili) {
        GuideVisibili = false;
        if (button != nullptr)
            button->setText(tr("Vedi guide sistema"));
    } else {
        GuideVisibili = true;
        if (button != nullptr)
            button->setText(tr("Togli guide sistema"));
    }
}

void TFormAnteprima::MostraGuide()
{
    Button4->setText(GuideVisibili ? tr("Togli guide sistema") : tr("Vedi guide sistema"));
}

void TFormAnteprima::FormClose(TComponent*, TCloseAction&)
{
    if (!programma_->Dati().Visible() || !programma_->Imposta().Visible())
        programma_->Imposta().Show();
}

} // namespace tarvelo

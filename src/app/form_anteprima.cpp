#include "form_anteprima.h"

#include "app/campi_imposta.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/grafici.h"
#include "app/programma.h"
#include "app/registrazione.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/campi.h"
#include "core/fisica/function_vett.h"
#include "core/lezione/regia.h"
#include "core/disegno/scena_vista.h"
#include "core/fisica/testo_fisso.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "core/disegno/vista.h"
#include "platform/timer.h"

#include <QEvent>

#include <string>

namespace tarvelo {

bool GuideVisibili = false;

namespace {

QString Testo7(double valore)
{
    return QString::fromStdString(TestoFisso(valore, 7, 2));
}

} // namespace

TFormAnteprima::TFormAnteprima(QWidget* parent) : TForm(parent)
{
    VettAniCtrls1 = new TVettAniCtrls(this);
    VettAniCtrls2 = new TVettAniCtrls(this);
    sistema_ = std::make_unique<TSistema>(*VettAniCtrls1, *VettAniCtrls2);
    // The window's own handlers stand in front of the system's, to write the
    // acceleration labels at every body tick.
    for (TVettAniCtrls* corpo : {VettAniCtrls1, VettAniCtrls2}) {
        corpo->PrimaIncrementoAccelerazione =
            TNotifyEvent(this, &TFormAnteprima::VettAniCtrls1PrimaIncrementoAccelerazione);
        corpo->DopoIncrementoAccelerazione = TNotifyEvent(this, &TFormAnteprima::VettAniCtrls1DopoIncrementoAccelerazione);
    }

    FunctionVett1 = new TFunctionVett(this);
    FunctionVett1->SetName("FunctionVett1");

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    Timer1->SetInterval(100);
    Timer1->SetOnTimer(TNotifyEvent(this, &TFormAnteprima::Timer1Timer));

    regia_ = std::make_unique<TRegia>(*sistema_, *Timer1);
    sistema_->Iscrivi(&scie_);
    grafici_ = std::make_unique<TGrafici>(*sistema_);
    registrazione_ = std::make_unique<TRegistrazione>(*sistema_);

    setupUi(this);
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
    // The bodies and the display timer go now, while the window is whole.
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

    // A new run is never paused. The display goes on first, then the bodies
    // are loaded and started in the order of the fields.
    regia_->Riprendi();
    Timer1->SetEnabled(true);
    TSorgenteValori sorgente(valori);
    sistema_->Carica(sorgente);
}

void TFormAnteprima::FormCreate(QObject*)
{
    ImpostaTrePannelli(*CstmStatBarDgClock1, width());
}

void TFormAnteprima::Timer1Timer(TComponent*)
{
    const TVettAniCtrls& corpo1 = *VettAniCtrls1;
    const TVettAniCtrls& corpo2 = *VettAniCtrls2;

    // The figures first, then the picture: the two bodies and, when asked
    // for, the guides. Between two ticks the picture follows the bodies on
    // its own, at the screen's rate.
    const TOsservazione o = sistema_->TickVisualizzazione(Timer1->Interval());
    MostraScena();

    // The data window; the acceleration labels belong to the body ticks.
    TFormDati& dati = programma_->Dati();
    const auto scriviCorpo = [](const TVettAniCtrls& corpo, QLabel* posX, QLabel* posY, QLabel* intVel,
                                QLabel* angVel, QLabel* massa, QLabel* raggio, QLabel* attrito,
                                QLabel* elastico) {
        posX->setText(Testo7(corpo.Posizione()->Vertice()->X()));
        posY->setText(Testo7(corpo.Posizione()->Vertice()->Y()));
        intVel->setText(Testo7(corpo.Velocita()->Intensita()));
        angVel->setText(Testo7(corpo.Velocita()->Angolo()));
        massa->setText(Testo7(corpo.Massa()));
        raggio->setText(Testo7(corpo.Raggio()));
        attrito->setText(Testo7(corpo.CoeffAttritoViscoso()));
        elastico->setText(Testo7(corpo.CoeffElastico()));
    };
    scriviCorpo(corpo1, dati.PosX1, dati.PosY1, dati.IntVelocita1, dati.AngVelocita1, dati.Massa1,
                dati.Raggio1, dati.CoeffAttritoViscoso1, dati.CoeffElastico1);
    scriviCorpo(corpo2, dati.PosX2, dati.PosY2, dati.IntVelocita2, dati.AngVelocita2, dati.Massa2,
                dati.Raggio2, dati.CoeffAttritoViscoso2, dati.CoeffElastico2);
    dati.CmPosX->setText(Testo7(o.CmX));
    dati.CmPosY->setText(Testo7(o.CmY));
    dati.IntVelCm->setText(Testo7(o.VelocitaCm));
    dati.AngVelCm->setText(Testo7(o.AngoloVelocitaCm));

    // Elapsed time and energy, in the status bars of all three windows.
    const QString tempo = QStringLiteral("Tempo trascorso (sec): ") + Testo7(o.Tempo);
    const QString energia =
        QStringLiteral("Ek Sistema: ") + QString::fromStdString(TestoFisso(o.EnergiaCinetica, 10, 2));
    for (TCstmStatBarDgClock* barra : programma_->Barre())
        barra->Panels()[1]->SetText(tempo);
    for (TCstmStatBarDgClock* barra : programma_->Barre())
        barra->Panels()[2]->SetText(energia);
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
                scena.InPausa = regia_->InPausa();
                scena.Velocita = regia_->VelocitaAttuale();
                DisegnaPrimoPianoVista(canvas, TVista(larghezza, altezza, rapporto), scena);
            });
    }
    Image1->Anima([this] { return Timer1->IsRunning(); });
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
    TForm::changeEvent(event);
}

void TFormAnteprima::DisponiAreaCliente()
{
    // The layout's own offsets: the buttons' panel overlaps the picture by
    // two pixels, and the status bar sits one pixel below the panel.
    const int w = AreaCliente->width();
    const int h = AreaCliente->height();
    const int barra = CstmStatBarDgClock1->height();
    const int pannello = Bottoni->height();
    CstmStatBarDgClock1->setGeometry(0, h - barra, w, barra);
    Bottoni->setGeometry(0, h - barra - 1 - pannello, w, pannello);
    Image1->setGeometry(0, 0, w, h - barra - 1 - pannello + 2);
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
            button->setText(QStringLiteral("Vedi guide sistema"));
    } else {
        GuideVisibili = true;
        if (button != nullptr)
            button->setText(QStringLiteral("Togli guide sistema"));
    }
}

void TFormAnteprima::FormClose(TComponent*, TCloseAction&)
{
    if (!programma_->Dati().Visible() || !programma_->Imposta().Visible())
        programma_->Imposta().Show();
}

void TFormAnteprima::VettAniCtrls1PrimaIncrementoAccelerazione(TComponent* Sender)
{
    auto* corpo = dynamic_cast<TVettAniCtrls*>(Sender);
    if (corpo == nullptr)
        return;
    sistema_->PrimaIncrementoAccelerazione(corpo);

    // The data window shows the acceleration with the interaction included.
    const TSistema::TAccelerazioneMostrata& accelerazione = sistema_->AccelerazioneMostrata(*corpo);
    TFormDati& dati = programma_->Dati();
    const bool primo = corpo->Name() == "VettAniCtrls1";
    (primo ? dati.IntAcc1 : dati.IntAcc2)->setText(Testo7(accelerazione.Intensita));
    (primo ? dati.angAcc1 : dati.AngAcc2)->setText(Testo7(accelerazione.Angolo));
}

void TFormAnteprima::VettAniCtrls1DopoIncrementoAccelerazione(TComponent* Sender)
{
    sistema_->DopoIncrementoAccelerazione(Sender);
}

} // namespace tarvelo

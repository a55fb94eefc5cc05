#include "form_anteprima.h"
#include "ui_form_anteprima.h"

#include "app/corsa.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/disposizione_anteprima.h"
#include "app/grafici.h"
#include "app/lezione/lezione.h"
#include "app/pannello_osservare.h"
#include "app/pannello_quantita.h"
#include "app/programma.h"
#include "app/registrazione.h"
#include "core/lezione/caricamento.h"
#include "core/lezione/campi.h"
#include "core/fisica/function_vett.h"
#include "core/disegno/disposizione_vista.h"
#include "core/disegno/pannello_valori.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/sistema_centro_massa.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "core/disegno/vista.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QLocale>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <bit>
#include <limits>
#include <string>
#include <utility>

namespace tarvelo {

TFormAnteprima::TFormAnteprima(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TFormAnteprima>())
{
    FunctionVett1 = new TFunctionVett(this);
    FunctionVett1->SetName("FunctionVett1");

    ui_->setupUi(this);
    Componenti();
    connect(SliderTempo, &QSlider::valueChanged, this,
            [this](int tick) { EseguiGestore([this, tick] { SliderTempoChange(tick); }); });
    AreaCliente->installEventFilter(this);
    SetMemoriaGeometria(QStringLiteral("anteprima"));
    PannelloOsservare = new TPannelloOsservare(AreaCliente);
    connect(PannelloOsservare, &TPannelloOsservare::VisibilitaCambiata, this, [this] {
        DisponiAreaCliente();
        // Its button comes last in the tab chain, while it takes the focus.
        if (PannelloOsservare->BottoneChiudi()->focusPolicy() & Qt::TabFocus)
            setTabOrder(SliderTempo, PannelloOsservare->BottoneChiudi());
    });
    connect(&sceltaVista_, &TSceltaVista::Cambiate, this, &TFormAnteprima::MostraOpzioni);

    Collega(Button1, &QPushButton::clicked, &TFormAnteprima::Button1Click);
    Collega(Button2, &QPushButton::clicked, &TFormAnteprima::Button2Click);
    Collega(Button3, &QPushButton::clicked, &TFormAnteprima::Button3Click);
    Collega(Button4, &QPushButton::clicked, &TFormAnteprima::Button4Click);
    OnClose = [this](TComponent* sender, TCloseAction& action) { FormClose(sender, action); };

    EseguiGestore([this] { FormCreate(this); });
}

TFormAnteprima::~TFormAnteprima()
{
    disposizione_.reset();
    // The graphs' window and the recording go before the lesson they listen
    // to; a recording under way ends here, with the program.
    registrazione_.reset();
    grafici_.reset();
    DestroyComponents();
}

TSistema& TFormAnteprima::Sistema()
{
    return lezione_->Sistema();
}

void TFormAnteprima::Componenti()
{
    AreaCliente = ui_->AreaCliente;
    Image1 = ui_->Image1;
    RigaTempo = ui_->RigaTempo;
    SliderTempo = ui_->SliderTempo;
    EtichettaTempo = ui_->EtichettaTempo;
    Bottoni = ui_->Bottoni;
    Button4 = ui_->Button4;
    Button3 = ui_->Button3;
    Button2 = ui_->Button2;
    Button1 = ui_->Button1;
    CstmStatBarDgClock1 = ui_->CstmStatBarDgClock1;
}

void TFormAnteprima::SetBarraMenu(QMenuBar* barra)
{
    ui_->LayoutAnteprima->setMenuBar(barra);
}

const TSistema& TFormAnteprima::Sistema() const
{
    return lezione_->Sistema();
}

TCorsa& TFormAnteprima::Corsa()
{
    return lezione_->Corsa();
}

const TCorsa& TFormAnteprima::Corsa() const
{
    return lezione_->Corsa();
}

const TScie& TFormAnteprima::Scie() const
{
    return lezione_->Scie();
}

void TFormAnteprima::SetProgramma(TProgramma& programma)
{
    programma_ = &programma;
    lezione_ = &programma.Lezione();
    lezione_->SetSceltaVista(sceltaVista_);
    VettAniCtrls1 = &lezione_->Corpo1();
    VettAniCtrls2 = &lezione_->Corpo2();
    grafici_ = std::make_unique<TGrafici>(*lezione_);
    registrazione_ = std::make_unique<TRegistrazione>(*lezione_);
    TCorsa& corsa = lezione_->Corsa();
    connect(&corsa, &TCorsa::Osservata, this, &TFormAnteprima::MostraOsservazione);
    // The picture shows the pause and the speed, and moves only while the run
    // goes; the slider moves the run only while it is paused.
    connect(&corsa, &TCorsa::StatoCambiato, this, [this] {
        // The note of a pause or of a speed takes the box's top right.
        AggiornaPostoPannello();
        MostraScena();
        MostraTempo();
    });
    // Between two display ticks the picture follows the bodies step by step.
    connect(&corsa, &TCorsa::Avanzata, Image1, &TVistaWidget::RidisegnaSeCambiata);
    // The lesson has rebuilt its trails to the moment gone back to.
    connect(&corsa, &TCorsa::Ripristinata, Image1, [this] { Image1->update(); });
    // Until the first Avvia, and after each Arresta, the picture shows the
    // start the settings describe.
    disposizione_ = std::make_unique<TDisposizioneAnteprima>(*Image1, *lezione_, nullptr);
    PannelloQuantita = new TPannelloQuantita(*lezione_, AreaCliente);
    connect(PannelloQuantita, &TPannelloQuantita::VisibilitaCambiata, this, &TFormAnteprima::DisponiAreaCliente);
    PannelloQuantita->SetParti(Opzioni().Diagramma, Opzioni().Barre);
    // The picture first, then the layout's own chain.
    setTabOrder(Image1, Button1);
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Button2);
    setTabOrder(Button2, Button4);
    setTabOrder(Button4, SliderTempo);
    MostraScena();
    MostraTempo();
}

void TFormAnteprima::Avvia()
{
    lezione_->Avvia();
}

void TFormAnteprima::FormCreate(QObject*)
{
    ImpostaTrePannelli(*CstmStatBarDgClock1, width());
}

void TFormAnteprima::MostraOsservazione(const TOsservazione& o)
{
    // A new run is seen from where its own centre of mass starts.
    if (Corsa().SoloCaricata() && Opzioni().CentroMassa)
        origineCm_ = TPuntoVista{o.CmX, o.CmY};
    osservazioneMostrata_ = o;
    ++osservazioniMostrate_;
    AggiornaPostoPannello();
    MostraScena();
    MostraTempo();
    if (!Corsa().SoloCaricata())
        MostraTempoEEnergia(*CstmStatBarDgClock1, o);
}

void TFormAnteprima::MostraTempo()
{
    // Set from the run, the slider must not move the run back in turn.
    const QSignalBlocker blocco(SliderTempo);
    const auto tick = [](unsigned long long t) {
        return static_cast<int>(std::min<unsigned long long>(t, std::numeric_limits<int>::max()));
    };
    SliderTempo->setEnabled(Corsa().InPausa());
    SliderTempo->setMaximum(tick(Corsa().UltimoTick()));
    SliderTempo->setValue(tick(Corsa().TickMostrato()));
    // The run's own time, as the readout writes it: the status bars' elapsed
    // time adds up every run since the program started.
    EtichettaTempo->setText(
        tr("t (corsa) = %1 s").arg(QLocale().toString(static_cast<double>(Corsa().TickMostrato()) / 10.0, 'f', 1)));
}

void TFormAnteprima::SliderTempoChange(int tick)
{
    Corsa().VaiA(static_cast<unsigned long long>(std::max(tick, 0)));
    // The moment shown may be an earlier one, where the history is thinned.
    MostraTempo();
}

TScenaVista TFormAnteprima::ScenaMostrata() const
{
    TScenaVista scena = ScenaDelSistema(Sistema());
    scena.Guide = Opzioni().Guide;
    scena.Quali = Opzioni().Quali;
    scena.Scie = Opzioni().Scie ? &lezione_->Scie() : nullptr;
    scena.InPausa = Corsa().InPausa();
    scena.Velocita = Corsa().VelocitaEffettiva();
    scena.Rallentato = Corsa().Rallentato();
    scena.Valori = Opzioni().Valori;
    scena.Pannello = PannelloMostrato() ? &osservazioneMostrata_ : nullptr;
    scena.PostoPannello = postoPannello_;
    if (SistemaCmMostrato()) {
        scena = ScenaNelCentroDiMassa(scena, origineCm_->X, origineCm_->Y);
        scena.Scie = Opzioni().Scie ? ScieDisegnate() : nullptr;
    }
    return scena;
}

void TFormAnteprima::MostraSistemaAiGrafici()
{
    const auto origine = SistemaCmMostrato() ? std::optional{std::pair{origineCm_->X, origineCm_->Y}} : std::nullopt;
    if (grafici_)
        grafici_->SetSistemaCm(origine);
    if (PannelloQuantita != nullptr)
        PannelloQuantita->SetSistemaCm(origine);
}

bool TFormAnteprima::SistemaCmMostrato() const
{
    return Opzioni().CentroMassa && origineCm_.has_value() && Corsa().Attiva();
}

const TScie* TFormAnteprima::ScieDisegnate() const
{
    if (!SistemaCmMostrato())
        return &lezione_->Scie();
    const std::pair<unsigned long, TPuntoVista> di{lezione_->Scie().Versione(), *origineCm_};
    if (!scieCmDi_ || scieCmDi_->first != di.first || scieCmDi_->second.X != di.second.X
        || scieCmDi_->second.Y != di.second.Y) {
        ScieNelCentroDiMassa(lezione_->Scie(), di.second.X, di.second.Y, scieCm_);
        scieCmDi_ = di;
    }
    return &scieCm_;
}

TOsservazione TFormAnteprima::OsservazionePannello() const
{
    if (!SistemaCmMostrato())
        return osservazioneMostrata_;
    return OsservazioneNelCentroDiMassa(osservazioneMostrata_, Sistema().Corpo1().Massa(),
                                        Sistema().Corpo2().Massa(), origineCm_->X, origineCm_->Y);
}

std::vector<TRigaValori> TFormAnteprima::RigheMostrate() const
{
    return RigheValori(OsservazionePannello(), SistemaCmMostrato());
}

TStatoPannello TFormAnteprima::PostoPannello(double larghezza, double altezza) const
{
    if (postoPannello_.Larghezza == larghezza && postoPannello_.Altezza == altezza)
        return postoPannello_;
    // A picture of another size (a screenshot): its own place, as at a first tick.
    return ScegliPostoPannello(larghezza, altezza, RigheMostrate(), ScenaMostrata(), nullptr);
}

TVista TFormAnteprima::Vista(double larghezza, double altezza, double rapporto) const
{
    if (!PannelloMostrato())
        return TVista(larghezza, altezza, rapporto);
    return VistaPannello(larghezza, altezza, rapporto, PostoPannello(larghezza, altezza));
}

std::optional<TRiquadro> TFormAnteprima::RiquadroPannelloMostrato() const
{
    if (!PannelloMostrato())
        return std::nullopt;
    const double larghezza = Image1->width();
    const double altezza = Image1->height();
    const TStatoPannello stato = PostoPannello(larghezza, altezza);
    return RiquadroPannelloValori(VistaPannello(larghezza, altezza, 1.0, stato), RigheMostrate(),
                                  stato);
}

void TFormAnteprima::AggiornaPostoPannello()
{
    if (lezione_ == nullptr || !PannelloMostrato()) {
        postoPannello_ = {};
        return;
    }
    // A run that starts again chooses afresh.
    const TStatoPannello* prima = osservazioneMostrata_.Tick == 0 ? nullptr : &postoPannello_;
    const TStatoPannello stato = ScegliPostoPannello(Image1->width(), Image1->height(),
                                                     RigheMostrate(), ScenaMostrata(), prima);
    if (stato == postoPannello_)
        return;
    postoPannello_ = stato;
    Image1->DimenticaFondo();
}

void TFormAnteprima::MostraScena()
{
    MostraSistemaAiGrafici();
    if (!Image1->HaDisegno()) {
        Image1->SetDisegno(
            [this](TCanvasReale& canvas, double larghezza, double altezza, double rapporto) {
                DisegnaStaticoVista(canvas, Vista(larghezza, altezza, rapporto), Opzioni().Guide, Opzioni().Quali,
                                    !SistemaCmMostrato());
            },
            // The still part changes with the guides' legend, with the room
            // the readout takes from the box, and loses the box's edge while
            // the box moves, seen from the centre of mass.
            [this] {
                const bool riduce = PannelloMostrato() && postoPannello_.Riduce;
                // The legend's row of the momenta.
                const bool quantita = Opzioni().Guide && Opzioni().Quali.Ha(TGuida::QuantitaMoto);
                return quint64(Opzioni().Guide ? 1u : 0u) | quint64(riduce ? 2u : 0u)
                       | quint64(SistemaCmMostrato() ? 4u : 0u)
                       | (riduce ? quint64(postoPannello_.Riserva * 16) << 3 : 0u) | (quint64(quantita ? 1u : 0u) << 62);
            },
            [this](TCanvasReale& canvas, double larghezza, double altezza, double rapporto) {
                const TVista vista = Vista(larghezza, altezza, rapporto);
                DisegnaScieVista(canvas, vista, ScieMostrate() ? ScieDisegnate() : nullptr);
                if (PannelloMostrato())
                    DisegnaPannelloValori(canvas, vista, OsservazionePannello(), PostoPannello(larghezza, altezza),
                                          SistemaCmMostrato());
            },
            // The trails grow and the readout changes at the display ticks;
            // both move with the frame they are seen from.
            [this] {
                quint64 cm = 0;
                if (SistemaCmMostrato())
                    cm = (std::bit_cast<quint64>(origineCm_->X) * 0x100000001B3ull)
                         ^ std::rotl(std::bit_cast<quint64>(origineCm_->Y), 29) ^ 0x5A5A5A5A5A5A5A5Aull;
                return ((quint64(lezione_->Scie().Versione()) << 1) | (ScieMostrate() ? 1u : 0u))
                       ^ (PannelloMostrato() ? osservazioniMostrate_ * 0x9E3779B97F4A7C15ull : 0u) ^ cm;
            },
            [this](TCanvasReale& canvas, double larghezza, double altezza, double rapporto) {
                if (disposizione_ != nullptr && disposizione_->Attiva()) {
                    TDisposizioneVista disposizione = disposizione_->Disposizione();
                    disposizione.Guide = Opzioni().Guide;
                    disposizione.Quali = Opzioni().Quali;
                    disposizione.ConValori = Opzioni().Valori;
                    disposizione.AltezzaMinimaValori = AltezzaTestoBarra() * rapporto;
                    DisegnaDisposizioneVista(canvas, TVista(larghezza, altezza, rapporto), disposizione);
                    return;
                }
                TScenaVista scena = ScenaMostrata();
                if (scena.Pannello != nullptr)
                    scena.PostoPannello = PostoPannello(larghezza, altezza);
                scena.AltezzaMinimaValori = AltezzaTestoBarra() * rapporto;
                DisegnaPrimoPianoVista(canvas, Vista(larghezza, altezza, rapporto), scena);
            });
        // A step that moved nothing (bodies at rest) repaints nothing.
        Image1->SetChiavePrimoPiano([this] {
            if (disposizione_ != nullptr && disposizione_->Attiva())
                return quint64(0);
            return quint64(ImprontaScena(ScenaMostrata()));
        });
    }
    Image1->RidisegnaSeCambiata();
}

double TFormAnteprima::AltezzaTestoBarra() const
{
    // The arrows' values are read from as far as the status bar is.
    return QFontInfo(CstmStatBarDgClock1->font()).pixelSize();
}

bool TFormAnteprima::ScieMostrate() const
{
    // The start has no path behind it yet.
    return Opzioni().Scie && Corsa().Attiva();
}

bool TFormAnteprima::PannelloMostrato() const
{
    // Before the first run the readout would have nothing to read.
    return Opzioni().Pannello && Corsa().Attiva();
}

void TFormAnteprima::MostraOpzioni(const TOpzioniVista& prima)
{
    // The centre of mass is held where it is at the moment shown.
    if (Opzioni().CentroMassa && !prima.CentroMassa && lezione_ != nullptr) {
        const TScenaVista scena = ScenaDelSistema(Sistema());
        origineCm_ = TPuntoVista{scena.CmX, scena.CmY};
    }
    MostraSistemaAiGrafici();
    if (PannelloQuantita != nullptr)
        PannelloQuantita->SetParti(Opzioni().Diagramma, Opzioni().Barre);
    if (Opzioni().Pannello != prima.Pannello)
        Image1->DimenticaFondo();
    // What the readout must keep clear of may have changed.
    AggiornaPostoPannello();
    MostraGuide();
    Image1->update();
}

void TFormAnteprima::SetScieVisibili(bool value)
{
    TOpzioniVista opzioni = Opzioni();
    opzioni.Scie = value;
    SetOpzioni(opzioni);
}

void TFormAnteprima::SetValoriVisibili(bool value)
{
    TOpzioniVista opzioni = Opzioni();
    opzioni.Valori = value;
    SetOpzioni(opzioni);
}

void TFormAnteprima::SetPannelloValoriVisibile(bool value)
{
    TOpzioniVista opzioni = Opzioni();
    opzioni.Pannello = value;
    SetOpzioni(opzioni);
}

bool TFormAnteprima::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AreaCliente && event->type() == QEvent::Resize)
        DisponiAreaCliente();
    return TForm::eventFilter(watched, event);
}

void TFormAnteprima::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        MostraGuide();
        // Its words and its number's decimal separator.
        if (lezione_ != nullptr)
            MostraTempo();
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
    // "Che cosa osservare" takes the picture's right side while it is open,
    // its texts growing with the window as the picture does.
    int wImmagine = w;
    if (PannelloOsservare != nullptr && PannelloOsservare->isVisibleTo(AreaCliente)) {
        const int wPannello = std::clamp(w * 28 / 100, 170, 460);
        wImmagine = std::max(0, w - wPannello);
        PannelloOsservare->SetScala(std::clamp(static_cast<double>(h) / 487.0, 1.0, 2.0));
        PannelloOsservare->setGeometry(wImmagine, 0, w - wImmagine, yRiga);
    }
    // The diagram and the bars stand between the picture and the lesson's
    // description, at least wide enough for two small circles side by side.
    if (PannelloQuantita != nullptr && PannelloQuantita->isVisibleTo(AreaCliente)) {
        const int wQuantita = std::min(std::clamp(w * 30 / 100, 200, 560), wImmagine / 2);
        wImmagine -= wQuantita;
        PannelloQuantita->setGeometry(wImmagine, 0, wQuantita, yRiga);
    }
    Image1->setGeometry(0, 0, wImmagine, yRiga);
    AggiornaPostoPannello();
}

void TFormAnteprima::Button1Click(QObject*)
{
    programma_->Vai(TProgramma::TFinestra::Anteprima, TProgramma::TFinestra::Dati);
}

void TFormAnteprima::Button2Click(QObject*)
{
    programma_->Vai(TProgramma::TFinestra::Anteprima, TProgramma::TFinestra::Imposta);
}

void TFormAnteprima::Button3Click(QObject*)
{
    // The data beside the picture.
    programma_->Vai(TProgramma::TFinestra::Anteprima, TProgramma::TFinestra::Dati, true);
}

void TFormAnteprima::Button4Click(QObject*)
{
    TOpzioniVista opzioni = Opzioni();
    opzioni.Guide = !opzioni.Guide;
    SetOpzioni(opzioni);
}

void TFormAnteprima::MostraGuide()
{
    Button4->setText(Opzioni().Guide ? tr("Togli guide sistema") : tr("Vedi guide sistema"));
}

void TFormAnteprima::FormClose(TComponent*, TCloseAction&)
{
    if (!programma_->Finestra(TProgramma::TFinestra::Dati).Visible()
        || !programma_->Finestra(TProgramma::TFinestra::Imposta).Visible())
        programma_->Finestra(TProgramma::TFinestra::Imposta).Show();
}

} // namespace tarvelo

#include "form_dati.h"
#include "ui_form_dati.h"

#include "app/avvio.h"
#include "app/corsa.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/lezione/lezione.h"
#include "app/programma.h"
#include "app/unita.h"
#include "core/disegno/scena.h"
#include "core/fisica/osservazione.h"
#include "core/fisica/testo_fisso.h"
#include "core/fisica/vett_ani_ctrls.h"

#include <QEvent>
#include <QLabel>

namespace tarvelo {

namespace {

QString Testo7(double valore)
{
    return QString::fromStdString(TestoFisso(valore, 7, 2));
}

} // namespace

TFormDati::TFormDati(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TFormDati>())
{
    // A dialog frame: a title and a close box, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui_->setupUi(this);
    Componenti();

    Collega(Button1, &QPushButton::clicked, &TFormDati::Button1Click);
    Collega(Button2, &QPushButton::clicked, &TFormDati::Button2Click);
    // "Evoluzione grafica" goes where "Chiudi" goes.
    Collega(Button3, &QPushButton::clicked, &TFormDati::Button1Click);
    OnClose = [this](TComponent* sender, TCloseAction& action) { FormClose(sender, action); };

    SetMemoriaGeometria(QStringLiteral("dati"));
    // The first time, beside the graphical window rather than over it.
    PosizioneIniziale = [this](QSize cornice) {
        return programma_ != nullptr ? AccantoA(programma_->Finestra(TProgramma::TFinestra::Anteprima), cornice)
                                     : std::nullopt;
    };
    EseguiGestore([this] { FormCreate(this); });
}

TFormDati::~TFormDati() = default;

void TFormDati::Componenti()
{
    Dati1 = ui_->Dati1;
    Label15 = ui_->Label15;
    PosX1 = ui_->PosX1;
    Label23 = ui_->Label23;
    PosY1 = ui_->PosY1;
    Label1 = ui_->Label1;
    IntVelocita1 = ui_->IntVelocita1;
    Label3 = ui_->Label3;
    AngVelocita1 = ui_->AngVelocita1;
    Label7 = ui_->Label7;
    IntAcc1 = ui_->IntAcc1;
    Label6 = ui_->Label6;
    angAcc1 = ui_->angAcc1;
    Label5 = ui_->Label5;
    Massa1 = ui_->Massa1;
    Label2 = ui_->Label2;
    Raggio1 = ui_->Raggio1;
    Label4 = ui_->Label4;
    CoeffAttritoViscoso1 = ui_->CoeffAttritoViscoso1;
    Label9 = ui_->Label9;
    CoeffElastico1 = ui_->CoeffElastico1;
    Image1 = ui_->Image1;
    Dati2 = ui_->Dati2;
    Label25 = ui_->Label25;
    PosX2 = ui_->PosX2;
    Label27 = ui_->Label27;
    PosY2 = ui_->PosY2;
    Label8 = ui_->Label8;
    IntVelocita2 = ui_->IntVelocita2;
    Label10 = ui_->Label10;
    AngVelocita2 = ui_->AngVelocita2;
    Label19 = ui_->Label19;
    IntAcc2 = ui_->IntAcc2;
    Label18 = ui_->Label18;
    AngAcc2 = ui_->AngAcc2;
    Label12 = ui_->Label12;
    Massa2 = ui_->Massa2;
    Label14 = ui_->Label14;
    Raggio2 = ui_->Raggio2;
    Label16 = ui_->Label16;
    CoeffAttritoViscoso2 = ui_->CoeffAttritoViscoso2;
    Label13 = ui_->Label13;
    CoeffElastico2 = ui_->CoeffElastico2;
    Image2 = ui_->Image2;
    GroupBox1 = ui_->GroupBox1;
    Label21 = ui_->Label21;
    CmPosX = ui_->CmPosX;
    Label22 = ui_->Label22;
    CmPosY = ui_->CmPosY;
    Label11 = ui_->Label11;
    IntVelCm = ui_->IntVelCm;
    Label17 = ui_->Label17;
    AngVelCm = ui_->AngVelCm;
    Image3 = ui_->Image3;
    Button3 = ui_->Button3;
    Button2 = ui_->Button2;
    Button1 = ui_->Button1;
    CstmStatBarDgClock1 = ui_->CstmStatBarDgClock1;
}

void TFormDati::SetProgramma(TProgramma& programma)
{
    programma_ = &programma;
    connect(&programma.Lezione().Corsa(), &TCorsa::Osservata, this, &TFormDati::MostraOsservazione);
}

void TFormDati::MostraOsservazione(const TOsservazione& o)
{
    const TSistema& sistema = programma_->Lezione().Sistema();
    const auto scriviCorpo = [](const TOsservazioneCorpo& oc, const TVettAniCtrls& corpo, QLabel* posX,
                                QLabel* posY, QLabel* intVel, QLabel* angVel, QLabel* intAcc, QLabel* angAcc,
                                QLabel* massa, QLabel* raggio, QLabel* attrito, QLabel* elastico) {
        posX->setText(Testo7(oc.X));
        posY->setText(Testo7(oc.Y));
        intVel->setText(Testo7(oc.Velocita));
        angVel->setText(Testo7(oc.AngoloVelocita));
        intAcc->setText(Testo7(oc.Accelerazione));
        angAcc->setText(Testo7(oc.AngoloAccelerazione));
        massa->setText(Testo7(corpo.Massa()));
        raggio->setText(Testo7(corpo.Raggio()));
        attrito->setText(Testo7(corpo.CoeffAttritoViscoso()));
        elastico->setText(Testo7(corpo.CoeffElastico()));
    };
    scriviCorpo(o.Corpo1, sistema.Corpo1(), PosX1, PosY1, IntVelocita1, AngVelocita1, IntAcc1, angAcc1, Massa1,
                Raggio1, CoeffAttritoViscoso1, CoeffElastico1);
    scriviCorpo(o.Corpo2, sistema.Corpo2(), PosX2, PosY2, IntVelocita2, AngVelocita2, IntAcc2, AngAcc2, Massa2,
                Raggio2, CoeffAttritoViscoso2, CoeffElastico2);
    CmPosX->setText(Testo7(o.CmX));
    CmPosY->setText(Testo7(o.CmY));
    IntVelCm->setText(Testo7(o.VelocitaCm));
    AngVelCm->setText(Testo7(o.AngoloVelocitaCm));
    if (!programma_->Lezione().Corsa().SoloCaricata())
        MostraTempoEEnergia(*CstmStatBarDgClock1, o);
}

void TFormDati::FormCreate(QObject*)
{
    // The colours of body 1, body 2 and the centre of mass in the picture.
    Riempi(*Image1, ColoreOggetto1);
    Riempi(*Image2, ColoreOggetto2);
    Riempi(*Image3, ColoreCentroMassa);

    ImpostaTrePannelli(*CstmStatBarDgClock1, width());
    DescriviLetture();
}

void TFormDati::changeEvent(QEvent* event)
{
    // The values stay: only the captions follow the language.
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        DescriviLetture();
    }
    TForm::changeEvent(event);
}

void TFormDati::DescriviLetture()
{
    for (const TLetturaDati& lettura : LettureDati()) {
        if (auto* label = findChild<QLabel*>(QString::fromUtf8(lettura.Nome))) {
            label->setToolTip(SuggerimentoLettura(lettura));
            label->setAccessibleDescription(SuggerimentoLettura(lettura));
        }
    }
}

void TFormDati::Button1Click(QObject*)
{
    programma_->Vai(TProgramma::TFinestra::Dati, TProgramma::TFinestra::Anteprima);
}

void TFormDati::Button2Click(QObject*)
{
    programma_->Vai(TProgramma::TFinestra::Dati, TProgramma::TFinestra::Imposta);
}

void TFormDati::FormClose(TComponent*, TCloseAction&)
{
    TForm& anteprima = programma_->Finestra(TProgramma::TFinestra::Anteprima);
    if (!anteprima.Visible() || !programma_->Finestra(TProgramma::TFinestra::Imposta).Visible())
        anteprima.Show();
}

} // namespace tarvelo

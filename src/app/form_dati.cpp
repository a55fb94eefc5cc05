#include "form_dati.h"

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

TFormDati::TFormDati(QWidget* parent) : TForm(parent)
{
    // A dialog frame: a title and a close box, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setupUi(this);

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
        retranslateUi(this);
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

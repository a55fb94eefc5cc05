#include "form_imposta.h"
#include "ui_form_imposta.h"

#include "app/corsa.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/legame_campi.h"
#include "app/lezione/lezione.h"
#include "app/programma.h"
#include "app/unita.h"
#include "core/lezione/caricamento.h"
#include "core/disegno/scena.h"

#include <QEvent>
#include <QMenuBar>

namespace tarvelo {

TFormImposta::TFormImposta(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TFormImposta>())
{
    ui_->setupUi(this);
    Componenti();

    Collega(BtnAvvia, &QPushButton::clicked, &TFormImposta::BtnAvviaClick);
    Collega(BtnDati, &QPushButton::clicked, &TFormImposta::BtnDatiClick);
    Collega(BtnAnteprima, &QPushButton::clicked, &TFormImposta::BtnAnteprimaClick);

    SetMemoriaGeometria(QStringLiteral("imposta"));
    EseguiGestore([this] { FormCreate(this); });
}

TFormImposta::~TFormImposta() = default;

void TFormImposta::Componenti()
{
    ScrollBox = ui_->ScrollBox;
    Contenuto = ui_->Contenuto;
    Dati1 = ui_->Dati1;
    Image1 = ui_->Image1;
    LabelOggetto1 = ui_->LabelOggetto1;
    LabelMassa1 = ui_->LabelMassa1;
    EditMassa1 = ui_->EditMassa1;
    LabelRaggio1 = ui_->LabelRaggio1;
    EditRaggio1 = ui_->EditRaggio1;
    LabelAttVisc1 = ui_->LabelAttVisc1;
    EditAttVisc1 = ui_->EditAttVisc1;
    LabelCoeffElast1 = ui_->LabelCoeffElast1;
    EditCoeffElast1 = ui_->EditCoeffElast1;
    GroupPosizione1 = ui_->GroupPosizione1;
    LabelIntPos1 = ui_->LabelIntPos1;
    EditIntPos1 = ui_->EditIntPos1;
    LabelAngPos1 = ui_->LabelAngPos1;
    EditAngPos1 = ui_->EditAngPos1;
    GroupVelocita1 = ui_->GroupVelocita1;
    LabelIntVel1 = ui_->LabelIntVel1;
    EditIntVel1 = ui_->EditIntVel1;
    LabelAngVel1 = ui_->LabelAngVel1;
    EditAngVel1 = ui_->EditAngVel1;
    GroupAccelerazione1 = ui_->GroupAccelerazione1;
    LabelIntAcc1 = ui_->LabelIntAcc1;
    EditIntAcc1 = ui_->EditIntAcc1;
    LabelAngAcc1 = ui_->LabelAngAcc1;
    EditAngAcc1 = ui_->EditAngAcc1;
    GroupInterazione1 = ui_->GroupInterazione1;
    LabelAccVerso2 = ui_->LabelAccVerso2;
    EditAccVerso2 = ui_->EditAccVerso2;
    CheckMolla1 = ui_->CheckMolla1;
    LabelConstMolla1 = ui_->LabelConstMolla1;
    EditConstMolla1 = ui_->EditConstMolla1;
    LabelLungMolla1 = ui_->LabelLungMolla1;
    EditLungMolla1 = ui_->EditLungMolla1;
    Dati2 = ui_->Dati2;
    Image2 = ui_->Image2;
    LabelOggetto2 = ui_->LabelOggetto2;
    LabelMassa2 = ui_->LabelMassa2;
    EditMassa2 = ui_->EditMassa2;
    LabelRaggio2 = ui_->LabelRaggio2;
    EditRaggio2 = ui_->EditRaggio2;
    LabelAttVisc2 = ui_->LabelAttVisc2;
    EditAttVisc2 = ui_->EditAttVisc2;
    LabelCoeffElast2 = ui_->LabelCoeffElast2;
    EditCoeffElast2 = ui_->EditCoeffElast2;
    GroupPosizione2 = ui_->GroupPosizione2;
    LabelIntPos2 = ui_->LabelIntPos2;
    EditIntPos2 = ui_->EditIntPos2;
    LabelAngPos2 = ui_->LabelAngPos2;
    EditAngPos2 = ui_->EditAngPos2;
    GroupVelocita2 = ui_->GroupVelocita2;
    LabelIntVel2 = ui_->LabelIntVel2;
    EditIntVel2 = ui_->EditIntVel2;
    LabelAngVel2 = ui_->LabelAngVel2;
    EditAngVel2 = ui_->EditAngVel2;
    GroupAccelerazione2 = ui_->GroupAccelerazione2;
    LabelIntAcc2 = ui_->LabelIntAcc2;
    EditIntAcc2 = ui_->EditIntAcc2;
    LabelAngAcc2 = ui_->LabelAngAcc2;
    EditAngAcc2 = ui_->EditAngAcc2;
    GroupInterazione2 = ui_->GroupInterazione2;
    LabelAccVerso1 = ui_->LabelAccVerso1;
    EditAccVerso1 = ui_->EditAccVerso1;
    CheckMolla2 = ui_->CheckMolla2;
    LabelConstMolla2 = ui_->LabelConstMolla2;
    EditConstMolla2 = ui_->EditConstMolla2;
    LabelLungMolla2 = ui_->LabelLungMolla2;
    EditLungMolla2 = ui_->EditLungMolla2;
    DatiPareti = ui_->DatiPareti;
    LabelCoeffElastPareti = ui_->LabelCoeffElastPareti;
    EditCoeffElastPareti = ui_->EditCoeffElastPareti;
    BtnAvvia = ui_->BtnAvvia;
    BtnDati = ui_->BtnDati;
    BtnAnteprima = ui_->BtnAnteprima;
    CstmStatBarDgClock1 = ui_->CstmStatBarDgClock1;
}

void TFormImposta::SetBarraMenu(QMenuBar* barra)
{
    ui_->LayoutImposta->setMenuBar(barra);
}

void TFormImposta::SetBarraSopraCampi(QWidget* barra)
{
    ui_->LayoutImposta->insertWidget(0, barra);
}

void TFormImposta::SetProgramma(TProgramma& programma)
{
    programma_ = &programma;
    legame_ = new TLegameCampi(*this, programma.Lezione());
    TCorsa& corsa = programma.Lezione().Corsa();
    connect(&corsa, &TCorsa::StatoCambiato, this, &TFormImposta::MostraCorsa);
    connect(&corsa, &TCorsa::Osservata, this, [this, &corsa](const TOsservazione& o) {
        if (!corsa.SoloCaricata())
            MostraTempoEEnergia(*CstmStatBarDgClock1, o);
    });
}

void TFormImposta::FormCreate(QObject*)
{
    // The colours in which the picture draws body 1 and body 2.
    Riempi(*Image1, ColoreOggetto1);
    Riempi(*Image2, ColoreOggetto2);

    // The bar lies in the scrolled content, whose width is the window's client width.
    ImpostaTrePannelli(*CstmStatBarDgClock1, Contenuto->width());
}

void TFormImposta::MostraCorsa()
{
    if (programma_ != nullptr)
        BtnAvvia->setText(programma_->Lezione().Corsa().Attiva() ? tr("Arresta") : tr("Avvia"));
}

void TFormImposta::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        if (legame_ != nullptr)
            legame_->Descrivi();
        MostraCorsa();
    }
    TForm::changeEvent(event);
}

void TFormImposta::BtnAvviaClick(QObject*)
{
    programma_->AvviaOArresta();
}

void TFormImposta::SegnalaCampoNonValido(const EImpostazioneNonValida& errore)
{
    // Avvia may come from the graphical window while this one is hidden: the
    // message and then the cursor come where the field can be seen.
    Show();
    raise();
    activateWindow();
    SegnalaErrore(errore.what());
    if (legame_ != nullptr)
        legame_->Evidenzia(errore.Campo());
}

void TFormImposta::BtnDatiClick(QObject*)
{
    programma_->Vai(TProgramma::TFinestra::Imposta, TProgramma::TFinestra::Dati);
}

void TFormImposta::BtnAnteprimaClick(QObject*)
{
    programma_->Vai(TProgramma::TFinestra::Imposta, TProgramma::TFinestra::Anteprima);
}

} // namespace tarvelo

#include "form_imposta.h"

#include "app/corsa.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/legame_campi.h"
#include "app/lezione/lezione.h"
#include "app/programma.h"
#include "app/unita.h"
#include "core/lezione/caricamento.h"
#include "core/disegno/scena.h"

#include <QEvent>

namespace tarvelo {

TFormImposta::TFormImposta(QWidget* parent) : TForm(parent)
{
    setupUi(this);

    Collega(BtnAvvia, &QPushButton::clicked, &TFormImposta::BtnAvviaClick);
    Collega(BtnDati, &QPushButton::clicked, &TFormImposta::BtnDatiClick);
    Collega(BtnAnteprima, &QPushButton::clicked, &TFormImposta::BtnAnteprimaClick);

    SetMemoriaGeometria(QStringLiteral("imposta"));
    EseguiGestore([this] { FormCreate(this); });
}

TFormImposta::~TFormImposta() = default;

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
        retranslateUi(this);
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

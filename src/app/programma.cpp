#include "programma.h"

#include "app/cstm_stat_bar_dg_clock.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "app/lezione/lezione.h"
#include "core/lezione/caricamento.h"

namespace tarvelo {

TProgramma::TProgramma() : lezione_(std::make_unique<TLezione>())
{
    setObjectName(QStringLiteral("Programma"));
}

TProgramma::~TProgramma() = default;

void TProgramma::SetFinestre(TFormImposta& imposta, TFormAnteprima& anteprima, TFormDati& dati)
{
    setParent(&imposta);
    imposta_ = &imposta;
    anteprima_ = &anteprima;
    dati_ = &dati;
    imposta.SetProgramma(*this);
    anteprima.SetProgramma(*this);
    dati.SetProgramma(*this);
}

TFormImposta& TProgramma::Imposta() const
{
    return *imposta_;
}

TFormAnteprima& TProgramma::Anteprima() const
{
    return *anteprima_;
}

TFormDati& TProgramma::Dati() const
{
    return *dati_;
}

TForm& TProgramma::Finestra(TFinestra finestra) const
{
    switch (finestra) {
    case TFinestra::Imposta: return *imposta_;
    case TFinestra::Anteprima: return *anteprima_;
    case TFinestra::Dati: break;
    }
    return *dati_;
}

void TProgramma::Vai(TFinestra da, TFinestra a, bool accanto)
{
    TForm* terza = nullptr;
    for (TFinestra f : {TFinestra::Imposta, TFinestra::Anteprima, TFinestra::Dati})
        if (f != da && f != a)
            terza = &Finestra(f);
    if (accanto) {
        Finestra(a).Show();
        terza->Hide();
        return;
    }
    Finestra(da).Hide();
    terza->Hide();
    Finestra(a).Show();
}

void TProgramma::Porta(TFinestra finestra)
{
    TForm& f = Finestra(finestra);
    f.show();
    f.raise();
    f.activateWindow();
}

void TProgramma::AvviaOArresta()
{
    if (lezione_->Corsa().Attiva()) {
        // Arresta also comes from the graphical window's menu and key, while
        // the settings window has been hidden since Avvia: it comes back
        // first, so the program is never left running with nothing on screen.
        Porta(TFinestra::Imposta);
        anteprima_->Hide();
        lezione_->Arresta();
        return;
    }
    // A field that is not a number, or a value the run cannot take, leaves
    // Avvia with an error, and no window changes. Once the message is read,
    // the cursor waits in that field with its text selected.
    try {
        lezione_->Avvia();
    } catch (const EImpostazioneNonValida& e) {
        imposta_->SegnalaCampoNonValido(e);
        return;
    }
    imposta_->Hide();
    anteprima_->Show();
    dati_->Hide();
}

std::vector<TCstmStatBarDgClock*> TProgramma::Barre() const
{
    std::vector<TCstmStatBarDgClock*> barre;
    if (imposta_)
        barre.push_back(imposta_->CstmStatBarDgClock1);
    if (anteprima_)
        barre.push_back(anteprima_->CstmStatBarDgClock1);
    if (dati_)
        barre.push_back(dati_->CstmStatBarDgClock1);
    return barre;
}

} // namespace tarvelo

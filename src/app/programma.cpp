#include "programma.h"

#include "app/cstm_stat_bar_dg_clock.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"

namespace tarvelo {

TProgramma::TProgramma(TFormImposta& imposta, TFormAnteprima& anteprima, TFormDati& dati)
    : QObject(&imposta), imposta_(&imposta), anteprima_(&anteprima), dati_(&dati)
{
    setObjectName(QStringLiteral("Programma"));
    imposta.SetProgramma(*this);
    anteprima.SetProgramma(*this);
    dati.SetProgramma(*this);
}

TProgramma::~TProgramma() = default;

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

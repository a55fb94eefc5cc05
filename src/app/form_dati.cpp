#include "form_dati.h"

#include "app/cstm_stat_bar_dg_clock.h"
#include "app/form_anteprima.h"
#include "app/avvio.h"
#include "app/form_imposta.h"
#include "app/programma.h"
#include "app/unita.h"
#include "core/disegno/scena.h"

#include <QLabel>

namespace tarvelo {

TFormDati::TFormDati(QWidget* parent) : TForm(parent)
{
    // A dialog frame: a title and a close box, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setupUi(this);

    Collega(Button1, &QPushButton::clicked, &TFormDati::Button1Click);
    Collega(Button2, &QPushButton::clicked, &TFormDati::Button2Click);
    Collega(Button3, &QPushButton::clicked, &TFormDati::Button3Click);
    OnClose = [this](TComponent* sender, TCloseAction& action) { FormClose(sender, action); };

    SetMemoriaGeometria(QStringLiteral("dati"));
    // The first time, beside the graphical window rather than over it.
    PosizioneIniziale = [this](QSize cornice) {
        return programma_ != nullptr ? AccantoA(programma_->Anteprima(), cornice) : std::nullopt;
    };
    EseguiGestore([this] { FormCreate(this); });
}

TFormDati::~TFormDati() = default;

void TFormDati::FormCreate(QObject*)
{
    // The colours of body 1, body 2 and the centre of mass in the picture.
    Riempi(*Image1, ColoreOggetto1);
    Riempi(*Image2, ColoreOggetto2);
    Riempi(*Image3, ColoreCentroMassa);

    ImpostaTrePannelli(*CstmStatBarDgClock1, width());

    for (const TLetturaDati& lettura : LettureDati()) {
        if (auto* label = findChild<QLabel*>(QString::fromUtf8(lettura.Nome))) {
            label->setToolTip(SuggerimentoLettura(lettura));
            label->setAccessibleDescription(SuggerimentoLettura(lettura));
        }
    }
}

void TFormDati::Button1Click(QObject*)
{
    Hide();
    programma_->Imposta().Hide();
    programma_->Anteprima().Show();
}

void TFormDati::Button2Click(QObject*)
{
    Hide();
    programma_->Anteprima().Hide();
    programma_->Imposta().Show();
}

void TFormDati::Button3Click(QObject*)
{
    Hide();
    programma_->Imposta().Hide();
    programma_->Anteprima().Show();
}

void TFormDati::FormClose(TComponent*, TCloseAction&)
{
    if (!programma_->Anteprima().Visible() || !programma_->Imposta().Visible())
        programma_->Anteprima().Show();
}

} // namespace tarvelo

#include "form_dati.h"

#include "app/cstm_stat_bar_dg_clock.h"
#include "app/form_anteprima.h"
#include "app/form_imposta.h"

namespace tarvelo {

TFormDati* FormDati = nullptr;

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

    EseguiGestore([this] { FormCreate(this); });
}

TFormDati::~TFormDati()
{
    if (FormDati == this)
        FormDati = nullptr;
}

void TFormDati::FormCreate(QObject*)
{
    const struct {
        TImageWidget* image;
        TColor colore;
    } campioni[] = {
        {Image1, ColoreRGB(0, 128, 0)},
        {Image2, ColoreRGB(0, 0, 255)},
        {Image3, ColoreRGB(255, 0, 0)},
    };
    for (const auto& c : campioni) {
        c.image->Canvas().SetBrushColor(c.colore);
        c.image->Canvas().FillRect(0, 0, c.image->Width(), c.image->Height());
    }

    ImpostaTrePannelli(*CstmStatBarDgClock1, width());
}

void TFormDati::Button1Click(QObject*)
{
    Hide();
    FormImposta->Hide();
    FormAnteprima->Show();
}

void TFormDati::Button2Click(QObject*)
{
    Hide();
    FormAnteprima->Hide();
    FormImposta->Show();
}

void TFormDati::Button3Click(QObject*)
{
    Hide();
    FormImposta->Hide();
    FormAnteprima->Show();
}

void TFormDati::FormClose(TComponent*, TCloseAction&)
{
    if (!FormAnteprima->Visible() || !FormImposta->Visible())
        FormAnteprima->Show();
}

} // namespace tarvelo

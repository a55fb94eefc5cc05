#include "form_anteprima.h"

#include "app/cstm_stat_bar_dg_clock.h"
#include "app/form_dati.h"
#include "app/form_imposta.h"
#include "core/function_vett.h"
#include "core/vett_ani_ctrls.h"
#include "platform/timer.h"

namespace tarvelo {

TFormAnteprima* FormAnteprima = nullptr;
bool GuideVisibili = false;

namespace {
// The design settings of a body of this window; the start of a run replaces
// its mass, radius and state with the settings.
void ImpostaCorpo(TVettAniCtrls& corpo, const char* nome, TFormAnteprima* form)
{
    corpo.SetName(nome);
    corpo.SetRaggio(30);
    corpo.SetMassa(20);
    corpo.SetColore(0);
    corpo.SetAreaLeft(0);
    corpo.SetAreaTop(0);
    corpo.SetAreaRight(500);
    corpo.SetAreaBottom(400);
    corpo.Timer()->SetEnabled(false);
    corpo.Timer()->SetInterval(10);
    corpo.PrimaIncrementoAccelerazione =
        TNotifyEvent(form, &TFormAnteprima::VettAniCtrls1PrimaIncrementoAccelerazione);
    corpo.DopoIncrementoAccelerazione =
        TNotifyEvent(form, &TFormAnteprima::VettAniCtrls1DopoIncrementoAccelerazione);
}
} // namespace

TFormAnteprima::TFormAnteprima(QWidget* parent) : TForm(parent)
{
    VettAniCtrls1 = new TVettAniCtrls(this);
    VettAniCtrls2 = new TVettAniCtrls(this);
    ImpostaCorpo(*VettAniCtrls1, "VettAniCtrls1", this);
    ImpostaCorpo(*VettAniCtrls2, "VettAniCtrls2", this);
    VettAniCtrls1->SetControlledVettAni(VettAniCtrls2);
    VettAniCtrls2->SetControlledVettAni(VettAniCtrls1);

    FunctionVett1 = new TFunctionVett(this);
    FunctionVett1->SetName("FunctionVett1");

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    Timer1->SetInterval(100);
    Timer1->SetOnTimer(TNotifyEvent(this, &TFormAnteprima::Timer1Timer));

    setupUi(this);

    Collega(Button1, &QPushButton::clicked, &TFormAnteprima::Button1Click);
    Collega(Button2, &QPushButton::clicked, &TFormAnteprima::Button2Click);
    Collega(Button3, &QPushButton::clicked, &TFormAnteprima::Button3Click);
    Collega(Button4, &QPushButton::clicked, &TFormAnteprima::Button4Click);
    OnClose = [this](TComponent* sender, TCloseAction& action) { FormClose(sender, action); };

    EseguiGestore([this] { FormCreate(this); });
}

TFormAnteprima::~TFormAnteprima()
{
    // The bodies and the display timer go now, while the window is whole.
    DestroyComponents();
    if (FormAnteprima == this)
        FormAnteprima = nullptr;
}

void TFormAnteprima::Avvia()
{
}

void TFormAnteprima::FormCreate(QObject*)
{
    ImpostaTrePannelli(*CstmStatBarDgClock1, width());
}

void TFormAnteprima::Timer1Timer(TComponent*)
{
}

void TFormAnteprima::Button1Click(QObject*)
{
    Hide();
    FormImposta->Hide();
    FormDati->Show();
}

void TFormAnteprima::Button2Click(QObject*)
{
    Hide();
    FormDati->Hide();
    FormImposta->Show();
}

void TFormAnteprima::Button3Click(QObject*)
{
    FormDati->Show();
    FormImposta->Hide();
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
    if (!FormDati->Visible() || !FormImposta->Visible())
        FormImposta->Show();
}

void TFormAnteprima::VettAniCtrls1PrimaIncrementoAccelerazione(TComponent*)
{
}

void TFormAnteprima::VettAniCtrls1DopoIncrementoAccelerazione(TComponent*)
{
}

} // namespace tarvelo

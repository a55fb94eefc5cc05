#include "form_imposta.h"

#include "app/corsa.h"
#include "app/cstm_stat_bar_dg_clock.h"
#include "app/form_anteprima.h"
#include "app/form_dati.h"
#include "app/programma.h"
#include "app/unita.h"
#include "core/lezione/campi.h"
#include "core/lezione/caricamento.h"
#include "core/disegno/scena.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

namespace tarvelo {

TFormImposta::TFormImposta(QWidget* parent) : TForm(parent)
{
    setupUi(this);

    Collega(BtnAvvia, &QPushButton::clicked, &TFormImposta::BtnAvviaClick);
    Collega(BtnDati, &QPushButton::clicked, &TFormImposta::BtnDatiClick);
    Collega(BtnAnteprima, &QPushButton::clicked, &TFormImposta::BtnAnteprimaClick);
    // A box set from code raises its handler too, as a click would.
    Collega(CheckMolla1, &QCheckBox::toggled, &TFormImposta::CheckMolla1Click);
    Collega(CheckMolla2, &QCheckBox::toggled, &TFormImposta::CheckMolla1Click);
    Collega(EditConstMolla1, &QLineEdit::textChanged, &TFormImposta::EditConstMolla1Change);
    Collega(EditLungMolla1, &QLineEdit::textChanged, &TFormImposta::EditConstMolla1Change);
    Collega(EditConstMolla2, &QLineEdit::textChanged, &TFormImposta::EditConstMolla2Change);
    Collega(EditLungMolla2, &QLineEdit::textChanged, &TFormImposta::EditConstMolla2Change);

    SetMemoriaGeometria(QStringLiteral("imposta"));
    EseguiGestore([this] { FormCreate(this); });
}

TFormImposta::~TFormImposta() = default;

void TFormImposta::SetProgramma(TProgramma& programma)
{
    programma_ = &programma;
    TCorsa& corsa = programma.Anteprima().Corsa();
    connect(&corsa, &TCorsa::StatoCambiato, this, &TFormImposta::MostraCorsa);
    connect(&corsa, &TCorsa::Osservata, this,
            [this](const TOsservazione& o) { MostraTempoEEnergia(*CstmStatBarDgClock1, o); });
}

void TFormImposta::FormCreate(QObject*)
{
    // The colours in which the picture draws body 1 and body 2.
    Riempi(*Image1, ColoreOggetto1);
    Riempi(*Image2, ColoreOggetto2);

    // The bar lies in the scrolled content, whose width is the window's client width.
    ImpostaTrePannelli(*CstmStatBarDgClock1, Contenuto->width());

    DescriviCampi();
}

void TFormImposta::MostraCorsa()
{
    if (programma_ != nullptr)
        BtnAvvia->setText(programma_->Anteprima().Corsa().Attiva() ? tr("Arresta") : tr("Avvia"));
}

void TFormImposta::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        DescriviCampi();
        MostraCorsa();
    }
    TForm::changeEvent(event);
}

void TFormImposta::DescriviCampi()
{
    // Each field says what it is and its unit, to the eye and to assistive
    // technology alike.
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        const QString nome = QString::fromUtf8(d.Nome.data(), static_cast<qsizetype>(d.Nome.size()));
        if (auto* campo = findChild<QWidget*>(nome)) {
            campo->setToolTip(SuggerimentoCampo(d.Campo));
            campo->setAccessibleDescription(SuggerimentoCampo(d.Campo));
        }
    }
}

void TFormImposta::BtnAvviaClick(QObject*)
{
    TFormAnteprima& anteprima = programma_->Anteprima();
    if (anteprima.Corsa().Attiva()) {
        // Arresta also comes from the graphical window's menu and key, while
        // this window has been hidden since Avvia: it comes back before the
        // graphical window goes, so the program is never left running with
        // nothing on screen. The data window stays as it is.
        Show();
        raise();
        activateWindow();
        anteprima.Hide();
        anteprima.Corsa().Arresta();
        return;
    }

    // A field that is not a number, or a value the run cannot take, leaves
    // Avvia with an error, and none of the steps below runs. Once the message
    // is read, the cursor waits in that field with its text selected.
    try {
        anteprima.Avvia();
    } catch (const EImpostazioneNonValida& e) {
        SegnalaCampoNonValido(e);
        return;
    }
    Hide();
    anteprima.Show();
    programma_->Dati().Hide();
}

void TFormImposta::SegnalaCampoNonValido(const EImpostazioneNonValida& errore)
{
    // Avvia may come from the graphical window while this one is hidden: the
    // message and then the cursor come where the field can be seen.
    Show();
    raise();
    activateWindow();
    SegnalaErrore(errore.what());
    const TDescrizioneCampo& campo = Descrizione(errore.Campo());
    auto* edit = findChild<QLineEdit*>(QString::fromUtf8(campo.Nome.data(), static_cast<qsizetype>(campo.Nome.size())));
    if (edit != nullptr) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void TFormImposta::BtnDatiClick(QObject*)
{
    Hide();
    programma_->Anteprima().Hide();
    programma_->Dati().Show();
}

void TFormImposta::BtnAnteprimaClick(QObject*)
{
    Hide();
    programma_->Dati().Hide();
    programma_->Anteprima().Show();
}

void TFormImposta::CheckMolla1Click(QObject* Sender)
{
    const auto* box = qobject_cast<const QCheckBox*>(Sender);
    if (box == nullptr)
        return;
    const bool ticked = box->isChecked();
    CheckMolla1->setChecked(ticked);
    CheckMolla2->setChecked(ticked);
    EditConstMolla1->setEnabled(ticked);
    EditConstMolla2->setEnabled(ticked);
    EditLungMolla1->setEnabled(ticked);
    EditLungMolla2->setEnabled(ticked);
}

void TFormImposta::EditConstMolla1Change(QObject*)
{
    EditConstMolla2->setText(EditConstMolla1->text());
    EditLungMolla2->setText(EditLungMolla1->text());
}

void TFormImposta::EditConstMolla2Change(QObject*)
{
    EditConstMolla1->setText(EditConstMolla2->text());
    EditLungMolla1->setText(EditLungMolla2->text());
}

} // namespace tarvelo

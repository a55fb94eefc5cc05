#pragma once

#include "platform/gui/form.h"
#include "ui_form_imposta.h"

namespace tarvelo {

class EImpostazioneNonValida;
class TLegameCampi;
class TProgramma;

// The settings window, the main window: the fields of both bodies and of their
// interaction, and the buttons that start and stop a run and show the views.
class TFormImposta : public TForm, public Ui::TFormImposta {
    Q_OBJECT
public:
    explicit TFormImposta(QWidget* parent = nullptr);
    ~TFormImposta() override;

    // The lesson and the other two windows; given once, right after all
    // three are made. The fields are bound to the lesson from then on.
    void SetProgramma(TProgramma& programma);

    void FormCreate(QObject* Sender);
    // Starts a run, or stops the one that is on; the button's caption only
    // shows which. Arresta, from whichever window, shows this one and leaves
    // the data window as it is.
    void BtnAvviaClick(QObject* Sender);
    void BtnDatiClick(QObject* Sender);
    void BtnAnteprimaClick(QObject* Sender);

    // Shows this window if hidden, tells why a field cannot be taken, then
    // leaves the cursor in that field with its text selected.
    void SegnalaCampoNonValido(const EImpostazioneNonValida& errore);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Avvia's caption from the run's state.
    void MostraCorsa();

    TProgramma* programma_ = nullptr;
    TLegameCampi* legame_ = nullptr; // a child of the window
};

} // namespace tarvelo

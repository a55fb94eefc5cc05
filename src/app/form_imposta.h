#pragma once

#include "platform/gui/form.h"
#include "ui_form_imposta.h"

namespace tarvelo {

class EImpostazioneNonValida;
class TProgramma;

// The settings window, the main window: the fields of both bodies and of their
// interaction, and the buttons that start and stop a run and show the views.
class TFormImposta : public TForm, public Ui::TFormImposta {
    Q_OBJECT
public:
    explicit TFormImposta(QWidget* parent = nullptr);
    ~TFormImposta() override;

    // How this window reaches the other two and the run; given once, right
    // after all three are made.
    void SetProgramma(TProgramma& programma);

    void FormCreate(QObject* Sender);
    // Starts a run, or stops the one that is on; the button's caption only
    // shows which. Arresta, from whichever window, shows this one and leaves
    // the data window as it is.
    void BtnAvviaClick(QObject* Sender);
    void BtnDatiClick(QObject* Sender);
    void BtnAnteprimaClick(QObject* Sender);
    // Shared by both spring boxes: keeps them equal and the spring fields
    // enabled exactly when they are ticked.
    void CheckMolla1Click(QObject* Sender);
    // The spring fields of each column copy themselves into the other column.
    void EditConstMolla1Change(QObject* Sender);
    void EditConstMolla2Change(QObject* Sender);

    // Shows this window if hidden, tells why a field cannot be taken, then
    // leaves the cursor in that field with its text selected.
    void SegnalaCampoNonValido(const EImpostazioneNonValida& errore);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Each field's tooltip and accessible description: what it is and its unit.
    void DescriviCampi();
    // Avvia's caption from the run's state.
    void MostraCorsa();

    TProgramma* programma_ = nullptr;
};

} // namespace tarvelo

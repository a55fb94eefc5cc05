#pragma once

#include "app/cstm_stat_bar_dg_clock.h"
#include "platform/gui/form.h"
#include "platform/gui/image_widget.h"

// The components' own classes: whoever reaches a component by name uses it.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

class QMenuBar;

namespace Ui {
class TFormImposta;
}

namespace tarvelo {

class EImpostazioneNonValida;
class TLegameCampi;
class TProgramma;

// The settings window, the main window: the fields of both bodies and of their
// interaction, and the buttons that start and stop a run and show the views.
class TFormImposta : public TForm {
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

    // The menu bar, above the scrolled content.
    void SetBarraMenu(QMenuBar* barra);
    // A bar above the fields' scrolled view (the lesson's description), which
    // the window takes as its own child; the view gives up the height.
    void SetBarraSopraCampi(QWidget* barra);

    // The components that form_imposta.ui lays out, by their names there:
    // children of the window, set from its construction on.
    QScrollArea* ScrollBox = nullptr;
    QWidget* Contenuto = nullptr;
    QFrame* Dati1 = nullptr;
    TImageWidget* Image1 = nullptr;
    QLabel* LabelOggetto1 = nullptr;
    QLabel* LabelMassa1 = nullptr;
    QLineEdit* EditMassa1 = nullptr;
    QLabel* LabelRaggio1 = nullptr;
    QLineEdit* EditRaggio1 = nullptr;
    QLabel* LabelAttVisc1 = nullptr;
    QLineEdit* EditAttVisc1 = nullptr;
    QLabel* LabelCoeffElast1 = nullptr;
    QLineEdit* EditCoeffElast1 = nullptr;
    QGroupBox* GroupPosizione1 = nullptr;
    QLabel* LabelIntPos1 = nullptr;
    QLineEdit* EditIntPos1 = nullptr;
    QLabel* LabelAngPos1 = nullptr;
    QLineEdit* EditAngPos1 = nullptr;
    QGroupBox* GroupVelocita1 = nullptr;
    QLabel* LabelIntVel1 = nullptr;
    QLineEdit* EditIntVel1 = nullptr;
    QLabel* LabelAngVel1 = nullptr;
    QLineEdit* EditAngVel1 = nullptr;
    QGroupBox* GroupAccelerazione1 = nullptr;
    QLabel* LabelIntAcc1 = nullptr;
    QLineEdit* EditIntAcc1 = nullptr;
    QLabel* LabelAngAcc1 = nullptr;
    QLineEdit* EditAngAcc1 = nullptr;
    QGroupBox* GroupInterazione1 = nullptr;
    QLabel* LabelAccVerso2 = nullptr;
    QLineEdit* EditAccVerso2 = nullptr;
    QCheckBox* CheckMolla1 = nullptr;
    QLabel* LabelConstMolla1 = nullptr;
    QLineEdit* EditConstMolla1 = nullptr;
    QLabel* LabelLungMolla1 = nullptr;
    QLineEdit* EditLungMolla1 = nullptr;
    QFrame* Dati2 = nullptr;
    TImageWidget* Image2 = nullptr;
    QLabel* LabelOggetto2 = nullptr;
    QLabel* LabelMassa2 = nullptr;
    QLineEdit* EditMassa2 = nullptr;
    QLabel* LabelRaggio2 = nullptr;
    QLineEdit* EditRaggio2 = nullptr;
    QLabel* LabelAttVisc2 = nullptr;
    QLineEdit* EditAttVisc2 = nullptr;
    QLabel* LabelCoeffElast2 = nullptr;
    QLineEdit* EditCoeffElast2 = nullptr;
    QGroupBox* GroupPosizione2 = nullptr;
    QLabel* LabelIntPos2 = nullptr;
    QLineEdit* EditIntPos2 = nullptr;
    QLabel* LabelAngPos2 = nullptr;
    QLineEdit* EditAngPos2 = nullptr;
    QGroupBox* GroupVelocita2 = nullptr;
    QLabel* LabelIntVel2 = nullptr;
    QLineEdit* EditIntVel2 = nullptr;
    QLabel* LabelAngVel2 = nullptr;
    QLineEdit* EditAngVel2 = nullptr;
    QGroupBox* GroupAccelerazione2 = nullptr;
    QLabel* LabelIntAcc2 = nullptr;
    QLineEdit* EditIntAcc2 = nullptr;
    QLabel* LabelAngAcc2 = nullptr;
    QLineEdit* EditAngAcc2 = nullptr;
    QGroupBox* GroupInterazione2 = nullptr;
    QLabel* LabelAccVerso1 = nullptr;
    QLineEdit* EditAccVerso1 = nullptr;
    QCheckBox* CheckMolla2 = nullptr;
    QLabel* LabelConstMolla2 = nullptr;
    QLineEdit* EditConstMolla2 = nullptr;
    QLabel* LabelLungMolla2 = nullptr;
    QLineEdit* EditLungMolla2 = nullptr;
    // The lesson's walls, below the two bodies.
    QFrame* DatiPareti = nullptr;
    QLabel* LabelCoeffElastPareti = nullptr;
    QLineEdit* EditCoeffElastPareti = nullptr;
    QPushButton* BtnAvvia = nullptr;
    QPushButton* BtnDati = nullptr;
    QPushButton* BtnAnteprima = nullptr;
    TCstmStatBarDgClock* CstmStatBarDgClock1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The public pointers to the components, from the generated form.
    void Componenti();
    // Avvia's caption from the run's state.
    void MostraCorsa();

    std::unique_ptr<Ui::TFormImposta> ui_;
    TProgramma* programma_ = nullptr;
    TLegameCampi* legame_ = nullptr; // a child of the window
};

} // namespace tarvelo

#pragma once

#include "app/cstm_stat_bar_dg_clock.h"
#include "platform/gui/form.h"
#include "platform/gui/image_widget.h"

// The components' own classes: whoever reaches a component by name uses it.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace Ui {
class TFormDati;
}

namespace tarvelo {

class TProgramma;
struct TOsservazione;

// The data window: each body's state and the centre of mass, as the graphical
// window's ticks write them into its value labels.
class TFormDati : public TForm {
    Q_OBJECT
public:
    explicit TFormDati(QWidget* parent = nullptr);
    ~TFormDati() override;

    // The lesson and the other two windows; given once, right after all
    // three are made.
    void SetProgramma(TProgramma& programma);

    void FormCreate(QObject* Sender);
    // What the run shows at every display tick: each body's state and
    // settings, the acceleration with the interaction, the centre of mass,
    // and the status bar.
    void MostraOsservazione(const TOsservazione& osservazione);
    // "Chiudi" and "Evoluzione grafica": to the graphical window.
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void FormClose(TComponent* Sender, TCloseAction& Action);

    // The components that form_dati.ui lays out, by their names there:
    // children of the window, set from its construction on.
    QFrame* Dati1 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* PosX1 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* PosY1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* IntVelocita1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* AngVelocita1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* IntAcc1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* angAcc1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Massa1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Raggio1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* CoeffAttritoViscoso1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* CoeffElastico1 = nullptr;
    TImageWidget* Image1 = nullptr;
    QFrame* Dati2 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* PosX2 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* PosY2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* IntVelocita2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* AngVelocita2 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* IntAcc2 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* AngAcc2 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Massa2 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Raggio2 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* CoeffAttritoViscoso2 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* CoeffElastico2 = nullptr;
    TImageWidget* Image2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* CmPosX = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* CmPosY = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* IntVelCm = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* AngVelCm = nullptr;
    TImageWidget* Image3 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    TCstmStatBarDgClock* CstmStatBarDgClock1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The public pointers to the components, from the generated form.
    void Componenti();
    // Each value's tooltip and accessible description: what it is and its unit.
    void DescriviLetture();

    std::unique_ptr<Ui::TFormDati> ui_;
    TProgramma* programma_ = nullptr;
};

} // namespace tarvelo

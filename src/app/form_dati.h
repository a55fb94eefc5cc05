#pragma once

#include "platform/gui/form.h"
#include "ui_form_dati.h"

namespace tarvelo {

class TProgramma;
struct TOsservazione;

// The data window: each body's state and the centre of mass, as the graphical
// window's ticks write them into its value labels.
class TFormDati : public TForm, public Ui::TFormDati {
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

protected:
    void changeEvent(QEvent* event) override;

private:
    // Each value's tooltip and accessible description: what it is and its unit.
    void DescriviLetture();

    TProgramma* programma_ = nullptr;
};

} // namespace tarvelo

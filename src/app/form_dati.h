#pragma once

#include "platform/gui/form.h"
#include "ui_form_dati.h"

namespace tarvelo {

class TProgramma;

// The data window: each body's state and the centre of mass, as the graphical
// window's ticks write them into its value labels.
class TFormDati : public TForm, public Ui::TFormDati {
    Q_OBJECT
public:
    explicit TFormDati(QWidget* parent = nullptr);
    ~TFormDati() override;

    // How this window reaches the other two; given once, right after all
    // three are made.
    void SetProgramma(TProgramma& programma) { programma_ = &programma; }

    void FormCreate(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void FormClose(TComponent* Sender, TCloseAction& Action);

private:
    TProgramma* programma_ = nullptr;
};

} // namespace tarvelo

#pragma once

#include "platform/gui/form.h"
#include "ui_form_dati.h"

namespace tarvelo {

// The data window: each body's state and the centre of mass, as the graphical
// window's ticks write them into its value labels.
class TFormDati : public TForm, public Ui::TFormDati {
    Q_OBJECT
public:
    explicit TFormDati(QWidget* parent = nullptr);
    ~TFormDati() override;

    void FormCreate(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void FormClose(TComponent* Sender, TCloseAction& Action);
};

extern TFormDati* FormDati;

} // namespace tarvelo

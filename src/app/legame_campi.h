#pragma once

#include "core/lezione/campi.h"

#include <QObject>

#include <array>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace tarvelo {

class TLezione;

// The settings window's fields bound to the lesson through the fields'
// table: what is typed goes into the lesson as typed, what the lesson holds
// shows in the fields. A typed edit becomes a step of the set-up once it is
// committed (Return, or the cursor leaving the field), a click on the
// spring's box at once. While the focused field holds typing of its own not
// yet committed, Ctrl+Z and Ctrl+Shift+Z are the field's, letter by letter;
// otherwise they are the lesson's. The spring's fields are enabled exactly
// while its box is ticked. Nothing else touches these fields.
class TLegameCampi : public QObject {
    Q_OBJECT
public:
    // The window's fields must be built; the lesson must outlive the binder.
    TLegameCampi(QWidget& finestra, TLezione& lezione);
    ~TLegameCampi() override;

    // Each field's tooltip and accessible description: what it is and its
    // unit, in the language in force.
    void Descrivi();
    // Leaves the cursor in campo, its text selected.
    void Evidenzia(TCampo campo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fields from the lesson.
    void Mostra();

    TLezione& lezione_;
    std::array<QLineEdit*, NumeroCampi> campi_{};
    std::array<QCheckBox*, NumeroCampi> caselle_{};
    bool scrivendo_ = false;
};

} // namespace tarvelo

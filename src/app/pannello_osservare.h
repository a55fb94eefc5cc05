#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace tarvelo {

// "Che cosa osservare": the lesson's own words beside the picture, its title
// and description, as the scenario file or the example gives them. The
// teacher closes it; the next lesson opened shows it again.
class TPannelloOsservare : public QFrame {
    Q_OBJECT
public:
    explicit TPannelloOsservare(QWidget* parent = nullptr);

    // Shows the lesson's texts; a lesson without a description hides it.
    void Mostra(const QString& titolo, const QString& descrizione);
    // The texts changed in the lesson that is open: shown if the panel is,
    // kept for later if it was closed.
    void Aggiorna(const QString& titolo, const QString& descrizione);
    // Closes it, as its button does.
    void Chiudi();
    // The texts grow with the window, factor 1 at its first size.
    void SetScala(double scala);

    QLabel* Titolo() const { return titolo_; }
    QLabel* Testo() const { return testo_; }
    QToolButton* BottoneChiudi() const { return chiudi_; }

signals:
    // Shown or closed: the window gives it its room, or takes it back.
    void VisibilitaCambiata();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The panel's own captions in the language in force.
    void Traduci();
    void ImpostaTesti(const QString& titolo, const QString& descrizione);
    void Tabulazione();

    QLabel* intestazione_ = nullptr;
    QLabel* titolo_ = nullptr;
    QLabel* testo_ = nullptr;
    QToolButton* chiudi_ = nullptr;
    double scala_ = 1.0;
};

} // namespace tarvelo

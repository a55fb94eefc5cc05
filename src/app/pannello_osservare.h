#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace tarvelo {

// "Che cosa osservare": the lesson's own words, its title and description, as
// the scenario file or the example gives them: beside the picture, large
// enough for the class, and as a bar above the settings' fields, where the
// teacher is while the lesson is prepared. Each is closed on its own; the
// next lesson opened shows it again.
class TPannelloOsservare : public QFrame {
    Q_OBJECT
public:
    enum class TForma {
        Accanto, // beside the picture, its texts larger than the window's
        Barra,   // a bar of a few lines in the window's own font, scrolling beyond
    };

    explicit TPannelloOsservare(QWidget* parent = nullptr, TForma forma = TForma::Accanto);

    // Shows the lesson's texts; a lesson without a description hides it.
    void Mostra(const QString& titolo, const QString& descrizione);
    // The texts changed in the lesson that is open: shown if the panel is,
    // kept for later if it was closed.
    void Aggiorna(const QString& titolo, const QString& descrizione);
    // Closes it, as its button does.
    void Chiudi();
    // The texts grow with the window, factor 1 at its first size (beside
    // the picture; a bar keeps the window's font).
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
    TForma forma_;
    double scala_ = 1.0;
};

} // namespace tarvelo

#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace tarvelo {

class TCstmStatBarDgClock;
class TFormAnteprima;
class TFormDati;
class TForm;
class TFormImposta;
class TLezione;

// The program: the lesson, made first, and its three windows, as each of
// them reaches the others. The windows belong to the application; this
// object belongs to the settings window, the main one, which goes last, so
// the lesson outlives every window that shows it.
class TProgramma : public QObject {
    Q_OBJECT
public:
    // The lesson, before any window.
    TProgramma();
    ~TProgramma() override;

    // The three windows, made; hands itself to each of them, and goes with
    // the settings window.
    void SetFinestre(TFormImposta& imposta, TFormAnteprima& anteprima, TFormDati& dati);

    TLezione& Lezione() const { return *lezione_; }
    TFormImposta& Imposta() const;
    TFormAnteprima& Anteprima() const;
    TFormDati& Dati() const;

    enum class TFinestra { Imposta, Anteprima, Dati };
    // From one window to another, as every button goes: the window left
    // hides first, then the third one, then the one asked for shows. Accanto,
    // the one left stays: the one asked for shows, then the third hides.
    void Vai(TFinestra da, TFinestra a, bool accanto = false);
    // A window brought forward, the others left as they are (the menus).
    void Porta(TFinestra finestra);

    // Avvia, from a button, a key or a menu: a run from the lesson's
    // settings, shown in the graphical window alone; a field the run cannot
    // take is told in the settings window instead. While a run is on, it
    // stops: the settings window comes back before the graphical window
    // goes, and the data window stays as it is.
    void AvviaOArresta();

    // The status bars of the windows that are still there: settings,
    // graphical, data.
    std::vector<TCstmStatBarDgClock*> Barre() const;

    TForm& Finestra(TFinestra finestra) const;

private:

    std::unique_ptr<TLezione> lezione_;
    QPointer<TFormImposta> imposta_;
    QPointer<TFormAnteprima> anteprima_;
    QPointer<TFormDati> dati_;
};

} // namespace tarvelo

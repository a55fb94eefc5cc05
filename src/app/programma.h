#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace tarvelo {

class TCstmStatBarDgClock;
class TFormAnteprima;
class TFormDati;
class TFormImposta;

// The program's three windows, as each of them reaches the others. The
// windows belong to the application; this object belongs to the settings
// window, the main one, which goes last, so it lives as long as any window
// may ask for it.
class TProgramma : public QObject {
    Q_OBJECT
public:
    // Hands itself to the three windows.
    TProgramma(TFormImposta& imposta, TFormAnteprima& anteprima, TFormDati& dati);
    ~TProgramma() override;

    TFormImposta& Imposta() const;
    TFormAnteprima& Anteprima() const;
    TFormDati& Dati() const;

    // The status bars of the windows that are still there: settings,
    // graphical, data.
    std::vector<TCstmStatBarDgClock*> Barre() const;

private:
    QPointer<TFormImposta> imposta_;
    QPointer<TFormAnteprima> anteprima_;
    QPointer<TFormDati> dati_;
};

} // namespace tarvelo

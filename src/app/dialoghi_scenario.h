#pragma once

#include <QString>

class QWidget;

namespace tarvelo {

// What the user chose when changes were about to be lost.
enum class TSceltaSalvataggio { Salva, NonSalvare, Annulla };

// The questions that the "File" menu asks, each over finestra. The file
// dialogs start in cartella, or at proposto; "" cancels.
QString ChiediScenarioDaAprire(QWidget& finestra, const QString& cartella);
QString ChiediScenarioDaSalvare(QWidget& finestra, const QString& proposto);
// Whether to save the changes to nome first; titolo is the message box's caption.
TSceltaSalvataggio ChiediSeSalvareScenario(QWidget& finestra, const QString& titolo, const QString& nome);
// The lesson's title and description, shown to be changed in place; false cancels.
bool ChiediTitoloEDescrizioneScenario(QWidget& finestra, QString& titolo, QString& descrizione);

} // namespace tarvelo

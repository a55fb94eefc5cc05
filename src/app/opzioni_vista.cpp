/*
 * Loads the remembered view switches from QSettings when the object is built. After that, changes
 * go through SetOpzioni, which stores the entries that differ and then emits Cambiate with the
 * earlier value. Guide, Scie and CentroMassa have no key here, so they start from their defaults.
 */
#include "opzioni_vista.h"

#include <QSettings>

#include <utility>

namespace tarvelo {

namespace {
const QString ChiaveValori = QStringLiteral("vista/valori");
const QString ChiavePannelloValori = QStringLiteral("vista/pannello_valori");
const QString ChiaveQualiGuide = QStringLiteral("vista/guide");
const QString ChiaveDiagramma = QStringLiteral("vista/diagramma_quantita");
const QString ChiaveBarre = QStringLiteral("vista/barre_energia");
} // namespace

TSceltaVista::TSceltaVista(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SceltaVista"));
    opzioni_.Valori = QSettings().value(ChiaveValori, false).toBool();
    opzioni_.Pannello = QSettings().value(ChiavePannelloValori, false).toBool();
    opzioni_.Diagramma = QSettings().value(ChiaveDiagramma, false).toBool();
    opzioni_.Barre = QSettings().value(ChiaveBarre, false).toBool();
    // A setting that no longer reads leaves them all drawn.
    const QVariant quali = QSettings().value(ChiaveQualiGuide);
    if (quali.isValid())
        opzioni_.Quali = SceltaGuideDaTesto(quali.toString().toStdString()).value_or(TSceltaGuide{});
}

void TSceltaVista::SetOpzioni(TOpzioniVista opzioni)
{
    // Only the step from off to on forces the guides. With Valori already true, a request with
    // Guide false passes as it is, so the guides can be hidden while Valori stays set.
    if (opzioni.Valori && !opzioni_.Valori)
        opzioni.Guide = true;
    if (opzioni == opzioni_)
        return;
    // The new value is in place before the signal goes out: a slot that calls Opzioni() reads the
    // new state and gets the old one as its argument.
    const TOpzioniVista prima = std::exchange(opzioni_, opzioni);
    if (opzioni_.Valori != prima.Valori)
        QSettings().setValue(ChiaveValori, opzioni_.Valori);
    if (opzioni_.Pannello != prima.Pannello)
        QSettings().setValue(ChiavePannelloValori, opzioni_.Pannello);
    if (opzioni_.Diagramma != prima.Diagramma)
        QSettings().setValue(ChiaveDiagramma, opzioni_.Diagramma);
    if (opzioni_.Barre != prima.Barre)
        QSettings().setValue(ChiaveBarre, opzioni_.Barre);
    if (opzioni_.Quali != prima.Quali)
        QSettings().setValue(ChiaveQualiGuide, QString::fromStdString(TestoSceltaGuide(opzioni_.Quali)));
    emit Cambiate(prima);
}

} // namespace tarvelo

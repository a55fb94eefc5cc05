/*
 * Asks the user the questions that come with opening, saving and leaving a scenario, and returns
 * the answers; no scenario is read or written here. Each call blocks until its dialog is closed. A
 * cancel comes back as an empty string, false or Annulla, which the caller must check before going
 * on. Texts are translated at each call, so a dialog appears in the language in force when it
 * opens.
 */
#include "dialoghi_scenario.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvelo {

// The texts are the "File" menu's, in its translation context.

namespace {

QString FiltroScenari()
{
    // The double semicolon separates the two filters, and QFileDialog takes the patterns from the
    // parentheses. A translation must keep both.
    return QCoreApplication::translate("tarvelo::TFileScenario", "Scenari di Tarvelo (*.tarvelo);;Tutti i file (*)");
}

} // namespace

QString ChiediScenarioDaAprire(QWidget& finestra, const QString& cartella)
{
    return QFileDialog::getOpenFileName(&finestra, QCoreApplication::translate("tarvelo::TFileScenario", "Apri scenario"),
                                        cartella, FiltroScenari());
}

QString ChiediScenarioDaSalvare(QWidget& finestra, const QString& proposto)
{
    // Built by hand because the static getSaveFileName takes no default suffix. With it, a name
    // typed as "prova" becomes "prova.tarvelo", while a name that already has an extension keeps
    // it.
    QFileDialog dialogo(&finestra, QCoreApplication::translate("tarvelo::TFileScenario", "Salva scenario"), proposto,
                        FiltroScenari());
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("tarvelo"));
    dialogo.selectFile(proposto);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string if the list is empty, which reads as a cancel.
    return dialogo.selectedFiles().value(0);
}

bool ChiediTitoloEDescrizioneScenario(QWidget& finestra, QString& titolo, QString& descrizione)
{
    QDialog dialogo(&finestra);
    dialogo.setWindowTitle(QCoreApplication::translate("tarvelo::TFileScenario", "Titolo e descrizione dello scenario"));
    auto* campi = new QFormLayout;
    auto* riga = new QLineEdit(titolo);
    riga->setAccessibleName(QCoreApplication::translate("tarvelo::TFileScenario", "Titolo"));
    auto* testo = new QPlainTextEdit(descrizione);
    testo->setAccessibleName(QCoreApplication::translate("tarvelo::TFileScenario", "Che cosa osservare"));
    // Tab goes on to the next control instead of entering a tab character, so the keyboard can
    // leave the field.
    testo->setTabChangesFocus(true);
    campi->addRow(QCoreApplication::translate("tarvelo::TFileScenario", "&Titolo:"), riga);
    campi->addRow(QCoreApplication::translate("tarvelo::TFileScenario", "&Che cosa osservare:"), testo);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The label comes from this program's own translations, not from those of Qt.
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("tarvelo::TFileScenario", "Annulla"));
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    // Giving the layout to the dialog makes the dialog the parent of the fields and buttons, which
    // are then destroyed with it on return.
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addLayout(campi);
    layout->addWidget(pulsanti);
    dialogo.resize(480, 260);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Both strings are written only after OK, so a cancel leaves the caller's values untouched.
    titolo = riga->text();
    descrizione = testo->toPlainText();
    return true;
}

TSceltaSalvataggio ChiediSeSalvareScenario(QWidget& finestra, const QString& titolo, const QString& nome)
{
    QMessageBox box(QMessageBox::Warning, titolo, QString(), QMessageBox::NoButton, &finestra);
    // Set before the text, which contains a name from outside: in plain text, characters such as <
    // and & appear as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(QCoreApplication::translate("tarvelo::TFileScenario", "Salvare le modifiche a \"%1\" prima di continuare?")
                    .arg(nome));
    box.setInformativeText(
        QCoreApplication::translate("tarvelo::TFileScenario", "Se non le salvi, le modifiche andranno perse."));
    QPushButton* salva = box.addButton(QCoreApplication::translate("tarvelo::TFileScenario", "&Salva"), QMessageBox::AcceptRole);
    QPushButton* scarta =
        box.addButton(QCoreApplication::translate("tarvelo::TFileScenario", "&Non salvare"), QMessageBox::DestructiveRole);
    QPushButton* annulla =
        box.addButton(QCoreApplication::translate("tarvelo::TFileScenario", "&Annulla"), QMessageBox::RejectRole);
    // Enter saves, while Esc or closing the box counts as Annulla, so neither discards the
    // changes.
    box.setDefaultButton(salva);
    box.setEscapeButton(annulla);
    box.exec();
    // The answer is read from the clicked button, because with buttons added by hand the value of
    // exec is not a standard button code.
    if (box.clickedButton() == salva)
        return TSceltaSalvataggio::Salva;
    if (box.clickedButton() == scarta)
        return TSceltaSalvataggio::NonSalvare;
    // Whatever is not one of the two explicit choices cancels, so changes are dropped only when
    // the user asks for it.
    return TSceltaSalvataggio::Annulla;
}

} // namespace tarvelo

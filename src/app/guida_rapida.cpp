/*
 * Builds the quick guide and the "about" box as windows that follow a change of language while
 * they exist. TestoGuidaRapida puts the guide's HTML together anew at each call, from translated
 * pieces and a table filled from the descriptions of the settings fields. Both factories set up
 * the widgets first and then call Traduci, which writes the translated words into them;
 * changeEvent calls it again when the language changes. The guide keeps no pointers to its widgets
 * but looks them up, so the object name given in the factory and the one searched for must agree.
 */
#include "guida_rapida.h"

#include "app/unita.h"
#include "core/lezione/campi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarvelo {

namespace {
QString Qs(std::string_view testo)
{
    // The length is passed because a string_view need not end in a zero byte. Escaping keeps a
    // label with "<" or "&" from being read as markup: "a < b" goes into the table as "a &lt; b".
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())).toHtmlEscaped();
}

// The guide's window, written again in the language chosen while it is open.
class TGuidaRapida : public QDialog {
public:
    // Can be called any number of times: it replaces the words and leaves the widgets as they are.
    // A child that is not found is skipped, so the window's contents must exist before the first
    // call.
    void Traduci()
    {
        // The context is spelled out because the class has no Q_OBJECT: tr() would look the words
        // up under the base class's name.
        setWindowTitle(QCoreApplication::translate("GuidaRapida", "Guida rapida"));
        if (auto* testo = findChild<QTextBrowser*>(QStringLiteral("TestoGuida"))) {
            // The reader keeps their place in the text.
            const int posizione = testo->verticalScrollBar()->value();
            // Replacing the document sends the view back to the top, so the position has to be
            // read before this line and set after it.
            testo->setHtml(TestoGuidaRapida());
            testo->setAccessibleName(QCoreApplication::translate("GuidaRapida", "Guida rapida"));
            // The scroll bar limits the value to its range: if the new text is shorter and the old
            // position lies past its end, the view stops at the end.
            testo->verticalScrollBar()->setValue(posizione);
        }
        // The search is by type alone, which is enough while the window has a single button box.
        // The pointer from button() is used unchecked: the box must have been made with Close.
        if (auto* pulsanti = findChild<QDialogButtonBox*>())
            pulsanti->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("GuidaRapida", "Chiudi"));
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QDialog::changeEvent(event);
        // Setting the window title in Traduci sends a change event of its own, which also arrives
        // here; the test on the type keeps it from starting another translation.
        if (event->type() == QEvent::LanguageChange)
            Traduci();
    }
};

// The "about" box, the same.
class TInformazioni : public QMessageBox {
public:
    // Writes only the words that depend on the language; the program's name and version are set
    // once by CreaInformazioni. The Close button must already be in the box, since its pointer is
    // used unchecked.
    void Traduci()
    {
        setWindowTitle(QCoreApplication::translate("GuidaRapida", "Informazioni su Tarvelo"));
        // Description and licence are two translations joined by an untranslated break, so that
        // rewording one leaves the translation of the other valid.
        setInformativeText(QCoreApplication::translate("GuidaRapida",
            "Simulazione in tempo reale di due dischi in una scatola: pareti, urti, attrito viscoso, "
            "attrazione reciproca e molla, con le guide, le scie e i grafici delle energie e della "
            "quantità di moto. Per studenti e insegnanti di fisica.")
            + QStringLiteral("\n\n")
            + QCoreApplication::translate("GuidaRapida", "Licenza: GNU General Public License, versione 3 o "
                                                         "successiva (GPL-3.0-or-later). Tarvelo è software libero "
                                                         "e non ha alcuna garanzia."));
        button(QMessageBox::Close)->setText(QCoreApplication::translate("GuidaRapida", "Chiudi"));
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // The box names its standard buttons anew in the toolkit's words;
        // ours come after.
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            Traduci();
    }
};
} // namespace

// Nothing is cached, so the text is in the language installed at the time of the call. The Italian
// source text is itself the key of each translation: changing even one character of a section
// makes that whole section appear in Italian until its translation is updated. Adjacent literals
// are joined into one key, so where the lines break does not matter.
QString TestoGuidaRapida()
{
    QString t;
    t += QStringLiteral("<h2>") + QCoreApplication::translate("GuidaRapida", "Guida rapida") + QStringLiteral("</h2>");

    // The size of the box is written out in the text, here and in its translations, so a change of
    // the box must be repeated in each of them.
    t += QCoreApplication::translate("GuidaRapida", "<h3>Il riferimento</h3><ul>"
                        "<li>Le lunghezze sono in <b>px</b> (pixel della scatola, 500 × 400 px); i tempi in secondi.</li>"
                        "<li>L'origine è nel <b>centro della scatola</b>; x cresce verso destra, "
                        "<b>y cresce verso il basso</b>.</li>"
                        "<li>Gli angoli sono in <b>gradi</b>, misurati da +x in <b>senso orario</b> sullo schermo: "
                        "0° verso destra, 90° verso il basso.</li>"
                        "<li>Ogni vettore si imposta con intensità e angolo.</li></ul>");

    // Numbers to check the text against: c = 0.1 takes 1% of the velocity at each step, which
    // leaves 0.99^100, about 37%, after the 100 steps of a second. With E = 0.5 half the speed is
    // left after a bounce, and since height goes with the square of the speed, a fall from 100 px
    // rises to 25 px. Elastic coefficients of 1 and 0.5 give a restitution of 0.75.
    t += QCoreApplication::translate("GuidaRapida", "<h3>Il modello</h3><ul>"
                        "<li>Ogni corpo avanza a passi di 0,01 s (Eulero semi-implicito): prima la velocità "
                        "cresce di accelerazione × 0,01 s, poi la posizione cresce di velocità × 0,01 s.</li>"
                        "<li>L'attrito viscoso di coefficiente c toglie a ogni passo la frazione c/10 della velocità.</li>"
                        "<li>Pareti: il coefficiente elastico delle pareti E (da 0 a 1, di solito 1) è la "
                        "frazione della velocità perpendicolare alla parete che resta dopo il rimbalzo; con E "
                        "minore di 1 un disco lasciato cadere risale ogni volta a un'altezza E² volte la "
                        "precedente.</li>"
                        "<li>I dischi si toccano quando la distanza fra i centri è minore della somma dei raggi; "
                        "nell'urto il coefficiente di restituzione è la media dei due coefficienti elastici "
                        "(1 elastico, 0 perfettamente anelastico).</li>"
                        "<li>Attrazione: ciascun corpo ha un'accelerazione costante verso l'altro.</li>"
                        "<li>Molla: su ciascun corpo agisce k × (distanza − lunghezza a riposo), divisa per la "
                        "sua massa.</li></ul>");

    // The table stays open at the end of this string: what is added before the closing tag below
    // must be whole rows of three cells.
    t += QCoreApplication::translate("GuidaRapida", "<h3>I campi</h3><table cellpadding='3'>"
                        "<tr><th align='left'>Campo</th><th align='left'>Significato</th>"
                        "<th align='left'>Unità</th></tr>");
    // Rows come in the order of CampiImpostazione(). A field added there gets its row here without
    // further changes, unless its Corpo is 2: those are left out, with AccVerso1 as the one
    // exception.
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        // Body 2's column repeats body 1's fields; the spring's copies too.
        if (d.Corpo == 2 && d.Campo != TCampo::AccVerso1)
            continue;
        // Held in a string of its own because the final colon is cut off: "Massa:" would become
        // "Massa". Only one colon goes, and an empty label fails the test, so pop_back never meets
        // an empty string.
        std::string etichetta = EtichettaCampo(d.Campo);
        if (etichetta.ends_with(':'))
            etichetta.pop_back();
        // All three texts are escaped, since they are data and not markup. A field with Casella
        // set has no unit, but its empty cell is still written to keep the row at three cells.
        t += QStringLiteral("<tr><td>") + Qs(etichetta) + QStringLiteral("</td><td>")
             + SignificatoCampo(d.Campo).toHtmlEscaped() + QStringLiteral("</td><td>")
             + (d.Casella ? QString() : UnitaCampo(d.Campo).toHtmlEscaped()) + QStringLiteral("</td></tr>");
    }
    // The closing tag stays outside the translated string, so a translation cannot leave the table
    // open.
    t += QStringLiteral("</table>") + QCoreApplication::translate("GuidaRapida", "<p>I campi dell'Oggetto 2 hanno lo stesso significato per il secondo disco.</p>");

    // The keys are plain text, not read from the menu's actions: a changed shortcut must be
    // changed here too. The step of 0.1 s is ten physics steps of 0.01 s, at whatever speed the
    // run is shown.
    t += QCoreApplication::translate("GuidaRapida", "<h3>Durante la lezione</h3><ul>"
                        "<li><b>Avvia/Arresta</b> (F5): parte dai valori dei campi / ferma la corsa.</li>"
                        "<li><b>Pausa/Riprendi</b> (F6): ferma il tempo e lo riprende da dove era.</li>"
                        "<li><b>Passo avanti</b> (F7, in pausa): avanza di 0,1 s esatti.</li>"
                        "<li><b>Passo indietro</b> (Maiusc+F7, in pausa): torna indietro di 0,1 s. In pausa il "
                        "cursore del tempo, sotto il disegno, mostra la corsa in qualunque momento; "
                        "<b>Riprendi</b> o <b>Passo avanti</b> proseguono da lì, e ciò che veniva dopo si "
                        "perde.</li>"
                        "<li><b>Velocità</b>: da 0,25× a 4×; il passo della fisica resta 0,01 s.</li>"
                        "<li><b>Guide</b>: frecce di posizione (punteggiata), velocità (continua) e "
                        "accelerazione (tratteggiata) di ogni corpo, in verde e in blu; in rosso il centro di "
                        "massa. La velocità è disegnata lunga quanto lo spazio percorso in 1 s. Il sottomenu "
                        "<b>Visualizza ▸ Guide</b> sceglie quali disegnare: posizioni, velocità, "
                        "accelerazioni, linea fra gli oggetti, centro di massa e sua velocità.</li>"
                        "<li><b>Scie</b>: il percorso degli ultimi secondi. <b>Grafici</b>: energie, quantità di "
                        "moto e velocità nel tempo.</li>"
                        "<li><b>Schermo intero</b> (F11): per il proiettore.</li>"
                        "<li><b>Registra dati…</b> (Ctrl+R): scrive una riga CSV ogni 0,1 s, con le colonne e il "
                        "tempo di tarvelo-sim, fino ad Arresta; scelto prima di una corsa, parte con l'Avvia. La "
                        "barra di stato conta le righe.</li></ul>");

    // Half a second of run at 0.25× lasts 0.5 / 0.25 = 2 seconds on the clock.
    t += QCoreApplication::translate("GuidaRapida", "<h3>Gli urti</h3><ul>"
                        "<li><b>Simulazione ▸ Registro degli urti</b>: una riga per ogni urto fra i dischi e per "
                        "ogni parete, con le velocità, la quantità di moto e l'energia cinetica subito prima e "
                        "subito dopo, quanto sono cambiate (|Δp|, ΔEc) e, per un urto, la restituzione efficace "
                        "e. Segue la corsa; un doppio clic su una riga mette in pausa al momento che precede "
                        "l'evento. <b>Copia come CSV</b> e <b>Salva come CSV…</b> danno le righe di "
                        "tarvelo-sim --urti.</li>"
                        "<li><b>Simulazione ▸ Velocità ▸ Rallenta agli urti</b>: dopo ogni urto fra i dischi, "
                        "mezzo secondo di corsa a 0,25×, poi la velocità scelta; il disegno scrive «Rallentato "
                        "all'urto».</li></ul>");

    // The difference in numbers: after a run of 5 s and a second one of 3 s, the run's time reads
    // 3 s and the elapsed time 8 s.
    t += QCoreApplication::translate("GuidaRapida", "<h3>I due tempi</h3><ul>"
                        "<li><b>t (corsa)</b>, accanto al cursore del tempo e nel pannello dei valori: il tempo "
                        "della corsa, che riparte da 0 a ogni Avvia, come nei grafici e nelle righe di "
                        "tarvelo-sim.</li>"
                        "<li><b>Tempo trascorso</b>, nella barra di stato di ogni finestra: somma tutte le corse "
                        "dall'avvio del programma e non riparte con l'Avvia. La barra si aggiorna a ogni decimo "
                        "di secondo di corsa, con l'energia cinetica (Ek); prima della prima corsa legge "
                        "«Tempo trascorso (sec): 0» ed «Ek : 0».</li></ul>");

    // The arrows and symbols need this source saved as UTF-8, which is how translate() reads its
    // source text; in another encoding they would come out garbled and the key would no longer
    // match.
    t += QCoreApplication::translate("GuidaRapida", "<h3>Sul disegno</h3><ul>"
                        "<li>Prima dell'Avvia il disegno mostra la <b>disposizione iniziale</b>: trascina un disco "
                        "(da qualunque punto al suo interno) per spostarlo, la punta di una freccia per cambiare "
                        "la velocità o l'accelerazione; una freccia nulla o nascosta dal disco si estrae dalla "
                        "piccola maniglia accanto al bordo (Maiusc: passi di 10 px e 15°; Esc annulla). Con il disegno attivo, Tab sceglie un disco "
                        "o una punta e i tasti freccia la spostano.</li>"
                        "<li><b>Modifica ▸ Annulla</b> (Ctrl+Z) e <b>Ripeti</b> (Ctrl+Maiusc+Z): i cambiamenti "
                        "della disposizione, fatti nei campi o sul disegno.</li>"
                        "<li><b>Valori</b>: accanto a ogni freccia delle guide, il suo valore con l'unità. "
                        "<b>Pannello dei valori</b>: tempo, velocità, quantità di moto ed energie in grande, "
                        "leggibili dal fondo dell'aula; sta accanto alla scatola se la finestra ne lascia lo "
                        "spazio, altrimenti in un angolo libero, e non copre mai dischi, frecce o valori. Le "
                        "masse sono in unità di massa (u.m.).</li>"
                        "<li>Una freccia più lunga della scatola si ferma al bordo con una doppia punta.</li>"
                        "<li><b>Che cosa osservare</b>: la descrizione della lezione aperta, accanto al disegno e "
                        "sopra i campi; ciascuna si chiude con ✕ e torna con la lezione seguente.</li>"
                        "<li><b>Grafici</b>: il pulsante <b>Serie</b> di ogni grafico sceglie che cosa disegna "
                        "(componenti della velocità e della quantità di moto, posizioni, energie); il cursore "
                        "segue il mouse e legge ogni valore; <b>Salva immagine…</b> scrive anche il titolo della "
                        "lezione e le impostazioni.</li></ul>");

    // This list has no heading because it continues the section above; a section put between the
    // two would take it over. An example of what it says: equal masses at 3 and 1 have their
    // centre of mass at 2, so they are seen at +1 and −1. A head-on elastic collision swaps 3 and
    // 1, and the relative velocities become −1 and +1.
    t += QCoreApplication::translate("GuidaRapida", "<ul>"
                        "<li><b>Sistema del centro di massa</b>: il moto visto da chi si muove con il centro di "
                        "massa, che resta fermo dov'era quando la voce è stata scelta; la scatola si sposta. "
                        "Frecce, scie, valori e pannello sono relativi al centro di massa: le quantità di moto "
                        "si annullano a vicenda e in un urto elastico frontale le velocità si invertono. "
                        "Le curve dei grafici e i dati restano nel sistema della scatola; il cursore dei grafici "
                        "legge i valori relativi e lo dice.</li></ul>");
    // With masses 1 and 3 the mean is 2: the heavier disc at 40 px/s has p = 120 and a band 60 px
    // long. With equal masses the band is as long as the velocity arrow, which covers one second
    // of motion.
    t += QCoreApplication::translate("GuidaRapida", "<h3>Quantità di moto ed energia</h3><ul>"
                        "<li><b>Visualizza ▸ Diagramma delle quantità di moto</b>: accanto al disegno, p₁ e p₂ "
                        "in coda l'uno all'altro e la loro somma p dalla stessa origine, in una scala fissata "
                        "all'Avvia. Dopo un urto fra i dischi il diagramma di subito prima resta accanto, "
                        "sbiadito: p è la stessa freccia.</li>"
                        "<li><b>Barre dell'energia</b>: energia cinetica di ogni corpo, della molla, totale e "
                        "quanto è cambiata dall'Avvia (negativa se si è persa energia).</li>"
                        "<li>Seguono la corsa, i passi e il cursore del tempo.</li>"
                        "<li><b>Visualizza ▸ Guide ▸ Quantità di moto</b>: su ogni disco una fascia larga e "
                        "chiara, lunga p diviso la massa media dei due corpi.</li></ul>");

    // The number of ready lessons is written as a word, not counted: adding or removing an example
    // means changing this text.
    t += QCoreApplication::translate("GuidaRapida", "<h3>Preparare una lezione</h3><ul>"
                        "<li><b>File ▸ Salva</b> (Ctrl+S) conserva tutti i campi in uno scenario "
                        "(<tt>.tarvelo</tt>); <b>Apri…</b> (Ctrl+O) e <b>Apri recenti</b> li riempiono di nuovo, "
                        "senza far partire la corsa.</li>"
                        "<li><b>File ▸ Titolo e descrizione…</b>: il nome della lezione e che cosa osservare, "
                        "salvati con lo scenario.</li>"
                        "<li><b>File ▸ Esempi</b>: undici lezioni pronte, dagli urti alla molla.</li>"
                        "<li>Un asterisco nel titolo della finestra dice che i campi sono cambiati dall'ultimo "
                        "salvataggio; chiudendo, il programma chiede se salvarli.</li></ul>");
    return t;
}

// The dialog has no parent, so the caller's pointer is its only owner. The layout and widgets made
// with plain new belong to the dialog and are destroyed with it.
std::unique_ptr<QDialog> CreaGuidaRapida()
{
    // The pointer keeps the concrete type until the return, because Traduci is not a member of
    // QDialog.
    auto dialogo = std::make_unique<TGuidaRapida>();
    dialogo->setObjectName(QStringLiteral("GuidaRapida"));
    dialogo->setModal(false);
    dialogo->resize(620, 640);
    auto* layout = new QVBoxLayout(dialogo.get());
    auto* testo = new QTextBrowser(dialogo.get());
    // Traduci searches for this very name; with a different one the guide would stay blank.
    testo->setObjectName(QStringLiteral("TestoGuida"));
    layout->addWidget(testo);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, dialogo.get());
    // Close has the reject role, so its click arrives as rejected. Hiding keeps the window alive
    // for its owner, and it can be shown again with the text where the reader left it.
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, dialogo.get(), &QDialog::hide);
    layout->addWidget(pulsanti);
    // Last, once the browser and the buttons are children of the dialog: before that there would
    // be nothing to write into.
    dialogo->Traduci();
    return dialogo;
}

// The caller owns the box, which has no parent.
std::unique_ptr<QMessageBox> CreaInformazioni()
{
    auto box = std::make_unique<TInformazioni>();
    box->setObjectName(QStringLiteral("Informazioni"));
    box->setIcon(QMessageBox::Information);
    box->setTextFormat(Qt::RichText);
    // The version is joined to the text by the compiler, so the macro must be a string literal,
    // not a number or a variable.
    box->setText(QStringLiteral("<b>Tarvelo</b> " TARVELO_VERSIONE));
    // Has to come before Traduci, which renames this button.
    box->setStandardButtons(QMessageBox::Close);
    // This holds for show(); exec() would make the box modal all the same.
    box->setModal(false);
    box->Traduci();
    return box;
}

} // namespace tarvelo

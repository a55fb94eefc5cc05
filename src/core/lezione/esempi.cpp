/*
 * Lists and reads the example scenarios kept in the program's Qt resources. A name from NomiEsempi
 * is what LeggiEsempio expects: one strips the folder and extension, the other puts them back.
 * Reading hands the bytes to the scenario parser and then replaces title and description with
 * their translations, which are looked up by the text itself.
 */
#include "esempi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace tarvelo {

namespace {

// The ":/" prefix makes QDir and QFile look in the resources built into the program, not on the
// disk.
const QString Cartella = QStringLiteral(":/esempi");
const QString Estensione = QStringLiteral(".tarvelo");

// The examples' titles and descriptions as their files hold them, here only
// so that they join the texts to translate: an example read in another
// language takes the translation of each. A test checks that none is missing.
[[maybe_unused]] constexpr const char* TestiEsempi[] = {
    // attrazione-reciproca
    QT_TRANSLATE_NOOP("Esempi", "Attrazione reciproca: azione e reazione"),
    QT_TRANSLATE_NOOP("Esempi", "Ogni disco è attratto dall'altro; il più leggero con accelerazione doppia.\n"
                      "Le forze sono uguali e opposte: mentre i dischi si avvicinano, il centro di massa resta fermo."),
    // leggero-contro-pesante
    QT_TRANSLATE_NOOP("Esempi", "Un disco leggero urta un disco pesante fermo"),
    QT_TRANSLATE_NOOP("Esempi", "Un disco colpisce un disco venti volte più pesante, fermo.\n"
                      "Il leggero torna indietro quasi con la stessa velocità; il pesante si muove appena."),
    // molla-smorzata
    QT_TRANSLATE_NOOP("Esempi", "Oscillazioni smorzate dall'attrito"),
    QT_TRANSLATE_NOOP("Esempi", "Come l'oscillatore a molla, ma ogni disco è frenato dall'attrito viscoso.\n"
                      "L'ampiezza cala a ogni oscillazione, finché i dischi si fermano con la molla scarica (centri a 150 px)."),
    // orbita
    QT_TRANSLATE_NOOP("Esempi", "Due dischi in orbita"),
    QT_TRANSLATE_NOOP("Esempi", "Due dischi uguali si attraggono e girano uno attorno all'altro.\n"
                      "L'attrazione fa da forza centripeta: la distanza e le velocità restano costanti."),
    // oscillatore-a-molla
    QT_TRANSLATE_NOOP("Esempi", "Oscillatore a molla"),
    QT_TRANSLATE_NOOP("Esempi", "Una molla allungata lega i due dischi, fermi all'inizio.\n"
                      "Oscillano avanti e indietro con periodo costante, mentre il centro di massa resta fermo."),
    // palla-che-rimbalza
    QT_TRANSLATE_NOOP("Esempi", "Caduta e rimbalzo sul pavimento"),
    QT_TRANSLATE_NOOP("Esempi", "Due palle di massa diversa cadono con la stessa accelerazione (90°, verso il basso) e toccano terra insieme.\n"
                      "Le pareti sono elastiche: rimbalzano sempre alla stessa altezza; la velocità cresce scendendo e cala salendo."),
    // pesante-contro-leggero
    QT_TRANSLATE_NOOP("Esempi", "Un disco pesante urta un disco leggero fermo"),
    QT_TRANSLATE_NOOP("Esempi", "Un disco colpisce un disco venti volte più leggero, fermo.\n"
                      "Il pesante prosegue quasi senza rallentare; il leggero parte con quasi il doppio della velocità del pesante."),
    // rimbalzi-che-si-smorzano
    QT_TRANSLATE_NOOP("Esempi", "Rimbalzi che si smorzano"),
    QT_TRANSLATE_NOOP("Esempi", "Una palla lasciata ferma cade verso il basso; le pareti hanno coefficiente elastico E = 0,8.\n"
                      "A ogni rimbalzo risale a un'altezza E² = 0,64 volte la precedente: in ogni urto con il pavimento "
                      "la velocità scende a 0,8 volte e l'energia cinetica al 64%, il 36% va perduto."),
    // urto-anelastico
    QT_TRANSLATE_NOOP("Esempi", "Urto perfettamente anelastico"),
    QT_TRANSLATE_NOOP("Esempi", "I due dischi hanno coefficiente elastico 0: dopo l'urto proseguono insieme.\n"
                      "La quantità di moto si conserva, mentre metà dell'energia cinetica va perduta."),
    // urto-frontale
    QT_TRANSLATE_NOOP("Esempi", "Urto frontale fra masse uguali"),
    QT_TRANSLATE_NOOP("Esempi", "Due dischi di massa uguale si vengono incontro, uno più veloce dell'altro.\n"
                      "Dopo l'urto si scambiano le velocità: confronta i valori prima e dopo nella finestra dei dati."),
    // urto-obliquo
    QT_TRANSLATE_NOOP("Esempi", "Urto obliquo fra masse uguali"),
    QT_TRANSLATE_NOOP("Esempi", "Un disco colpisce di striscio un disco uguale, fermo.\n"
                      "Dopo l'urto i due si allontanano lungo direzioni ad angolo retto: guarda gli angoli delle velocità."),
};

// The text is its own key, so an example's title or description must match its entry in
// TestiEsempi character for character, line breaks included. Without a match translate gives back
// the source text, and the example simply shows untranslated. An empty text is returned without a
// lookup.
std::string Tradotto(const std::string& testo)
{
    return testo.empty() ? testo : QCoreApplication::translate("Esempi", testo.c_str()).toStdString();
}

} // namespace

std::vector<std::string> NomiEsempi()
{
    std::vector<std::string> nomi;
    // The pattern becomes "*.tarvelo", so other files in the folder are not listed, and QDir::Name
    // sets the order of the result. The extension is then cut off by its length:
    // "urto-frontale.tarvelo" loses 8 characters.
    const QStringList file = QDir(Cartella).entryList({QStringLiteral("*") + Estensione}, QDir::Files, QDir::Name);
    for (const QString& f : file)
        nomi.push_back(f.chopped(Estensione.size()).toStdString());
    return nomi;
}

TScenario LeggiEsempio(std::string_view nome)
{
    // The length is passed because a string_view need not end in a zero byte.
    const QString nomeQ = QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size()));
    // A name is a file's name in one folder, never a path.
    QFile file(Cartella + QLatin1Char('/') + nomeQ + Estensione);
    // The tests on the name come before open, so a name that is empty or holds a slash is refused
    // without opening anything. Building the QFile above does not touch the file.
    if (nomeQ.isEmpty() || nomeQ.contains(QLatin1Char('/')) || !file.open(QIODevice::ReadOnly)) {
        // A copy for the message only: a line break or other control character in the name would
        // otherwise spread the message over several lines.
        std::string mostrato(nome);
        for (char& c : mostrato)
            if (static_cast<unsigned char>(c) < 0x20)
                c = '?';
        throw EScenarioNonValido(QCoreApplication::translate("Esempi", "Non c'è nessun esempio \"%1\"")
                                     .arg(QString::fromStdString(mostrato))
                                     .toStdString());
    }
    // The second argument stands where a file's name would, so that the parser's messages can name
    // the example. What the parser throws goes on to the caller.
    TScenario scenario =
        LeggiScenarioDaTesto(file.readAll(), QCoreApplication::translate("Esempi", "esempio %1").arg(nomeQ));
    // Done after parsing, so the translation touches these two texts and none of the scenario's
    // values.
    scenario.Titolo = Tradotto(scenario.Titolo);
    scenario.Descrizione = Tradotto(scenario.Descrizione);
    return scenario;
}

} // namespace tarvelo

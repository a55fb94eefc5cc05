/*
 * Turns the runner's arguments into a TOpzioniSim, and writes the usage from the same table of
 * options. LeggiOpzioni goes through the arguments from left to right, looks each one up in the
 * table, checks its place among the others and passes its value to ApplicaValore, which checks and
 * stores it. The first error throws EOpzioneNonValida, so a caller never gets a half-read result.
 * Numbers are stored beside the text they were given as, so that a later check can quote that text
 * through MessaggioValoreNonValido. Messages are translated when they are made, so the language
 * must be set before parsing.
 */
#include "opzioni_sim.h"

#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "core/lezione/caricamento.h"
#include "core/lezione/csv.h"

#include <array>
#include <cstdio>
#include <cctype>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarvelo::sim {

namespace {

// The length is passed along because a string_view need not end with a zero byte.
QString Q(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// A text of the runner in the language in force; its placeholders take the
// arguments in one pass, so a quoted "%1" stays as it is.
std::string Tradotto(const char* testo)
{
    return QCoreApplication::translate("Sim", testo).toStdString();
}

// Every argument becomes a QString first, which selects the arg() that fills all the placeholders
// together. A placeholder used twice, as %1 is in the message for a missing value, is filled in
// both places.
template <typename... T>
std::string Tradotto(const char* testo, const T&... argomenti)
{
    return QCoreApplication::translate("Sim", testo).arg(Q(argomenti)...).toStdString();
}

// The kind decides whether an option takes a value, how that value is checked and which default
// the usage shows. Casella and SenzaMolla are the two directions of one setting, the spring.
enum class Tipo {
    Numero, Vettore, Casella, SenzaMolla, Secondi, Urti, Scenario, Esempio, ElencoEsempi, SalvaScenario, Titolo,
    Descrizione, Aiuto, Versione
};

// One row of the table. The texts are handed to the translation through data(), so they must be
// string literals, which end with a zero byte. campo means something only for the kinds that stand
// for a setting; elsewhere it is just an empty value, so look at tipo before comparing it.
struct Opzione {
    std::string_view nome;
    Tipo tipo;
    TCampo campo;                  // the settings field it stands for (intensity of a vector)
    TCampo campoAngolo;            // the angle's field of a vector
    std::string_view valore;       // metavariable in the usage
    std::string_view descrizione;
    std::string_view sezione = {}; // a heading in the usage before this option
};

// Options that set what a scenario holds: one given before --scenario would
// be undone by it.
bool Impostazione(Tipo tipo)
{
    // The options for the duration and the output files are left out: ApplicaScenario does not
    // touch them, so they may stand on either side of --scenario.
    return tipo == Tipo::Numero || tipo == Tipo::Vettore || tipo == Tipo::Casella || tipo == Tipo::SenzaMolla
           || tipo == Tipo::Titolo || tipo == Tipo::Descrizione;
}

// Options that take no value.
bool Interruttore(Tipo tipo)
{
    // LeggiOpzioni handles these kinds itself and never passes them to ApplicaValore. A new kind
    // added here needs its own branch there, or it would reach the line that sets the spring and
    // turn it off.
    return tipo == Tipo::Casella || tipo == Tipo::SenzaMolla || tipo == Tipo::ElencoEsempi || tipo == Tipo::Aiuto
           || tipo == Tipo::Versione;
}

//: The metavariable of a vector in the usage: its intensity (magnitude) and its angle.
constexpr const char* Vettore = QT_TRANSLATE_NOOP("Sim", "I,A");

// The descriptions, headings and words among the metavariables are
// translated when the usage is written.
constexpr std::array opzioni{
    Opzione{"--massa1", Tipo::Numero, TCampo::Massa1, {}, "M", QT_TRANSLATE_NOOP("Sim", "massa dell'oggetto 1")},
    Opzione{"--massa2", Tipo::Numero, TCampo::Massa2, {}, "M", QT_TRANSLATE_NOOP("Sim", "massa dell'oggetto 2")},
    Opzione{"--raggio1", Tipo::Numero, TCampo::Raggio1, {}, "R", QT_TRANSLATE_NOOP("Sim", "raggio dell'oggetto 1, in pixel")},
    Opzione{"--raggio2", Tipo::Numero, TCampo::Raggio2, {}, "R", QT_TRANSLATE_NOOP("Sim", "raggio dell'oggetto 2, in pixel")},
    Opzione{"--attrito1", Tipo::Numero, TCampo::AttVisc1, {}, "C", QT_TRANSLATE_NOOP("Sim", "attrito viscoso dell'oggetto 1")},
    Opzione{"--attrito2", Tipo::Numero, TCampo::AttVisc2, {}, "C", QT_TRANSLATE_NOOP("Sim", "attrito viscoso dell'oggetto 2")},
    Opzione{"--elastico1", Tipo::Numero, TCampo::CoeffElast1, {}, "K",
            QT_TRANSLATE_NOOP("Sim", "coefficiente elastico dell'oggetto 1")},
    Opzione{"--elastico2", Tipo::Numero, TCampo::CoeffElast2, {}, "K",
            QT_TRANSLATE_NOOP("Sim", "coefficiente elastico dell'oggetto 2")},
    Opzione{"--posizione1", Tipo::Vettore, TCampo::IntPos1, TCampo::AngPos1, Vettore,
            QT_TRANSLATE_NOOP("Sim", "posizione dell'oggetto 1 dal centro della scatola")},
    Opzione{"--posizione2", Tipo::Vettore, TCampo::IntPos2, TCampo::AngPos2, Vettore,
            QT_TRANSLATE_NOOP("Sim", "posizione dell'oggetto 2 dal centro della scatola")},
    Opzione{"--velocita1", Tipo::Vettore, TCampo::IntVel1, TCampo::AngVel1, Vettore,
            QT_TRANSLATE_NOOP("Sim", "velocità dell'oggetto 1, in pixel al secondo")},
    Opzione{"--velocita2", Tipo::Vettore, TCampo::IntVel2, TCampo::AngVel2, Vettore,
            QT_TRANSLATE_NOOP("Sim", "velocità dell'oggetto 2, in pixel al secondo")},
    Opzione{"--accelerazione1", Tipo::Vettore, TCampo::IntAcc1, TCampo::AngAcc1, Vettore,
            QT_TRANSLATE_NOOP("Sim", "accelerazione dell'oggetto 1")},
    Opzione{"--accelerazione2", Tipo::Vettore, TCampo::IntAcc2, TCampo::AngAcc2, Vettore,
            QT_TRANSLATE_NOOP("Sim", "accelerazione dell'oggetto 2")},
    Opzione{"--acc-verso2", Tipo::Numero, TCampo::AccVerso2, {}, "X",
            QT_TRANSLATE_NOOP("Sim", "accelerazione dell'oggetto 1 verso l'oggetto 2")},
    Opzione{"--acc-verso1", Tipo::Numero, TCampo::AccVerso1, {}, "X",
            QT_TRANSLATE_NOOP("Sim", "accelerazione dell'oggetto 2 verso l'oggetto 1")},
    Opzione{"--molla", Tipo::Casella, TCampo::Molla, {}, "", QT_TRANSLATE_NOOP("Sim", "attiva l'interazione a molla")},
    Opzione{"--senza-molla", Tipo::SenzaMolla, TCampo::Molla, {}, "",
            QT_TRANSLATE_NOOP("Sim", "la spegne (dopo uno scenario che la attiva)")},
    Opzione{"--costante-molla", Tipo::Numero, TCampo::ConstMolla, {}, "K", QT_TRANSLATE_NOOP("Sim", "costante della molla")},
    Opzione{"--lunghezza-molla", Tipo::Numero, TCampo::LungMolla, {}, "L",
            QT_TRANSLATE_NOOP("Sim", "lunghezza della molla scarica, in pixel")},
    Opzione{"--elastico-pareti", Tipo::Numero, TCampo::CoeffElastPareti, {}, "E",
            QT_TRANSLATE_NOOP("Sim", "coefficiente elastico delle pareti, da 0 a 1")},
    Opzione{"--secondi", Tipo::Secondi, {}, {}, "T",
            QT_TRANSLATE_NOOP("Sim", "secondi simulati: una riga ogni 0.1 s, round(T / 0.1) righe")},
    Opzione{"--urti", Tipo::Urti, {}, {}, "FILE",
            QT_TRANSLATE_NOOP("Sim", "scrive anche il registro degli urti (CSV) in FILE")},
    Opzione{"--scenario", Tipo::Scenario, {}, {}, "FILE",
            QT_TRANSLATE_NOOP("Sim", "legge tutte le impostazioni da uno scenario .tarvelo"),
            QT_TRANSLATE_NOOP("Sim", "Scenari. Le opzioni delle impostazioni vanno dopo --scenario o --esempio,\n"
                                     "e ne cambiano i valori:")},
    Opzione{"--esempio", Tipo::Esempio, {}, {}, QT_TRANSLATE_NOOP("Sim", "NOME"),
            QT_TRANSLATE_NOOP("Sim", "come --scenario, con uno degli esempi del programma")},
    Opzione{"--elenco-esempi", Tipo::ElencoEsempi, {}, {}, "",
            QT_TRANSLATE_NOOP("Sim", "elenca gli esempi, con il loro titolo, ed esce")},
    Opzione{"--salva-scenario", Tipo::SalvaScenario, {}, {}, "FILE",
            QT_TRANSLATE_NOOP("Sim", "scrive le impostazioni in uno scenario, senza simulare")},
    Opzione{"--titolo", Tipo::Titolo, {}, {}, QT_TRANSLATE_NOOP("Sim", "TESTO"),
            QT_TRANSLATE_NOOP("Sim", "titolo dello scenario salvato, su una riga")},
    Opzione{"--descrizione", Tipo::Descrizione, {}, {}, QT_TRANSLATE_NOOP("Sim", "TESTO"),
            QT_TRANSLATE_NOOP("Sim", "descrizione dello scenario salvato: cosa osservare")},
    Opzione{"--help", Tipo::Aiuto, {}, {}, "", QT_TRANSLATE_NOOP("Sim", "mostra questo aiuto ed esce"),
            QT_TRANSLATE_NOOP("Sim", "Altro:")},
    Opzione{"--version", Tipo::Versione, {}, {}, "", QT_TRANSLATE_NOOP("Sim", "mostra il nome e la versione ed esce")},
};

// The most seconds a run may ask for: far beyond any run worth waiting for,
// and well inside the exact range of the row counter.
constexpr double SecondiMassimi = 1e12;

// The rejected text, kept on one line and short: at most 40 characters, then
// "…"; control characters and bytes that are not UTF-8 are shown escaped.
std::string Citato(std::string_view testo)
{
    // Counts characters as shown, not bytes: a multi-byte letter is one, and so is an escape such
    // as \x1b. A text of exactly 40 ends the loop without the "…"; the 41st character brings it.
    constexpr std::size_t CaratteriMassimi = 40;
    std::string r = "\"";
    std::size_t caratteri = 0;
    for (std::size_t i = 0; i < testo.size();) {
        if (caratteri == CaratteriMassimi) {
            r += "…";
            break;
        }
        const auto c = static_cast<unsigned char>(testo[i]);
        // The length of a well-formed UTF-8 sequence starting here, or 0.
        std::size_t lunghezza = c < 0x80 ? 1 : (c >= 0xc2 && c <= 0xdf) ? 2 : (c >= 0xe0 && c <= 0xef) ? 3
                                : (c >= 0xf0 && c <= 0xf4)                ? 4
                                                                          : 0;
        // The first byte only promises a length. When the text ends too soon, or a following byte
        // is not of the form 10xxxxxx, the length drops to 0 and only the first byte is escaped;
        // reading resumes at the very next one. The bytes c3 28 are thus shown as \xc3 followed by
        // "(".
        if (lunghezza > 1) {
            if (i + lunghezza > testo.size())
                lunghezza = 0;
            for (std::size_t k = 1; k < lunghezza; ++k)
                if ((static_cast<unsigned char>(testo[i + k]) & 0xc0) != 0x80)
                    lunghezza = 0;
        }
        if (lunghezza > 1) {
            r.append(testo.substr(i, lunghezza));
            i += lunghezza;
        } else {
            // Here c is either an ASCII character or a byte that starts no valid sequence. The
            // last test, c >= 0x7f, catches the latter together with the delete character.
            if (c == '\n')
                r += "\\n";
            else if (c == '\r')
                r += "\\r";
            else if (c == '\t')
                r += "\\t";
            else if (c < 0x20 || c >= 0x7f) {
                // An escape takes four characters and the closing zero, whatever the byte.
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\x%02x", c);
                r += esc;
            } else
                r += static_cast<char>(c);
            ++i;
        }
        ++caratteri;
    }
    return r + "\"";
}

// Why a text is not a number the run can take: atteso, unless it is a number
// that a double cannot hold.
std::string Motivo(std::string_view testo, const std::string& atteso)
{
    // The value read is not wanted, only the verdict: 1e400 is reported as out of range, while
    // "abc" gets the caller's own explanation.
    double v = 0;
    if (LeggiNumero(testo, v) == TLetturaNumero::FuoriIntervallo)
        return Tradotto(
            QT_TRANSLATE_NOOP("Sim", "fuori intervallo: il numero è troppo grande o troppo vicino a zero per un double"));
    return atteso;
}

// The option, its rejected text already quoted, and why.
std::string ValoreNonValido(std::string_view opzione, const std::string& citato, const std::string& motivo)
{
    return Tradotto(QT_TRANSLATE_NOOP("Sim", "valore non valido per %1: %2 (%3)"), opzione, citato, motivo);
}

// A function rather than a constant, so that the text is looked up in the language in force when
// the message is made.
std::string PuntoDecimale()
{
    return Tradotto(QT_TRANSLATE_NOOP("Sim", "serve un numero finito, con il punto come separatore decimale"));
}

// Every refusal in the parser ends here. As it does not return, the code after a call may rely on
// the check that led to it: LeggiOpzioni uses its option pointer right after refusing a null one.
[[noreturn]] void Rifiuta(const std::string& messaggio)
{
    throw EOpzioneNonValida("tarvelo-sim: " + messaggio);
}

// Strips blanks and tabs from both ends, and nothing else. The result is a view into the same
// characters, so it lives no longer than they do. In " 1.5" the first kept index is 1 and the last
// 3, which gives 3 - 1 + 1 = 3 characters; a text of blanks alone gives an empty view.
std::string_view SenzaSpazi(std::string_view testo)
{
    const auto inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos)
        return {};
    const auto fine = testo.find_last_not_of(" \t");
    return testo.substr(inizio, fine - inizio + 1);
}

// Names must match in full, with no abbreviations. The pointer leads into the constant table, so
// it stays valid for the whole program.
const Opzione* CercaOpzione(std::string_view nome)
{
    for (const auto& o : opzioni)
        if (o.nome == nome)
            return &o;
    return nullptr;
}

// The default the usage shows: the field's initial text, as the settings
// window has it.
std::string Predefinito(const Opzione& o)
{
    // The numeric defaults come from the field descriptions, so they follow any change there. The
    // "10" for the seconds is written out here and has to be kept in step with the initial value
    // of Secondi by hand. An empty result makes the usage leave out the parentheses.
    switch (o.tipo) {
    case Tipo::Numero:
        return std::string(Descrizione(o.campo).TestoIniziale);
    case Tipo::Vettore:
        return std::string(Descrizione(o.campo).TestoIniziale) + "," + std::string(Descrizione(o.campoAngolo).TestoIniziale);
    case Tipo::Casella:
        return Tradotto(QT_TRANSLATE_NOOP("Sim", "non attiva"));
    case Tipo::Secondi:
        return "10";
    default:
        break;
    }
    return "";
}

// Replaces every setting with what a scenario holds.
void ApplicaScenario(const TScenario& scenario, TOpzioniSim& risultato)
{
    // Testi needs no clearing: the options that fill it are refused before a scenario, so it is
    // still empty here. A value that comes from the scenario is therefore quoted later as a
    // number, not as somebody's typed text.
    risultato.Valori = scenario.Valori;
    risultato.Titolo = scenario.Titolo;
    risultato.Descrizione = scenario.Descrizione;
}

// Checks the value before storing anything of it, so a refused option leaves no trace in
// risultato. When the same option is given twice, the later value replaces the earlier one.
void ApplicaValore(const Opzione& o, std::string_view valore, TOpzioniSim& risultato)
{
    const std::string nome(o.nome);
    switch (o.tipo) {
    case Tipo::Numero: {
        double v = 0;
        if (!LeggiNumeroFinito(valore, v))
            Rifiuta(ValoreNonValido(nome, Citato(valore), Motivo(valore, PuntoDecimale())));
        // The number goes to the run, the text to the messages: a later complaint about this field
        // then shows "1e3" if that is what was typed, not 1000.
        risultato.Valori[o.campo] = v;
        risultato.Testi[o.campo] = std::string(SenzaSpazi(valore));
        break;
    }
    case Tipo::Vettore: {
        // The split is at the first comma. In "1,2,3" the second part is "2,3", which is no
        // number, so a surplus comma is refused without a check of its own.
        const auto virgola = valore.find(',');
        double intensita = 0;
        double angolo = 0;
        const std::string atteso = Tradotto(QT_TRANSLATE_NOOP("Sim", "serve INTENSITA,ANGOLO: due numeri finiti separati "
                                                                     "da una virgola, con il punto come separatore decimale"));
        if (virgola == std::string_view::npos)
            Rifiuta(ValoreNonValido(nome, Citato(valore), atteso));
        // Both parts are checked before either is stored. Motivo gets only the part that failed,
        // while the message quotes the whole value: for "3,1e400" it says that the number is out
        // of range and shows both parts.
        for (const std::string_view parte : {valore.substr(0, virgola), valore.substr(virgola + 1)})
            if (double v = 0; !LeggiNumeroFinito(parte, v))
                Rifiuta(ValoreNonValido(nome, Citato(valore), Motivo(parte, atteso)));
        // The results can be ignored, as both parts have just been read successfully in the loop.
        LeggiNumeroFinito(valore.substr(0, virgola), intensita);
        LeggiNumeroFinito(valore.substr(virgola + 1), angolo);
        risultato.Valori[o.campo] = intensita;
        risultato.Valori[o.campoAngolo] = angolo;
        // A message about either part quotes the option as it was given: a
        // start position is judged by both parts and named at its intensity.
        risultato.Testi[o.campo] = std::string(SenzaSpazi(valore));
        risultato.Testi[o.campoAngolo] = std::string(SenzaSpazi(valore));
        break;
    }
    case Tipo::Secondi: {
        double v = 0;
        if (!LeggiNumeroFinito(valore, v) || v < 0 || v > SecondiMassimi)
            Rifiuta(ValoreNonValido(nome, Citato(valore),
                                    Tradotto(QT_TRANSLATE_NOOP("Sim", "serve un numero di secondi da 0 a 1000000000000, "
                                                                      "con il punto come separatore decimale"))));
        risultato.Secondi = v;
        // Rounded, not cut: 0.3 / 0.1 gives 2.9999999999999996 in doubles, which must count as 3
        // rows. A duration of 0.04 s gives 0.4 and so no rows. The limit of 1e12 s gives 1e13,
        // which a double still holds exactly.
        risultato.TickVisualizzazione = static_cast<std::uint64_t>(std::round(v / 0.1));
        break;
    }
    case Tipo::Scenario:
        // The scenario is read completely before it is applied. Its own kind of error is turned
        // into the parser's, so a bad file reaches the caller as any other bad option does.
        try {
            ApplicaScenario(LeggiScenario(QFile::decodeName(QByteArray(valore.data(), static_cast<qsizetype>(valore.size())))),
                            risultato);
        } catch (const EScenarioNonValido& e) {
            Rifiuta(e.what());
        }
        break;
    case Tipo::Esempio: {
        const std::vector<std::string> nomi = NomiEsempi();
        // Looked up first so that a mistyped name gets a message that points to the list of
        // examples; LeggiEsempio is called only with a name from that list.
        if (std::find(nomi.begin(), nomi.end(), valore) == nomi.end())
            Rifiuta(Tradotto(QT_TRANSLATE_NOOP("Sim", "esempio sconosciuto: %1 (l'elenco degli esempi: tarvelo-sim "
                                                      "--elenco-esempi)"),
                             Citato(valore)));
        try {
            ApplicaScenario(LeggiEsempio(valore), risultato);
        } catch (const EScenarioNonValido& e) {
            Rifiuta(e.what());
        }
        break;
    }
    case Tipo::Urti:
        // An empty name can arrive as "--urti=" or as an empty argument of its own, and either is
        // refused during parsing.
        if (valore.empty())
            Rifiuta(Tradotto(QT_TRANSLATE_NOOP("Sim", "manca il nome del file di %1"), nome));
        risultato.Urti = std::string(valore);
        break;
    case Tipo::SalvaScenario:
        if (valore.empty())
            Rifiuta(Tradotto(QT_TRANSLATE_NOOP("Sim", "manca il nome del file di %1"), nome));
        risultato.SalvaScenario = std::string(valore);
        break;
    case Tipo::Titolo:
    case Tipo::Descrizione: {
        // What a scenario file would refuse to hold.
        const bool titolo = o.tipo == Tipo::Titolo;
        // A title may hold no control character; a description may hold line feeds and tabs, but
        // not a carriage return. The cast matters where char is signed: the bytes c3 a0 of "à"
        // would be negative, so below 0x20, and an accented letter would be taken for a control
        // character.
        for (const char c : valore)
            if ((static_cast<unsigned char>(c) < 0x20 && (titolo || (c != '\n' && c != '\t'))) || c == 0x7f)
                // The scenario file's own words for it.
                Rifiuta(ValoreNonValido(
                    nome, Citato(valore),
                    titolo ? QCoreApplication::translate("Scenario", "il titolo va su una riga sola, senza caratteri di "
                                                                     "controllo")
                                 .toStdString()
                           : QCoreApplication::translate("Scenario", "la descrizione ammette a capo e tabulazioni, ma "
                                                                     "nessun altro carattere di controllo")
                                 .toStdString()));
        (titolo ? risultato.Titolo : risultato.Descrizione) = std::string(valore);
        break;
    }
    // The options without a value, which LeggiOpzioni deals with before it gets here.
    default:
        break;
    }
}

std::string DescrizioneColonna(const TColonnaCsv& colonna)
{
    // The column descriptions have their own translation context, apart from the runner's "Sim".
    // The copy into a std::string supplies the closing zero byte that translate() needs.
    return QCoreApplication::translate("ColonneCsv", std::string(colonna.Descrizione).c_str()).toStdString();
}

} // namespace

// Reads the number the same way whatever the locale, with the point as separator. valore is
// written only when the result is Letto; otherwise it keeps what it held.
TLetturaNumero LeggiNumero(std::string_view testo, double& valore)
{
    // std::from_chars takes no leading plus, hence its removal here. "+5" and "+.5" lose it; in
    // "+-5" it stays, and the text is refused.
    testo = SenzaSpazi(testo);
    // A leading plus is accepted, but only before a digit or the point.
    if (testo.size() > 1 && testo[0] == '+' && (std::isdigit(static_cast<unsigned char>(testo[1])) || testo[1] == '.'))
        testo.remove_prefix(1);
    if (testo.empty())
        return TLetturaNumero::NonNumero;
    double v = 0;
    const auto r = std::from_chars(testo.data(), testo.data() + testo.size(), v, std::chars_format::general);
    // The whole text must be used up: "1,5" stops at the comma and "0x10" at the x. This comes
    // before the range check, so "1e400x" is not a number at all rather than one out of range.
    if (r.ptr != testo.data() + testo.size())
        return TLetturaNumero::NonNumero;
    // A number written in full that a double cannot hold: 1e400, or 2e-324,
    // which would round to zero.
    if (r.ec == std::errc::result_out_of_range)
        return TLetturaNumero::FuoriIntervallo;
    // std::from_chars also reads "inf" and "nan", which no setting can take.
    if (r.ec != std::errc() || !std::isfinite(v))
        return TLetturaNumero::NonNumero;
    valore = v;
    return TLetturaNumero::Letto;
}

bool LeggiNumeroFinito(std::string_view testo, double& valore)
{
    return LeggiNumero(testo, valore) == TLetturaNumero::Letto;
}

std::string MessaggioValoreNonValido(const TOpzioniSim& opzioni, TCampo campo, const std::string& atteso)
{
    // A field has a text only if an option gave it. For a default, or a value read from a
    // scenario, the number itself is written out and quoted.
    const auto testo = opzioni.Testi.find(campo);
    const std::string citato =
        testo != opzioni.Testi.end() ? Citato(testo->second) : Citato(TestoNumero(opzioni.Valori[campo]));
    return "tarvelo-sim: " + ValoreNonValido(OpzioneDelCampo(campo), citato, atteso);
}

std::string_view OpzioneDelCampo(TCampo campo)
{
    // The kind is tested first because rows without a setting still carry some value in campo,
    // which might equal a real field. The angle of a vector leads to the vector's option. The
    // spring's field stands in two rows, and only the Casella one counts, so its name is --molla.
    // A field without an option gives an empty name.
    for (const auto& o : opzioni)
        if ((o.tipo == Tipo::Numero || o.tipo == Tipo::Vettore || o.tipo == Tipo::Casella)
            && (o.campo == campo || (o.tipo == Tipo::Vettore && o.campoAngolo == campo)))
            return o.nome;
    return {};
}

TOpzioniSim LeggiOpzioni(std::span<const std::string_view> argomenti)
{
    TOpzioniSim risultato;
    // The first setting seen and the option that named a scenario or example, both kept for the
    // order checks and for the names in their messages.
    const Opzione* primaImpostazione = nullptr;
    const Opzione* sorgente = nullptr;

    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string_view argomento = argomenti[i];
        std::string_view nome = argomento;
        std::string_view valore;
        bool valoreUnito = false;
        if (argomento.starts_with("--")) {
            // Split at the first "=", so the value may hold others: --titolo=a=b gives the title
            // "a=b".
            if (const auto uguale = argomento.find('='); uguale != std::string_view::npos) {
                nome = argomento.substr(0, uguale);
                valore = argomento.substr(uguale + 1);
                valoreUnito = true;
            }
        }
        // Only a double dash is looked up. "-h" is therefore reported as an unknown option, and
        // "corsa" as an unexpected argument.
        const Opzione* o = argomento.starts_with("--") ? CercaOpzione(nome) : nullptr;
        if (o == nullptr) {
            if (argomento.starts_with("-"))
                Rifiuta(Tradotto(
                    QT_TRANSLATE_NOOP("Sim", "opzione sconosciuta: %1 (l'elenco delle opzioni: tarvelo-sim --help)"),
                    Citato(argomento)));
            Rifiuta(Tradotto(QT_TRANSLATE_NOOP("Sim", "argomento inatteso: %1 (l'elenco delle opzioni: tarvelo-sim --help)"),
                             Citato(argomento)));
        }

        if (o->tipo == Tipo::Scenario || o->tipo == Tipo::Esempio) {
            // Tested before the order of the settings: in "--scenario A --massa1 2 --scenario B"
            // the complaint is about the second scenario, not about --massa1. Giving the same
            // option twice is refused as well.
            if (sorgente != nullptr)
                Rifiuta(Tradotto(QT_TRANSLATE_NOOP("Sim", "--scenario e --esempio leggono tutte le impostazioni: se ne "
                                                          "può dare uno solo (%1 viene dopo %2)"),
                                 Citato(argomento), sorgente->nome));
            if (primaImpostazione != nullptr)
                Rifiuta(Tradotto(QT_TRANSLATE_NOOP("Sim", "l'opzione %1 viene prima di %2, che ne prenderebbe il posto: "
                                                          "mettila dopo"),
                                 primaImpostazione->nome, o->nome));
            sorgente = o;
        }
        // Only the first setting is remembered, as one is enough to refuse a scenario that comes
        // after it.
        if (Impostazione(o->tipo) && primaImpostazione == nullptr)
            primaImpostazione = o;

        if (Interruttore(o->tipo)) {
            if (valoreUnito)
                Rifiuta(Tradotto(QT_TRANSLATE_NOOP("Sim", "l'opzione %1 non vuole un valore: %2"), o->nome,
                                 Citato(argomento)));
            // Help, the list of examples and the version end the parsing at once. Arguments after
            // them are not even looked at, while an error before them has already been thrown:
            // "--help --xyz" shows the help, "--xyz --help" is refused.
            if (o->tipo == Tipo::Aiuto) {
                risultato.Aiuto = true;
                return risultato;
            }
            if (o->tipo == Tipo::ElencoEsempi) {
                risultato.ElencoEsempi = true;
                return risultato;
            }
            if (o->tipo == Tipo::Versione) {
                risultato.Versione = true;
                return risultato;
            }
            // Only --molla and --senza-molla get this far. The last one given wins, also over what
            // a scenario set.
            risultato.Valori.SetMolla(o->tipo == Tipo::Casella);
            continue;
        }

        // A single dash is let through, so "--velocita1 -5,90" works. A title that itself begins
        // with "--" has to be joined to its option: --titolo=--prova.
        if (!valoreUnito) {
            // No number starts with "--": that is the next option, not a value.
            if (i + 1 >= argomenti.size() || argomenti[i + 1].starts_with("--"))
                Rifiuta(Tradotto(QT_TRANSLATE_NOOP("Sim", "manca il valore dell'opzione %1 (%1 %2)"), o->nome,
                                 Tradotto(o->valore.data())));
            // Moves i past the value, so that the loop does not take it for an option.
            valore = argomenti[++i];
        }
        ApplicaValore(*o, valore, risultato);
    }
    return risultato;
}

std::string TestoVersione()
{
    // The pieces are joined at compile time, so TARVELO_VERSIONE must be defined as a string
    // literal.
    return "tarvelo-sim " TARVELO_VERSIONE "\n";
}

// Built anew at each call, in the language in force. Each block of Italian text is a translation
// key as a whole: a change of one character here leaves the block untranslated until the
// translations have the new text too.
std::string TestoAiuto()
{
    std::string testo = Tradotto(QT_TRANSLATE_NOOP(
        "Sim", "Uso: tarvelo-sim [OPZIONI] > corsa.csv\n"
               "     tarvelo-sim --scenario FILE [OPZIONI] > corsa.csv\n"
               "     tarvelo-sim [--scenario FILE] [OPZIONI] --salva-scenario FILE\n"
               "\n"
               "Simula i due oggetti senza finestre, su un orologio virtuale più veloce del tempo\n"
               "reale, e scrive su standard output una tabella CSV: l'intestazione e una riga ogni\n"
               "0.1 secondi simulati (tempo, posizioni, velocità e accelerazioni dei due oggetti,\n"
               "centro di massa, energia cinetica).\n"
               "\n"
               "I numeri usano il punto come separatore decimale, qualunque sia la lingua del\n"
               "sistema. Un vettore si scrive INTENSITA,ANGOLO, con l'angolo in gradi. Ogni opzione\n"
               "vale anche nella forma --opzione=valore.\n"
               "\n"
               "Opzioni (tra parentesi il valore predefinito):\n"));
    // The table's order is the order of the usage, and a heading is written just before the row
    // that carries it; moving a row may therefore move it under another heading.
    for (const auto& o : opzioni) {
        if (!o.sezione.empty())
            testo.append("\n").append(Tradotto(o.sezione.data())).append("\n");
        std::string riga = "  ";
        riga += o.nome;
        if (!o.valore.empty()) {
            riga += ' ';
            riga += Tradotto(o.valore.data());
        }
        // The descriptions start at this column. "  --massa1 M" has 12 characters and gets 14
        // blanks; a label that reaches the column or passes it gets a single one.
        const std::size_t colonna = 26;
        riga += riga.size() < colonna ? std::string(colonna - riga.size(), ' ') : std::string(" ");
        riga += Tradotto(o.descrizione.data());
        if (const std::string predefinito = Predefinito(o); !predefinito.empty())
            riga += " (" + predefinito + ")";
        testo += riga + "\n";
    }
    testo += Tradotto(QT_TRANSLATE_NOOP(
        "Sim", "\n"
               "Stato di uscita: 0 se la corsa è riuscita; 2 se un'opzione, uno scenario o un\n"
               "valore non è valido (nessun CSV); 1 se il CSV, il registro degli urti o lo\n"
               "scenario non si è potuto scrivere; 3 se la corsa si è fermata prima della fine\n"
               "perché un passo avrebbe portato i valori oltre ciò che si può calcolare (le\n"
               "righe fin lì restano).\n"
               "\n"
               "Colonne del CSV (u.m. è l'unità di massa scelta):\n"));
    for (const TColonnaCsv& c : ColonneCsv()) {
        std::string riga = "  " + std::string(c.Nome);
        // resize() pads a short name but would also cut a long one: with the two leading blanks, a
        // name of up to 11 characters fits and still leaves a gap before the unit.
        riga.resize(14, ' ');
        // The names are data, the same in every language; "gradi" is a word.
        std::string unita = QCoreApplication::translate("Unita", std::string(c.Unita).c_str()).toStdString();
        riga += unita;
        // The unit may hold multi-byte characters: pad by what is shown.
        const auto mostrati = static_cast<std::size_t>(std::count_if(unita.begin(), unita.end(),
                                                                     [](char ch) { return (ch & 0xc0) != 0x80; }));
        riga += std::string(mostrati < 11 ? 11 - mostrati : 1, ' ');
        testo += riga + DescrizioneColonna(c) + "\n";
    }
    testo += Tradotto(QT_TRANSLATE_NOOP(
        "Sim", "\n"
               "Il registro degli urti (--urti) ha una riga per ogni urto fra i dischi (tipo\n"
               "urto) e per ogni parete incontrata (tipo parete), in ordine: tempo (s, la fine\n"
               "del passo di 0.01 s dell'evento), tipo, oggetto (1 o 2), le velocità dei due\n"
               "oggetti prima e dopo (px/s, x e y), la quantità di moto totale prima e dopo\n"
               "(u.m.·px/s, x e y) e l'energia cinetica totale prima e dopo (u.m.·px²/s²).\n"));
    return testo;
}

} // namespace tarvelo::sim

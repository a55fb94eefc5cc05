/*
 * Finds faults in scenario text and says where they are: one function validates the bytes as
 * UTF-8, one turns a parser error into a message, and one walks accepted text again to gather keys
 * and refuse what the parser let through. They share no state, only the small scanners above them.
 * Faults are held as byte offsets, which PosizioneDi turns into the place shown to the user. The
 * walk needs text the parser has already accepted, because it pops and reads its stack of open
 * brackets without asking whether it is empty.
 */
#include "scansione_json.h"

#include "messaggi_scenario.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <string_view>

namespace tarvelo::scenario {

namespace {

// Bytes of a multi-byte UTF-8 character are not delimiters, so a word is never split inside one.
bool Delimitatore(char c)
{
    return c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"' || c == ' ' || c == '\t'
           || c == '\n' || c == '\r';
}

// The word of the text where the parser stopped: back to the last delimiter,
// on to the next one.
struct TParola {
    qsizetype Inizio = 0;
    std::string Testo;
};

// The offset is first held to the text's size. In {"a": nul} an offset of 8 walks back to 6 and on
// to 9, giving "nul". An offset just after a word still finds that word; between two delimiters
// the word is empty.
TParola ParolaA(const QByteArray& testo, qsizetype offset)
{
    qsizetype inizio = std::min(offset, testo.size());
    while (inizio > 0 && !Delimitatore(testo[inizio - 1]))
        --inizio;
    qsizetype fine = inizio;
    while (fine < testo.size() && !Delimitatore(testo[fine]))
        ++fine;
    return {inizio, testo.mid(inizio, fine - inizio).toStdString()};
}

// What a bad value is, when the parser only says that it is bad and the
// word says more; "" when it does not.
std::string ValoreNonValido(const std::string& parola)
{
    std::string minuscola = parola;
    std::transform(minuscola.begin(), minuscola.end(), minuscola.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Lower case and a dropped sign let "-Infinity", "NAN" and "+inf" all match.
    if (const std::string_view senzaSegno = std::string_view(minuscola).substr(
            minuscola.starts_with('-') || minuscola.starts_with('+') ? 1 : 0);
        senzaSegno == "nan" || senzaSegno == "infinity" || senzaSegno == "inf")
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "NaN e Infinity non sono numeri ammessi in uno scenario (trovato "
                                                      "%1): serve un numero finito"),
                        PerMessaggio(parola));
    double v = 0;
    const char* fine = parola.data() + parola.size();
    // The whole word must be a number for this message: 1e400 is read to its end and is out of
    // range, while 1e400x stops before the x and gets no explanation here.
    if (const auto r = std::from_chars(parola.data(), fine, v); r.ptr == fine && r.ec == std::errc::result_out_of_range)
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "il numero %1 è fuori dall'intervallo dei numeri a 64 bit"),
                        PerMessaggio(parola));
    return {};
}

bool Esadecimale(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Callers have already checked that four hexadecimal digits start at i, so the conversion's
// success flag is not asked for.
unsigned Codice16(const QByteArray& testo, qsizetype i)
{
    return testo.mid(i, 4).toUInt(nullptr, 16);
}

// The end of the text between quotes that opens at i, or -1 with the offset
// of the fault in errato: a control character (JSON wants "\n" for a line
// end) or an escape that JSON does not have, a lone half of a surrogate pair
// among them.
qsizetype FineTesto(const QByteArray& testo, qsizetype i, qsizetype& errato, bool& controllo)
{
    for (qsizetype j = i + 1; j < testo.size(); ++j) {
        const auto c = static_cast<unsigned char>(testo[j]);
        if (c == '"')
            return j;
        // The byte is unsigned here, so UTF-8 bytes from 0x80 up pass.
        if (c < 0x20) {
            errato = j;
            controllo = true;
            return -1;
        }
        if (c != '\\')
            continue;
        // Set before the checks, so each refusal below points at the backslash that opens the
        // escape.
        errato = j;
        controllo = false;
        // A backslash at the very end gives '\0', which is in neither the list of short escapes
        // nor equal to 'u', so it is refused.
        const char dopo = j + 1 < testo.size() ? testo[j + 1] : '\0';
        if (std::string_view("\"\\/bfnrt").find(dopo) != std::string_view::npos) {
            // Skips the escaped character, so that \" does not close the text.
            ++j;
            continue;
        }
        if (dopo != 'u' || j + 6 > testo.size() || !std::all_of(testo.begin() + j + 2, testo.begin() + j + 6, Esadecimale))
            return -1;
        const unsigned codice = Codice16(testo, j + 2);
        // A low half is legal only right after a high one, where the branch below consumes it.
        if (codice >= 0xDC00 && codice <= 0xDFFF)
            return -1;
        if (codice >= 0xD800 && codice <= 0xDBFF) {
            if (j + 12 > testo.size() || testo[j + 6] != '\\' || testo[j + 7] != 'u'
                || !std::all_of(testo.begin() + j + 8, testo.begin() + j + 12, Esadecimale))
                return -1;
            const unsigned basso = Codice16(testo, j + 8);
            if (basso < 0xDC00 || basso > 0xDFFF)
                return -1;
            j += 6;
        }
        j += 5;
    }
    // No closing quote was met, so the fault is at the end of the text.
    errato = testo.size();
    controllo = false;
    return -1;
}

// A number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool NumeroJson(std::string_view n)
{
    std::size_t i = 0;
    const auto cifre = [&] {
        const std::size_t inizio = i;
        while (i < n.size() && n[i] >= '0' && n[i] <= '9')
            ++i;
        return i > inizio;
    };
    if (i < n.size() && n[i] == '-')
        ++i;
    // A leading zero takes no more digits: "01" stops at index 1 and fails the final length test.
    // ".5" fails just below, since no digit comes before the point.
    if (i < n.size() && n[i] == '0')
        ++i;
    else if (!cifre())
        return false;
    if (i < n.size() && n[i] == '.') {
        ++i;
        if (!cifre())
            return false;
    }
    if (i < n.size() && (n[i] == 'e' || n[i] == 'E')) {
        ++i;
        if (i < n.size() && (n[i] == '+' || n[i] == '-'))
            ++i;
        if (!cifre())
            return false;
    }
    return i == n.size();
}

} // namespace

qsizetype PrimoErroreUtf8(const QByteArray& testo)
{
    const auto* p = reinterpret_cast<const unsigned char*>(testo.constData());
    const qsizetype n = testo.size();
    // The step varies with the length of each sequence, so i advances inside the body.
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int lunghezza = 0;
        char32_t punto = 0;
        char32_t minimo = 0;
        // The lead byte gives the length, the first bits of the code point and the smallest code
        // point that needs that length. For E2 82 AC the bits are 2, then 0x82, then 0x20AC, which
        // is above the minimum of 0x800.
        if ((c & 0xE0) == 0xC0) {
            lunghezza = 2, punto = c & 0x1F, minimo = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            lunghezza = 3, punto = c & 0x0F, minimo = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            lunghezza = 4, punto = c & 0x07, minimo = 0x10000;
        } else {
            // A continuation byte with no lead before it, or a byte from 0xF8 up, cannot start a
            // sequence.
            return i;
        }
        if (i + lunghezza > n)
            return i;
        for (int k = 1; k < lunghezza; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
            punto = (punto << 6) | (p[i + k] & 0x3F);
        }
        // C0 80 decodes to 0, below the minimum 0x80 for two bytes, and so is refused as overlong.
        // The offset returned is that of the lead byte, also when a later byte is the bad one.
        if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF))
            return i;
        i += lunghezza;
    }
    return -1;
}

std::string ErroreSintassi(const QJsonParseError& errore, const QByteArray& testo)
{
    // For these three errors the whole word is at fault, so both the position and the message
    // start from it.
    const bool valore = errore.error == QJsonParseError::IllegalValue || errore.error == QJsonParseError::IllegalNumber
                        || errore.error == QJsonParseError::TerminationByNumber;
    const auto [inizioParola, parola] = ParolaA(testo, errore.offset);
    // A bad value is shown where it begins, not where the parser gave up.
    const TPosizione p = PosizioneDi(testo, valore ? inizioParola : errore.offset);
    if (valore) {
        // Asked before the test for a cut file, so that a NaN at the very end is still explained
        // as a NaN.
        if (std::string spiegato = ValoreNonValido(parola); !spiegato.empty())
            return RigaColonna(p) + ": " + spiegato;
    }

    // A parser that runs out of text, or stops in its last word, is reading a
    // file cut short.
    qsizetype fineTesto = testo.size();
    // Blanks and openers at the tail cannot end a scenario, so an error from there on counts as
    // running out of text. In {"a": followed by a blank, 6 bytes long, the limit drops to 4.
    while (fineTesto > 0 && std::string_view(" \t\r\n,:[{").find(testo[fineTesto - 1]) != std::string_view::npos)
        --fineTesto;
    const auto parteDi = [&parola = parola](std::string_view letterale) { return letterale.starts_with(parola); };
    // {"a": tru at the end of the text is a cut file, while {"a": tru} has a bad value, because
    // the text does not end with the word. An empty word is excluded since it would be a prefix of
    // each literal.
    const bool letteraleTroncato = !parola.empty() && (parteDi("true") || parteDi("false") || parteDi("null"))
                                   && testo.endsWith(QByteArray::fromStdString(parola));
    // Garbage at the end means the parser had already read a complete document, so it is kept out
    // of this test.
    if (errore.error != QJsonParseError::GarbageAtEnd && (errore.offset >= fineTesto || letteraleTroncato))
        return RigaColonna(p) + ": " + Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file finisce a metà (è stato troncato?)"));

    std::string cosa;
    switch (errore.error) {
    case QJsonParseError::UnterminatedObject:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "manca una virgola tra due chiavi, o la graffa } che chiude l'oggetto"));
        break;
    case QJsonParseError::MissingNameSeparator:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "mancano i due punti : dopo il nome di una chiave"));
        break;
    case QJsonParseError::UnterminatedArray:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "manca una virgola tra due valori, o la parentesi ] che chiude l'elenco"));
        break;
    case QJsonParseError::MissingValueSeparator:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "manca una virgola tra due valori"));
        break;
    case QJsonParseError::IllegalValue:
    case QJsonParseError::IllegalNumber:
    case QJsonParseError::TerminationByNumber:
        cosa = parola.empty() ? Tradotto(QT_TRANSLATE_NOOP("Scenario", "valore non valido"))
                              : Tradotto(QT_TRANSLATE_NOOP("Scenario", "valore non valido: %1"), PerMessaggio(parola));
        break;
    case QJsonParseError::IllegalEscapeSequence:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "sequenza con \\ non valida in un testo"));
        break;
    case QJsonParseError::IllegalUTF8String:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "testo non in UTF-8 valido"));
        break;
    case QJsonParseError::UnterminatedString:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "un testo tra virgolette non è chiuso"));
        break;
    case QJsonParseError::MissingObject:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "serve un oggetto JSON tra graffe { }"));
        break;
    case QJsonParseError::DeepNesting:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "troppi livelli di graffe o parentesi uno dentro l'altro"));
        break;
    case QJsonParseError::DocumentTooLarge:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "il documento è troppo grande"));
        break;
    case QJsonParseError::GarbageAtEnd:
        cosa = Tradotto(QT_TRANSLATE_NOOP("Scenario", "c'è altro testo dopo la graffa } che chiude lo scenario"));
        break;
    case QJsonParseError::NoError:
        break;
    }
    return RigaColonna(p) + ": " + cosa;
}

std::vector<TChiaveLetta> ChiaviNelFile(const QByteArray& testo, const QString& nome)
{
    // One level per open bracket. AttesaChiave tells a key from a text value: it is set after {
    // and after a comma in an object, and cleared once the key is read.
    struct TLivello {
        bool Oggetto = false;
        bool AttesaChiave = false;
        std::string Sezione; // for an object right under the top level
        std::string UltimaChiave;
        std::set<std::string> Chiavi;
    };
    std::vector<TLivello> pila;
    std::vector<TChiaveLetta> chiavi;
    int riga = 1;

    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        switch (c) {
        case '\n':
            // Counting here is enough, because a raw line end inside quotes is refused by
            // FineTesto.
            ++riga;
            break;
        case '{': {
            TLivello livello;
            livello.Oggetto = true;
            livello.AttesaChiave = true;
            // Tested before the push, so a size of 1 means that the parent is the top level, whose
            // last key names this object.
            if (pila.size() == 1 && pila.front().Oggetto)
                livello.Sezione = pila.front().UltimaChiave;
            pila.push_back(std::move(livello));
            break;
        }
        case '[':
            // Oggetto stays false, so commas and texts in an array are not taken for keys.
            pila.push_back(TLivello{});
            break;
        case '}':
        case ']':
            pila.pop_back();
            break;
        case ',':
            if (pila.back().Oggetto)
                pila.back().AttesaChiave = true;
            break;
        case '"': {
            qsizetype errato = 0;
            bool controllo = false;
            const qsizetype fine = FineTesto(testo, i, errato, controllo);
            if (fine < 0)
                Rifiuta(nome, RigaColonna(PosizioneDi(testo, errato)) + ": "
                                  + (controllo ? Tradotto(QT_TRANSLATE_NOOP("Scenario",
                                                                            "un testo tra virgolette non ammette caratteri "
                                                                            "di controllo (un a capo si scrive \\n)"))
                                               : Tradotto(QT_TRANSLATE_NOOP("Scenario",
                                                                            "sequenza con \\ non valida in un testo"))));
            TLivello& livello = pila.back();
            if (livello.Oggetto && livello.AttesaChiave) {
                const QByteArray grezza = testo.mid(i, fine - i + 1);
                // With escapes, the parser's own reading of the key.
                std::string chiave = grezza.contains('\\')
                                         ? QJsonDocument::fromJson("[" + grezza + "]").array().at(0).toString().toStdString()
                                         : grezza.mid(1, grezza.size() - 2).toStdString();
                livello.AttesaChiave = false;
                const bool sezione = pila.size() == 2 && pila.front().Oggetto;
                const TChiaveLetta letta{sezione ? livello.Sezione : std::string(), chiave, riga};
                // Each object has its own set: the same key may appear in two sections but not
                // twice in one object, at whatever depth.
                if (!livello.Chiavi.insert(chiave).second)
                    Rifiuta(nome, Riga({riga, 1}) + ": "
                                      + Tradotto(QT_TRANSLATE_NOOP("Scenario", "la chiave \"%1\" compare due volte"),
                                                 PerMessaggio(letta.Percorso())));
                // Deeper keys are checked for duplicates but not listed.
                if (pila.size() <= 2)
                    chiavi.push_back(letta);
                // Moved last, after the set and the list have their copies. An object that opens
                // next takes its section from here.
                livello.UltimaChiave = std::move(chiave);
            }
            // Jumps to the closing quote, so brackets, commas and digits inside a text are not
            // read as structure.
            i = fine;
            break;
        }
        default:
            if (c == '-' || c == '.' || (c >= '0' && c <= '9')) {
                const TParola numero = ParolaA(testo, i);
                if (!NumeroJson(numero.Testo))
                    Rifiuta(nome, RigaColonna(PosizioneDi(testo, i)) + ": "
                                      + Tradotto(QT_TRANSLATE_NOOP("Scenario",
                                                                   "numero scritto in un modo che JSON non ammette: %1"),
                                                 PerMessaggio(numero.Testo)));
                // Stops on the number's last byte because the loop adds one: for 12.5 at offset 6,
                // i becomes 9 and the delimiter at 10 is still seen.
                i = numero.Inizio + qsizetype(numero.Testo.size()) - 1;
            }
            break;
        }
    }
    return chiavi;
}

} // namespace tarvelo::scenario

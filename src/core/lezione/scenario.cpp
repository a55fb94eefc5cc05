#include "scenario.h"

#include "controlli.h"
#include "errore_sistema.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace tarvelo {

namespace {

constexpr std::string_view ChiaveFormato = "formato";
constexpr std::string_view ChiaveVersione = "versione";
constexpr std::string_view ChiaveTitolo = "titolo";
constexpr std::string_view ChiaveDescrizione = "descrizione";
// The view settings' section, and its one key.
constexpr std::string_view ChiaveVista = "vista";
constexpr std::string_view ChiaveGrafici = "grafici";

QString Q(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// Text from a file or a path, fit for a one-line message: control characters
// become '?', and text longer than massimo bytes is cut at a character
// boundary.
std::string PerMessaggio(std::string_view testo, std::size_t massimo = 60)
{
    std::string r;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (r.size() >= massimo && (c & 0xC0) != 0x80) {
            r += "…";
            break;
        }
        r += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    return r;
}

std::string NomeFile(const QString& nome)
{
    return PerMessaggio(QDir::toNativeSeparators(nome).toStdString(), 300);
}

std::string Numero(double v)
{
    char testo[32];
    const auto r = std::to_chars(testo, testo + sizeof testo, v);
    return std::string(testo, r.ptr);
}

// A message's text in the language in force; its placeholders take the
// arguments in one pass, so a file's name holding "%1" stays as it is.
std::string Tradotto(const char* testo)
{
    return QCoreApplication::translate("Scenario", testo).toStdString();
}

template <typename... T>
std::string Tradotto(const char* testo, const T&... argomenti)
{
    return QCoreApplication::translate("Scenario", testo).arg(Q(argomenti)...).toStdString();
}

[[noreturn]] void Rifiuta(const QString& nome, const std::string& dettaglio)
{
    throw EScenarioNonValido(
        Tradotto(QT_TRANSLATE_NOOP("Scenario", "Lo scenario \"%1\" non si può aprire: %2"), NomeFile(nome), dettaglio));
}

// Line and column (in characters) of a byte offset.
struct TPosizione {
    int Riga = 1;
    int Colonna = 1;
};

TPosizione PosizioneDi(const QByteArray& testo, qsizetype offset)
{
    TPosizione p;
    const qsizetype fine = std::min(offset, testo.size());
    for (qsizetype i = 0; i < fine; ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (c == '\n') {
            ++p.Riga;
            p.Colonna = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++p.Colonna;
        }
    }
    return p;
}

std::string Riga(const TPosizione& p)
{
    return Tradotto(QT_TRANSLATE_NOOP("Scenario", "riga %1"), std::to_string(p.Riga));
}

std::string RigaColonna(const TPosizione& p)
{
    return Tradotto(QT_TRANSLATE_NOOP("Scenario", "riga %1, colonna %2"), std::to_string(p.Riga),
                    std::to_string(p.Colonna));
}

// The offset of the first byte that does not belong to well-formed UTF-8
// (no overlong forms, no surrogates, nothing past U+10FFFF), or -1.
qsizetype PrimoErroreUtf8(const QByteArray& testo)
{
    const auto* p = reinterpret_cast<const unsigned char*>(testo.constData());
    const qsizetype n = testo.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int lunghezza = 0;
        char32_t punto = 0;
        char32_t minimo = 0;
        if ((c & 0xE0) == 0xC0) {
            lunghezza = 2, punto = c & 0x1F, minimo = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            lunghezza = 3, punto = c & 0x0F, minimo = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            lunghezza = 4, punto = c & 0x07, minimo = 0x10000;
        } else {
            return i;
        }
        if (i + lunghezza > n)
            return i;
        for (int k = 1; k < lunghezza; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
            punto = (punto << 6) | (p[i + k] & 0x3F);
        }
        if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF))
            return i;
        i += lunghezza;
    }
    return -1;
}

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
    if (const std::string_view senzaSegno = std::string_view(minuscola).substr(
            minuscola.starts_with('-') || minuscola.starts_with('+') ? 1 : 0);
        senzaSegno == "nan" || senzaSegno == "infinity" || senzaSegno == "inf")
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "NaN e Infinity non sono numeri ammessi in uno scenario (trovato "
                                                      "%1): serve un numero finito"),
                        PerMessaggio(parola));
    double v = 0;
    const char* fine = parola.data() + parola.size();
    if (const auto r = std::from_chars(parola.data(), fine, v); r.ptr == fine && r.ec == std::errc::result_out_of_range)
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "il numero %1 è fuori dall'intervallo dei numeri a 64 bit"),
                        PerMessaggio(parola));
    return {};
}

std::string ErroreSintassi(const QJsonParseError& errore, const QByteArray& testo)
{
    const bool valore = errore.error == QJsonParseError::IllegalValue || errore.error == QJsonParseError::IllegalNumber
                        || errore.error == QJsonParseError::TerminationByNumber;
    const auto [inizioParola, parola] = ParolaA(testo, errore.offset);
    // A bad value is shown where it begins, not where the parser gave up.
    const TPosizione p = PosizioneDi(testo, valore ? inizioParola : errore.offset);
    if (valore) {
        if (std::string spiegato = ValoreNonValido(parola); !spiegato.empty())
            return RigaColonna(p) + ": " + spiegato;
    }

    // A parser that runs out of text, or stops in its last word, is reading a
    // file cut short.
    qsizetype fineTesto = testo.size();
    while (fineTesto > 0 && std::string_view(" \t\r\n,:[{").find(testo[fineTesto - 1]) != std::string_view::npos)
        --fineTesto;
    const auto parteDi = [&parola = parola](std::string_view letterale) { return letterale.starts_with(parola); };
    const bool letteraleTroncato = !parola.empty() && (parteDi("true") || parteDi("false") || parteDi("null"))
                                   && testo.endsWith(QByteArray::fromStdString(parola));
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

// A key as the file has it: top-level keys have no section; the keys of the
// objects right under the top level have that object's key as section.
struct TChiaveLetta {
    std::string Sezione;
    std::string Chiave;
    int Riga = 0;

    std::string Percorso() const { return Sezione.empty() ? Chiave : Sezione + "." + Chiave; }
};

bool Esadecimale(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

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
        if (c < 0x20) {
            errato = j;
            controllo = true;
            return -1;
        }
        if (c != '\\')
            continue;
        errato = j;
        controllo = false;
        const char dopo = j + 1 < testo.size() ? testo[j + 1] : '\0';
        if (std::string_view("\"\\/bfnrt").find(dopo) != std::string_view::npos) {
            ++j;
            continue;
        }
        if (dopo != 'u' || j + 6 > testo.size() || !std::all_of(testo.begin() + j + 2, testo.begin() + j + 6, Esadecimale))
            return -1;
        const unsigned codice = Codice16(testo, j + 2);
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

// Walks text that the parser has accepted. The parser lets through a few
// things that are not JSON ("\q", a line end inside quotes, ".5") and keeps
// the last of two equal keys without a word: all of these are refused here.
// Lists the keys of the two top levels in the order of the file.
std::vector<TChiaveLetta> ChiaviNelFile(const QByteArray& testo, const QString& nome)
{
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
            ++riga;
            break;
        case '{': {
            TLivello livello;
            livello.Oggetto = true;
            livello.AttesaChiave = true;
            if (pila.size() == 1 && pila.front().Oggetto)
                livello.Sezione = pila.front().UltimaChiave;
            pila.push_back(std::move(livello));
            break;
        }
        case '[':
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
                if (!livello.Chiavi.insert(chiave).second)
                    Rifiuta(nome, Riga({riga, 1}) + ": "
                                      + Tradotto(QT_TRANSLATE_NOOP("Scenario", "la chiave \"%1\" compare due volte"),
                                                 PerMessaggio(letta.Percorso())));
                if (pila.size() <= 2)
                    chiavi.push_back(letta);
                livello.UltimaChiave = std::move(chiave);
            }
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
                i = numero.Inizio + qsizetype(numero.Testo.size()) - 1;
            }
            break;
        }
    }
    return chiavi;
}

// What a key must hold, as the messages say it.
constexpr const char* UnNumero = QT_TRANSLATE_NOOP("Scenario", "un numero");
constexpr const char* UnTesto = QT_TRANSLATE_NOOP("Scenario", "un testo");
constexpr const char* UnOggetto = QT_TRANSLATE_NOOP("Scenario", "un oggetto { }");
constexpr const char* VeroOFalso = QT_TRANSLATE_NOOP("Scenario", "true o false");

//: A value a run would refuse: where it is, what is needed, the value: "chiave "oggetto1.massa" (riga 9): serve
//: una massa maggiore di 0, non -3"
constexpr const char* ValoreRifiutato = QT_TRANSLATE_NOOP("Scenario", "%1: %2, non %3");

std::string Tipo(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return v.toBool() ? "true" : "false";
    case QJsonValue::Double:
        return Tradotto(UnNumero);
    case QJsonValue::String:
        return Tradotto(UnTesto);
    case QJsonValue::Array:
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "un elenco [ ]"));
    case QJsonValue::Object:
        return Tradotto(UnOggetto);
    case QJsonValue::Undefined:
        break;
    }
    return Tradotto(QT_TRANSLATE_NOOP("Scenario", "niente"));
}

// Title and description are shown in a window's title and in a box of text:
// the title keeps to one line, the description to lines and tabs.
std::optional<std::string> ControllaTesto(std::string_view chiave, const std::string& testo)
{
    const bool titolo = chiave == ChiaveTitolo;
    for (const char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f)
            continue;
        if (!titolo && (c == '\n' || c == '\t'))
            continue;
        return titolo ? Tradotto(QT_TRANSLATE_NOOP("Scenario", "il titolo va su una riga sola, senza caratteri di controllo"))
                      : Tradotto(QT_TRANSLATE_NOOP("Scenario", "la descrizione ammette a capo e tabulazioni, ma nessun "
                                                               "altro carattere di controllo"));
    }
    return std::nullopt;
}

const TDescrizioneCampo* CampoDellaChiave(const std::string& percorso)
{
    for (const TDescrizioneCampo& d : CampiImpostazione())
        if (!d.Chiave.empty() && d.Chiave == percorso)
            return &d;
    return nullptr;
}

std::pair<std::string_view, std::string_view> Dividi(std::string_view chiave)
{
    const auto punto = chiave.find('.');
    return {chiave.substr(0, punto), chiave.substr(punto + 1)};
}

bool Sezione(std::string_view chiave)
{
    for (const TDescrizioneCampo& d : CampiImpostazione())
        if (!d.Chiave.empty() && Dividi(d.Chiave).first == chiave)
            return true;
    return false;
}

// "vista.grafici": one list per chart, top to bottom, of the series it plots,
// by their names ("vx1", "cm_x"). rifiuta says what is wrong and does not
// return.
template <typename FRifiuta>
TSceltaGrafici LeggiGrafici(const QJsonValue& valore, const FRifiuta& rifiuta)
{
    const auto forma = [&] {
        rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "serve un elenco [ ] che per ciascuno dei %1 grafici tenga "
                                                       "l'elenco dei nomi delle sue serie"),
                         std::to_string(NumeroGrafici)));
    };
    const QJsonArray grafici = valore.toArray();
    if (!valore.isArray() || grafici.size() != static_cast<qsizetype>(NumeroGrafici))
        forma();
    TSceltaGrafici scelta;
    for (std::size_t g = 0; g < NumeroGrafici; ++g) {
        const QJsonValue elenco = grafici.at(static_cast<qsizetype>(g));
        if (!elenco.isArray())
            forma();
        for (const QJsonValue& voce : elenco.toArray()) {
            if (!voce.isString())
                forma();
            const std::string chiave = voce.toString().toStdString();
            const auto serie = SerieDaChiave(chiave);
            if (!serie)
                rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "la serie \"%1\" non esiste"), PerMessaggio(chiave)));
            if (scelta.Ha(g, *serie))
                rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "la serie \"%1\" compare due volte nello stesso grafico"),
                                 PerMessaggio(chiave)));
            scelta.Metti(g, *serie);
        }
    }
    return scelta;
}

} // namespace

TScenario LeggiScenarioDaTesto(const QByteArray& testo, const QString& nome)
{
    // The bytes before the parser: what it lets through or says badly.
    if (testo.size() > DimensioneMassimaScenario)
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file supera 1 MB, troppo per uno scenario")));
    if (testo.trimmed().isEmpty())
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file è vuoto")));
    if (testo.startsWith("\xEF\xBB\xBF"))
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file comincia con il segno BOM, che uno scenario non "
                                                             "ammette: salvalo come UTF-8 senza BOM")));
    if (testo.startsWith("\xFF\xFE") || testo.startsWith("\xFE\xFF"))
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file è in UTF-16: salvalo come UTF-8 senza BOM")));
    if (const qsizetype errato = PrimoErroreUtf8(testo); errato >= 0)
        Rifiuta(nome, RigaColonna(PosizioneDi(testo, errato)) + ": "
                          + Tradotto(QT_TRANSLATE_NOOP("Scenario", "il testo non è UTF-8 valido")));

    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError)
        Rifiuta(nome, ErroreSintassi(errore, testo));
    if (!documento.isObject())
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "serve un oggetto JSON tra graffe { }, non un elenco")));
    const std::vector<TChiaveLetta> chiavi = ChiaviNelFile(testo, nome);
    const QJsonObject radice = documento.object();

    const auto dove = [&](const std::string& percorso) {
        for (const TChiaveLetta& c : chiavi)
            if (c.Percorso() == percorso)
                return Tradotto(QT_TRANSLATE_NOOP("Scenario", "chiave \"%1\" (%2)"), PerMessaggio(percorso),
                                Riga({c.Riga, 1}));
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "chiave \"%1\""), PerMessaggio(percorso));
    };
    // atteso is one of the texts above, untranslated.
    const auto tipoErrato = [&](const std::string& percorso, const char* atteso, const QJsonValue& v) {
        //: Where, what the key must hold, what it holds: "chiave "versione" (riga 3): serve un numero, non un testo"
        std::string dettaglio =
            Tradotto(QT_TRANSLATE_NOOP("Scenario", "%1: serve %2, non %3"), dove(percorso), Tradotto(atteso), Tipo(v));
        double numero = 0;
        const std::string testoValore = v.toString().toStdString();
        const char* fine = testoValore.data() + testoValore.size();
        if (v.isString() && atteso == UnNumero
            && std::from_chars(testoValore.data(), fine, numero).ptr == fine && !testoValore.empty())
            dettaglio += Tradotto(QT_TRANSLATE_NOOP("Scenario", " (togli le virgolette intorno a %1)"),
                                  PerMessaggio(testoValore));
        Rifiuta(nome, dettaglio);
    };

    // What the file is comes first: a newer file may well hold keys that this
    // version does not know.
    const QJsonValue formato = radice.value(Q(ChiaveFormato));
    if (formato.isUndefined())
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "manca la chiave \"formato\": non è uno scenario di Tarvelo")));
    if (formato.toString() != Q(FormatoScenario))
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "%1: non è uno scenario di Tarvelo (serve \"%2\")"),
                               dove(std::string(ChiaveFormato)), FormatoScenario));
    const QJsonValue versione = radice.value(Q(ChiaveVersione));
    if (versione.isUndefined())
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "manca la chiave \"versione\"")));
    if (!versione.isDouble())
        tipoErrato(std::string(ChiaveVersione), UnNumero, versione);
    const double numeroVersione = versione.toDouble();
    if (!(numeroVersione >= 1) || std::floor(numeroVersione) != numeroVersione)
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "%1: serve un numero intero da 1 in su, non %2"),
                               dove(std::string(ChiaveVersione)), Numero(numeroVersione)));
    if (numeroVersione > VersioneScenario)
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "è nella versione %1 del formato, più recente di questo "
                                                             "Tarvelo, che legge fino alla %2: aggiorna Tarvelo per aprirlo"),
                               Numero(numeroVersione), std::to_string(VersioneScenario)));

    TScenario scenario;
    // Every key, in the order of the file, so the first fault is the one named.
    for (const TChiaveLetta& c : chiavi) {
        const std::string percorso = c.Percorso();
        if (c.Sezione.empty()) {
            const QJsonValue v = radice.value(QString::fromStdString(c.Chiave));
            if (c.Chiave == ChiaveFormato || c.Chiave == ChiaveVersione)
                continue;
            if (c.Chiave == ChiaveTitolo || c.Chiave == ChiaveDescrizione) {
                if (!v.isString())
                    tipoErrato(percorso, UnTesto, v);
                if (auto problema = ControllaTesto(c.Chiave, v.toString().toStdString()))
                    Rifiuta(nome, dove(percorso) + ": " + *problema);
            } else if (Sezione(c.Chiave) || c.Chiave == ChiaveVista) {
                if (!v.isObject())
                    tipoErrato(percorso, UnOggetto, v);
            } else {
                Rifiuta(nome, dove(percorso) + ": " + Tradotto(QT_TRANSLATE_NOOP("Scenario", "chiave sconosciuta")));
            }
            continue;
        }
        if (c.Sezione == ChiaveVista && c.Chiave == ChiaveGrafici) {
            scenario.Grafici = LeggiGrafici(radice.value(Q(ChiaveVista)).toObject().value(Q(ChiaveGrafici)),
                                            [&](const std::string& perche) { Rifiuta(nome, dove(percorso) + ": " + perche); });
            continue;
        }
        const TDescrizioneCampo* campo = CampoDellaChiave(percorso);
        if (campo == nullptr)
            Rifiuta(nome, dove(percorso) + ": " + Tradotto(QT_TRANSLATE_NOOP("Scenario", "chiave sconosciuta")));
        const QJsonValue v =
            radice.value(QString::fromStdString(c.Sezione)).toObject().value(QString::fromStdString(c.Chiave));
        if (campo->Casella ? !v.isBool() : !v.isDouble())
            tipoErrato(percorso, campo->Casella ? VeroOFalso : UnNumero, v);
    }

    // Every field, from its key or its initial text.
    scenario.Titolo = radice.value(Q(ChiaveTitolo)).toString().toStdString();
    scenario.Descrizione = radice.value(Q(ChiaveDescrizione)).toString().toStdString();
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (d.Chiave.empty())
            continue;
        const auto [sezione, chiave] = Dividi(d.Chiave);
        const QJsonValue v = radice.value(Q(sezione)).toObject().value(Q(chiave));
        if (v.isUndefined())
            continue;
        if (d.Casella)
            scenario.Valori.SetMolla(v.toBool());
        else
            scenario.Valori[d.Campo] = v.toDouble();
    }
    scenario.Valori[TCampo::ConstMolla2] = scenario.Valori[TCampo::ConstMolla];
    scenario.Valori[TCampo::LungMolla2] = scenario.Valori[TCampo::LungMolla];

    if (const auto errato = ControllaValori(scenario.Valori))
        Rifiuta(nome, Tradotto(ValoreRifiutato, dove(std::string(Descrizione(errato->Campo).Chiave)), errato->Atteso,
                               Numero(scenario.Valori[errato->Campo])));
    return scenario;
}

TScenario LeggiScenario(const QString& percorso)
{
    const QFileInfo info(percorso);
    if (info.isDir())
        Rifiuta(percorso, Tradotto(QT_TRANSLATE_NOOP("Scenario", "è una cartella, non un file")));
    QFile file(percorso);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int numero = errno;
        Rifiuta(percorso, numero == ENOENT || (numero == 0 && !info.exists())
                              ? Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file non esiste"))
                              : DescriviErroreSistema(numero));
    }
    // One byte past the limit is enough to know that it is past.
    errno = 0;
    const QByteArray testo = file.read(DimensioneMassimaScenario + 1);
    if (file.error() != QFileDevice::NoError)
        Rifiuta(percorso, Tradotto(QT_TRANSLATE_NOOP("Scenario", "errore di lettura: %1"), DescriviErroreSistema(errno)));
    return LeggiScenarioDaTesto(testo, percorso);
}

QByteArray TestoScenario(const TScenario& scenario)
{
    QJsonObject radice;
    radice.insert(Q(ChiaveFormato), Q(FormatoScenario));
    radice.insert(Q(ChiaveVersione), VersioneScenario);
    radice.insert(Q(ChiaveTitolo), QString::fromStdString(scenario.Titolo));
    radice.insert(Q(ChiaveDescrizione), QString::fromStdString(scenario.Descrizione));

    // The writer gives each double its shortest exact text.
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (d.Chiave.empty())
            continue;
        const auto [sezione, chiave] = Dividi(d.Chiave);
        QJsonObject oggetto = radice.value(Q(sezione)).toObject();
        oggetto.insert(Q(chiave), d.Casella ? QJsonValue(scenario.Valori.Molla()) : QJsonValue(scenario.Valori[d.Campo]));
        radice.insert(Q(sezione), oggetto);
    }
    if (scenario.Grafici) {
        QJsonArray grafici;
        for (std::size_t g = 0; g < NumeroGrafici; ++g) {
            QJsonArray serie;
            for (std::size_t i = 0; i < NumeroSerie; ++i)
                if (scenario.Grafici->Ha(g, static_cast<TSerie>(i)))
                    serie.append(Q(ChiaveSerie(static_cast<TSerie>(i))));
            grafici.append(serie);
        }
        radice.insert(Q(ChiaveVista), QJsonObject{{Q(ChiaveGrafici), grafici}});
    }
    return QJsonDocument(radice).toJson(QJsonDocument::Indented);
}

namespace {

// Why the temporary copy could not be made next to the file.
std::string MotivoCreazione(const QString& percorso, int numero)
{
    const QFileInfo info(percorso);
    const QString cartella = info.absolutePath();
    const std::string nomeCartella = NomeFile(cartella);
    // The toolkit refuses a write-protected file itself, leaving errno alone.
    if (info.exists() && !info.isWritable())
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file esistente è protetto in scrittura"));
    switch (numero) {
    case ENOENT:
        return QFileInfo(cartella).isDir()
                   ? Tradotto(QT_TRANSLATE_NOOP("Scenario", "la cartella \"%1\" non accetta nuovi file"), nomeCartella)
                   : Tradotto(QT_TRANSLATE_NOOP("Scenario", "la cartella \"%1\" non esiste"), nomeCartella);
    case ENOTDIR:
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "una parte del percorso \"%1\" non è una cartella"), nomeCartella);
    case EACCES:
    case EPERM:
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "non hai il permesso di scrivere nella cartella \"%1\""),
                        nomeCartella);
    case EROFS:
        return Tradotto(QT_TRANSLATE_NOOP("Scenario", "la cartella \"%1\" è su un disco in sola lettura"), nomeCartella);
    default:
        return DescriviErroreSistema(numero);
    }
}

} // namespace

void SalvaScenario(const TScenario& scenario, const QString& percorso)
{
    const auto rifiuta = [&](const std::string& perche) {
        throw EScenarioNonSalvato(Tradotto(QT_TRANSLATE_NOOP("Scenario", "Lo scenario \"%1\" non si può salvare: %2"),
                                           NomeFile(percorso), perche));
    };
    if (const auto errato = ControllaValori(scenario.Valori))
        rifiuta(Tradotto(ValoreRifiutato, NomeLeggibile(errato->Campo), errato->Atteso,
                         Numero(scenario.Valori[errato->Campo])));
    if (auto problema = ControllaTesto(ChiaveTitolo, scenario.Titolo))
        rifiuta(*problema);
    if (auto problema = ControllaTesto(ChiaveDescrizione, scenario.Descrizione))
        rifiuta(*problema);

    // The temporary copy would take the place of whatever is there: only an
    // ordinary file may be replaced.
    const QFileInfo info(percorso);
    if (info.isDir())
        rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "al suo posto c'è una cartella")));
    if (info.exists() && !info.isFile())
        rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "al suo posto c'è un file speciale (un dispositivo, una coda), "
                                                       "non un file normale")));

    const QByteArray testo = TestoScenario(scenario);
    QSaveFile file(percorso);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        rifiuta(MotivoCreazione(percorso, errno));
    // Written straight to the descriptor, so that a failure keeps its errno.
    const char* dati = testo.constData();
    qsizetype resto = testo.size();
    while (resto > 0) {
        const ssize_t scritti = ::write(file.handle(), dati, static_cast<std::size_t>(resto));
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            const int numero = errno;
            file.cancelWriting();
            rifiuta(DescriviErroreSistema(numero));
        }
        dati += scritti;
        resto -= scritti;
    }
    errno = 0;
    if (!file.commit())
        rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file vecchio non si è potuto sostituire: %1"),
                         DescriviErroreSistema(errno)));
}

} // namespace tarvelo

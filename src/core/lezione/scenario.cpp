/*
 * Reads a lesson's scenario from JSON and writes it back. LeggiScenario fetches the bytes and
 * hands them to LeggiScenarioDaTesto, which checks in turn the raw bytes, the syntax, the format
 * and version, and each key's name and type, before ValoriDalFile copies the values and
 * ControllaValori judges them. Each stage relies on what the one before has established, so their
 * order matters. Rifiuta must not return, since the code after a call goes on as if there were no
 * fault. SalvaScenario checks values and texts first, and only then passes TestoScenario's bytes
 * on to be written.
 */
#include "scenario.h"

#include "controlli.h"
#include "errore_sistema.h"
#include "messaggi_scenario.h"
#include "salvataggio_scenario.h"
#include "scansione_json.h"
#include "schema_scenario.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <vector>

namespace tarvelo {

using namespace scenario;

namespace {

// The bytes before the parser: what it lets through or says badly.
void ControllaByte(const QByteArray& testo, const QString& nome)
{
    // LeggiScenario stops reading one byte past the limit, so this test is what refuses a file
    // that is too large.
    if (testo.size() > DimensioneMassimaScenario)
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file supera 1 MB, troppo per uno scenario")));
    if (testo.trimmed().isEmpty())
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file è vuoto")));
    // A UTF-8 BOM is itself valid UTF-8, so the encoding check further down would not report it.
    if (testo.startsWith("\xEF\xBB\xBF"))
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file comincia con il segno BOM, che uno scenario non "
                                                             "ammette: salvalo come UTF-8 senza BOM")));
    // These bytes can never occur in UTF-8: tested after the general check, a UTF-16 file would
    // only be called invalid, without the advice on how to save it.
    if (testo.startsWith("\xFF\xFE") || testo.startsWith("\xFE\xFF"))
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "il file è in UTF-16: salvalo come UTF-8 senza BOM")));
    if (const qsizetype errato = PrimoErroreUtf8(testo); errato >= 0)
        Rifiuta(nome, RigaColonna(PosizioneDi(testo, errato)) + ": "
                          + Tradotto(QT_TRANSLATE_NOOP("Scenario", "il testo non è UTF-8 valido")));
}

// Every field, from its key or its initial text, with the title and the
// description; body 2's copies of the spring take body 1's values.
void ValoriDalFile(const QJsonObject& radice, TScenario& scenario)
{
    scenario.Titolo = radice.value(Q(ChiaveTitolo)).toString().toStdString();
    scenario.Descrizione = radice.value(Q(ChiaveDescrizione)).toString().toStdString();
    for (const TDescrizioneCampo& d : CampiImpostazione()) {
        if (d.Chiave.empty())
            continue;
        const auto [sezione, chiave] = Dividi(d.Chiave);
        // A missing section becomes an empty object, so its keys come out undefined and the fields
        // keep their initial values.
        const QJsonValue v = radice.value(Q(sezione)).toObject().value(Q(chiave));
        if (v.isUndefined())
            continue;
        if (d.Casella)
            scenario.Valori.SetMolla(v.toBool());
        else
            scenario.Valori[d.Campo] = v.toDouble();
    }
    // Done after the loop, so the copies follow body 1 whether its values came from the file or
    // are the initial ones.
    scenario.Valori[TCampo::ConstMolla2] = scenario.Valori[TCampo::ConstMolla];
    scenario.Valori[TCampo::LungMolla2] = scenario.Valori[TCampo::LungMolla];
}

} // namespace

TScenario LeggiScenarioDaTesto(const QByteArray& testo, const QString& nome)
{
    ControllaByte(testo, nome);

    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError)
        Rifiuta(nome, ErroreSintassi(errore, testo));
    if (!documento.isObject())
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "serve un oggetto JSON tra graffe { }, non un elenco")));
    // QJsonObject keeps neither the order of the file nor line numbers, so the keys are also taken
    // from the raw bytes: this list gives the order and the place of each key, radice gives the
    // values.
    const std::vector<TChiaveLetta> chiavi = ChiaviNelFile(testo, nome);
    const QJsonObject radice = documento.object();

    // Adds the line when the key is in the file. A key that the file leaves out has no line, so it
    // is named alone.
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
        // The hint appears only when the whole string reads as a number: "12" gets it, "12 kg"
        // does not, and the empty string is excluded because from_chars would stop at its end too.
        // atteso is compared by address, so callers must pass UnNumero itself and not a text equal
        // to it.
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
    // A value that is not a string reads as an empty one, so a number or null here is refused by
    // the same test.
    if (formato.toString() != Q(FormatoScenario))
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "%1: non è uno scenario di Tarvelo (serve \"%2\")"),
                               dove(std::string(ChiaveFormato)), FormatoScenario));
    const QJsonValue versione = radice.value(Q(ChiaveVersione));
    if (versione.isUndefined())
        Rifiuta(nome, Tradotto(QT_TRANSLATE_NOOP("Scenario", "manca la chiave \"versione\"")));
    if (!versione.isDouble())
        tipoErrato(std::string(ChiaveVersione), UnNumero, versione);
    const double numeroVersione = versione.toDouble();
    // Written as a negation so that NaN would fail too. 0 fails the first part and 1.5 the second,
    // since its floor is 1.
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
            // Both were checked above; they are skipped here only so that they do not end up as
            // unknown keys.
            if (c.Chiave == ChiaveFormato || c.Chiave == ChiaveVersione)
                continue;
            if (c.Chiave == ChiaveTitolo || c.Chiave == ChiaveDescrizione) {
                if (!v.isString())
                    tipoErrato(percorso, UnTesto, v);
                if (auto problema = ControllaTesto(c.Chiave, v.toString().toStdString()))
                    Rifiuta(nome, dove(percorso) + ": " + *problema);
            } else if (Sezione(c.Chiave) || c.Chiave == ChiaveVista) {
                // Without this, "oggetto1": 5 would later read as an empty object, and its fields
                // would take their initial values without a word.
                if (!v.isObject())
                    tipoErrato(percorso, UnOggetto, v);
            } else {
                Rifiuta(nome, dove(percorso) + ": " + Tradotto(QT_TRANSLATE_NOOP("Scenario", "chiave sconosciuta")));
            }
            continue;
        }
        // The view's keys are not settings fields, so they are handled before the field lookup,
        // which would call them unknown. When the key is absent this line is not reached and
        // Grafici stays empty, which means that the file does not say.
        if (c.Sezione == ChiaveVista && c.Chiave == ChiaveGrafici) {
            scenario.Grafici = LeggiGrafici(radice.value(Q(ChiaveVista)).toObject().value(Q(ChiaveGrafici)),
                                            [&](const std::string& perche) { Rifiuta(nome, dove(percorso) + ": " + perche); });
            continue;
        }
        if (c.Sezione == ChiaveVista && c.Chiave == ChiaveGuide) {
            scenario.Guide = LeggiGuide(radice.value(Q(ChiaveVista)).toObject().value(Q(ChiaveGuide)),
                                        [&](const std::string& perche) { Rifiuta(nome, dove(percorso) + ": " + perche); });
            continue;
        }
        // Other keys under "vista" arrive here as well, and are refused unless a settings field
        // has that path.
        const TDescrizioneCampo* campo = CampoDellaChiave(percorso);
        if (campo == nullptr)
            Rifiuta(nome, dove(percorso) + ": " + Tradotto(QT_TRANSLATE_NOOP("Scenario", "chiave sconosciuta")));
        const QJsonValue v =
            radice.value(QString::fromStdString(c.Sezione)).toObject().value(QString::fromStdString(c.Chiave));
        // A check box takes only true or false, so 0 and 1 are refused, and a number field does
        // not take true.
        if (campo->Casella ? !v.isBool() : !v.isDouble())
            tipoErrato(percorso, campo->Casella ? VeroOFalso : UnNumero, v);
    }

    ValoriDalFile(radice, scenario);

    // Judges the complete set, initial values and spring copies included, so it must come after
    // ValoriDalFile.
    if (const auto errato = ControllaValori(scenario.Valori))
        Rifiuta(nome, Tradotto(ValoreRifiutato, dove(std::string(Descrizione(errato->Campo).Chiave)), errato->Atteso,
                               Numero(scenario.Valori[errato->Campo])));
    return scenario;
}

TScenario LeggiScenario(const QString& percorso)
{
    const QFileInfo info(percorso);
    // Asked before opening, so that a folder gets its own message instead of the system's error.
    if (info.isDir())
        Rifiuta(percorso, Tradotto(QT_TRANSLATE_NOOP("Scenario", "è una cartella, non un file")));
    QFile file(percorso);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        // Copied at once, because the calls that build the message may change errno. If it is
        // still 0, the system gave no reason, and info.exists() decides whether the file is
        // missing.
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
        // Walls that lose nothing are what a file without the key means, so
        // a lesson that keeps them writes the same file as before they could.
        if (d.Campo == TCampo::CoeffElastPareti && scenario.Valori[d.Campo] == 1.0)
            continue;
        const auto [sezione, chiave] = Dividi(d.Chiave);
        // QJsonObject is a value: this is a copy of the section as built so far, empty for its
        // first key, and it must be inserted again below or the new key would be lost. Starting
        // from a new object instead would drop the section's earlier keys.
        QJsonObject oggetto = radice.value(Q(sezione)).toObject();
        oggetto.insert(Q(chiave), d.Casella ? QJsonValue(scenario.Valori.Molla()) : QJsonValue(scenario.Valori[d.Campo]));
        radice.insert(Q(sezione), oggetto);
    }
    QJsonObject vista;
    if (scenario.Grafici) {
        QJsonArray grafici;
        for (std::size_t g = 0; g < NumeroGrafici; ++g) {
            QJsonArray serie;
            for (std::size_t i = 0; i < NumeroSerie; ++i)
                if (scenario.Grafici->Ha(g, static_cast<TSerie>(i)))
                    serie.append(Q(ChiaveSerie(static_cast<TSerie>(i))));
            // An empty chart is still written, as [ ], because LeggiGrafici wants exactly one list
            // per chart: {ek1}, none and {vel1} give [["ek1"], [], ["vel1"]].
            grafici.append(serie);
        }
        vista.insert(Q(ChiaveGrafici), grafici);
    }
    // No choice and an empty choice differ: the first writes no key, the second writes an empty
    // list, which reads back as no guide drawn.
    if (scenario.Guide) {
        QJsonArray guide;
        for (std::size_t i = 0; i < NumeroGuide; ++i)
            if (scenario.Guide->Ha(static_cast<TGuida>(i)))
                guide.append(Q(ChiaviGuide[i]));
        vista.insert(Q(ChiaveGuide), guide);
    }
    // Left out when neither choice is set, so a scenario without view settings reads back without
    // them.
    if (!vista.isEmpty())
        radice.insert(Q(ChiaveVista), vista);
    return QJsonDocument(radice).toJson(QJsonDocument::Indented);
}

void SalvaScenario(const TScenario& scenario, const QString& percorso)
{
    const auto rifiuta = [&](const std::string& perche) { NonSalvato(percorso, perche); };
    // The same checks that the reader makes, done before the file is touched. The field is called
    // by its readable name, since there is no line of a file to point to.
    if (const auto errato = ControllaValori(scenario.Valori))
        rifiuta(Tradotto(ValoreRifiutato, NomeLeggibile(errato->Campo), errato->Atteso,
                         Numero(scenario.Valori[errato->Campo])));
    if (auto problema = ControllaTesto(ChiaveTitolo, scenario.Titolo))
        rifiuta(*problema);
    if (auto problema = ControllaTesto(ChiaveDescrizione, scenario.Descrizione))
        rifiuta(*problema);
    ScriviFileScenario(TestoScenario(scenario), percorso);
}

} // namespace tarvelo

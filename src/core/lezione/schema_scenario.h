#pragma once

// What a scenario file holds, key by key: the names of the keys, what each
// must hold as the messages say it, the checks of the title and the
// description, and the view's section.

#include "campi.h"
#include "messaggi_scenario.h"
#include "scelta_grafici.h"
#include "scelta_guide.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarvelo::scenario {

inline constexpr std::string_view ChiaveFormato = "formato";
inline constexpr std::string_view ChiaveVersione = "versione";
inline constexpr std::string_view ChiaveTitolo = "titolo";
inline constexpr std::string_view ChiaveDescrizione = "descrizione";
// The view settings' section, and its keys.
inline constexpr std::string_view ChiaveVista = "vista";
inline constexpr std::string_view ChiaveGrafici = "grafici";
inline constexpr std::string_view ChiaveGuide = "guide";

// What a key must hold, as the messages say it.
inline constexpr const char* UnNumero = QT_TRANSLATE_NOOP("Scenario", "un numero");
inline constexpr const char* UnTesto = QT_TRANSLATE_NOOP("Scenario", "un testo");
inline constexpr const char* UnOggetto = QT_TRANSLATE_NOOP("Scenario", "un oggetto { }");
inline constexpr const char* VeroOFalso = QT_TRANSLATE_NOOP("Scenario", "true o false");

//: A value a run would refuse: where it is, what is needed, the value: "chiave "oggetto1.massa" (riga 9): serve
//: una massa maggiore di 0, non -3"
inline constexpr const char* ValoreRifiutato = QT_TRANSLATE_NOOP("Scenario", "%1: %2, non %3");

// What a value is, as the messages say it: "un numero", "null".
std::string Tipo(const QJsonValue& v);

// Title and description are shown in a window's title and in a box of text:
// the title keeps to one line, the description to lines and tabs. What is
// wrong with testo as the key's text, or nothing.
std::optional<std::string> ControllaTesto(std::string_view chiave, const std::string& testo);

// The settings field kept under percorso ("oggetto1.massa"), or null.
const TDescrizioneCampo* CampoDellaChiave(const std::string& percorso);

// "oggetto1.massa" as its section and its key.
std::pair<std::string_view, std::string_view> Dividi(std::string_view chiave);

// Whether chiave is the section of some field's key.
bool Sezione(std::string_view chiave);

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

// "vista.guide": the names of the guides drawn while the guides are shown
// ("posizioni", "velocita"), each once. rifiuta says what is wrong and does
// not return.
template <typename FRifiuta>
TSceltaGuide LeggiGuide(const QJsonValue& valore, const FRifiuta& rifiuta)
{
    if (!valore.isArray())
        rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "serve un elenco [ ] dei nomi delle guide da disegnare")));
    TSceltaGuide scelta;
    scelta.Guide.reset();
    for (const QJsonValue& voce : valore.toArray()) {
        if (!voce.isString())
            rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "serve un elenco [ ] dei nomi delle guide da disegnare")));
        const std::string chiave = voce.toString().toStdString();
        const auto guida = GuidaDaChiave(chiave);
        if (!guida)
            rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "la guida \"%1\" non esiste"), PerMessaggio(chiave)));
        if (scelta.Ha(*guida))
            rifiuta(Tradotto(QT_TRANSLATE_NOOP("Scenario", "la guida \"%1\" compare due volte"), PerMessaggio(chiave)));
        scelta.Metti(*guida);
    }
    return scelta;
}

} // namespace tarvelo::scenario

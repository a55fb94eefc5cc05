/*
 * Answers what a scenario key is and whether a value suits it, for the reader and the writer.
 * Field keys and sections come from the table of CampiImpostazione, so they are not listed again
 * here.
 */
#include "schema_scenario.h"

namespace tarvelo::scenario {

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

std::optional<std::string> ControllaTesto(std::string_view chiave, const std::string& testo)
{
    const bool titolo = chiave == ChiaveTitolo;
    for (const char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        // The cast matters where char is signed: the bytes of "è" (C3 A8) would be negative and
        // pass for control characters. Every byte from 0x80 up is let through.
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
    // Fields without a key are not kept in the file, and must not match an empty path.
    for (const TDescrizioneCampo& d : CampiImpostazione())
        if (!d.Chiave.empty() && d.Chiave == percorso)
            return &d;
    return nullptr;
}

std::pair<std::string_view, std::string_view> Dividi(std::string_view chiave)
{
    // The views point into chiave's text, which must outlive them. Without a dot, punto + 1 wraps
    // round to 0 and both parts are the whole text: "titolo" gives "titolo" twice.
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

} // namespace tarvelo::scenario

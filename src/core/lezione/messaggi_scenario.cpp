/*
 * Builds the texts of the scenario files' errors and throws them. Rifiuta and NonSalvato pass
 * names through NomeFile, which relies on PerMessaggio to keep them short and on one line.
 * PosizioneDi turns a byte offset into the place that Riga and RigaColonna put into words.
 */
#include "messaggi_scenario.h"

#include "scenario.h"

#include <QByteArray>
#include <QDir>

#include <algorithm>
#include <charconv>

namespace tarvelo::scenario {

QString Q(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

std::string PerMessaggio(std::string_view testo, std::size_t massimo)
{
    std::string r;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        // A continuation byte is let through past the limit to finish its character: with massimo
        // 4, "abcèd" gives "abcè…", so the result can be a few bytes longer than massimo.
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
    // The shortest form of a double takes at most 24 characters. to_chars writes no final zero, so
    // r.ptr marks the end.
    char testo[32];
    const auto r = std::to_chars(testo, testo + sizeof testo, v);
    return std::string(testo, r.ptr);
}

std::string Tradotto(const char* testo)
{
    return QCoreApplication::translate("Scenario", testo).toStdString();
}

void Rifiuta(const QString& nome, const std::string& dettaglio)
{
    throw EScenarioNonValido(
        Tradotto(QT_TRANSLATE_NOOP("Scenario", "Lo scenario \"%1\" non si può aprire: %2"), NomeFile(nome), dettaglio));
}

void NonSalvato(const QString& percorso, const std::string& perche)
{
    throw EScenarioNonSalvato(Tradotto(QT_TRANSLATE_NOOP("Scenario", "Lo scenario \"%1\" non si può salvare: %2"),
                                       NomeFile(percorso), perche));
}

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

} // namespace tarvelo::scenario

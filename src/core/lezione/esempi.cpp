#include "esempi.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace tarvelo {

namespace {

const QString Cartella = QStringLiteral(":/esempi");
const QString Estensione = QStringLiteral(".tarvelo");

} // namespace

std::vector<std::string> NomiEsempi()
{
    std::vector<std::string> nomi;
    const QStringList file = QDir(Cartella).entryList({QStringLiteral("*") + Estensione}, QDir::Files, QDir::Name);
    for (const QString& f : file)
        nomi.push_back(f.chopped(Estensione.size()).toStdString());
    return nomi;
}

TScenario LeggiEsempio(std::string_view nome)
{
    const QString nomeQ = QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size()));
    // A name is a file's name in one folder, never a path.
    QFile file(Cartella + QLatin1Char('/') + nomeQ + Estensione);
    if (nomeQ.isEmpty() || nomeQ.contains(QLatin1Char('/')) || !file.open(QIODevice::ReadOnly)) {
        std::string mostrato(nome);
        for (char& c : mostrato)
            if (static_cast<unsigned char>(c) < 0x20)
                c = '?';
        throw EScenarioNonValido("Non c'è nessun esempio \"" + mostrato + "\"");
    }
    return LeggiScenarioDaTesto(file.readAll(), QStringLiteral("esempio ") + nomeQ);
}

} // namespace tarvelo

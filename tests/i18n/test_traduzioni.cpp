#include "../percorso_compilato.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

// Each translation against the sources as they are now: lupdate, run on a
// copy of the .ts, adds every text that is new as unfinished and marks every
// one that is gone; then the copy must hold a finished translation of each
// text and nothing else.

namespace {

QStringList Elenco(const char* valore)
{
    return QString::fromStdString(tarvelo::prove::PercorsoCompilato(valore)).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

struct TMessaggio {
    QString Contesto;
    QString Sorgente;
    QString Traduzione;
    QString Tipo; // "unfinished", "vanished", "obsolete", or empty when finished
};

std::vector<TMessaggio> LeggiTs(const QString& percorso)
{
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
    std::vector<TMessaggio> messaggi;
    QXmlStreamReader xml(&file);
    TMessaggio messaggio;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A message's translation comes last, after its text and any note.
        if (xml.name() == QStringLiteral("name")) {
            messaggio.Contesto = xml.readElementText();
        } else if (xml.name() == QStringLiteral("source")) {
            messaggio.Sorgente = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            messaggio.Tipo = xml.attributes().value(QStringLiteral("type")).toString();
            messaggio.Traduzione = xml.readElementText();
            messaggi.push_back(messaggio);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messaggi;
}

// The placeholders of a text, %1 to %99, each once.
QSet<QString> Segnaposti(const QString& testo)
{
    QSet<QString> trovati;
    static const QRegularExpression segnaposto(QStringLiteral("%[1-9][0-9]?"));
    for (auto it = segnaposto.globalMatch(testo); it.hasNext();)
        trovati.insert(it.next().captured());
    return trovati;
}

std::string Descrivi(const TMessaggio& m)
{
    return (m.Contesto + QStringLiteral(": \"") + m.Sorgente + QStringLiteral("\"")).toStdString();
}

class Traduzione : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella_.isValid());
        const QString originale = QString::fromStdString(GetParam());
        copia_ = cartella_.filePath(QFileInfo(originale).fileName());
        ASSERT_TRUE(QFile::copy(originale, copia_));
        QFile::setPermissions(copia_, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(TARVELO_LUPDATE),
                      Elenco(TARVELO_OPZIONI_LUPDATE) + Elenco(TARVELO_SORGENTI) + QStringList{QStringLiteral("-ts"), copia_});
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        const QString uscita = QString::fromUtf8(lupdate.readAll());
        ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit) << uscita.toStdString();
        ASSERT_EQ(lupdate.exitCode(), 0) << uscita.toStdString();
        messaggi_ = LeggiTs(copia_);
    }

    QTemporaryDir cartella_;
    QString copia_;
    std::vector<TMessaggio> messaggi_;
};

// "cmake --build build --target aggiorna_traduzioni" adds what is new and
// drops what is gone; a translator then fills in what is new.
TEST_P(Traduzione, EveryTextOfTheSourcesIsTranslatedAndNoneIsLeftOver)
{
    ASSERT_GT(messaggi_.size(), 100u);
    for (const TMessaggio& m : messaggi_) {
        if (m.Tipo == QStringLiteral("unfinished"))
            ADD_FAILURE() << "not translated yet: " << Descrivi(m);
        else if (m.Tipo == QStringLiteral("vanished") || m.Tipo == QStringLiteral("obsolete"))
            ADD_FAILURE() << "no longer in the sources: " << Descrivi(m);
        else if (m.Traduzione.trimmed().isEmpty())
            ADD_FAILURE() << "empty translation: " << Descrivi(m);
    }
}

// A translation that drops a placeholder loses a value; one that adds a
// placeholder shows a "%2" to the user.
TEST_P(Traduzione, EveryTranslationKeepsThePlaceholdersOfItsText)
{
    for (const TMessaggio& m : messaggi_)
        if (m.Tipo.isEmpty())
            EXPECT_EQ(Segnaposti(m.Traduzione), Segnaposti(m.Sorgente)) << Descrivi(m);
}

// What the programs carry is what the file says.
TEST_P(Traduzione, TheBuiltInTranslationMatchesTheFile)
{
    QTranslator interna;
    const QString nome = QFileInfo(QString::fromStdString(GetParam())).completeBaseName();
    ASSERT_TRUE(interna.load(QStringLiteral(":/i18n/") + nome + QStringLiteral(".qm"))) << nome.toStdString();
    for (const TMessaggio& m : messaggi_)
        if (m.Tipo.isEmpty())
            EXPECT_EQ(interna.translate(m.Contesto.toUtf8().constData(), m.Sorgente.toUtf8().constData()),
                      m.Traduzione)
                << Descrivi(m);
}

std::vector<std::string> FileTs()
{
    std::vector<std::string> file;
    for (const QString& f : Elenco(TARVELO_FILE_TS))
        file.push_back(f.toStdString());
    return file;
}

INSTANTIATE_TEST_SUITE_P(File, Traduzione, ::testing::ValuesIn(FileTs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return QFileInfo(QString::fromStdString(info.param)).completeBaseName().toStdString();
                         });

} // namespace

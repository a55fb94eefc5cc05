/*
 * Gathers the commands on the lesson's document into one menu and hands the choices to
 * TFileScenario through EseguiGestore, except Esci, which closes the window. The constructor makes
 * the actions; CreaMenu then lays them out and adds two submenus, one refilled whenever it is
 * about to open, the other filled when first needed. The actions are kept beside their Italian
 * source in testi_, so that event can caption them again when the language changes. The menus are
 * held by QPointer, which turns null when a menu is destroyed, so a language change without a menu
 * touches the actions alone.
 */
#include "menu_file.h"

#include "app/file_scenario.h"
#include "app/recenti_scenari.h"
#include "core/lezione/esempi.h"
#include "core/lezione/scenario.h"
#include "platform/errori.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <string>

namespace tarvelo {

namespace {

// The document's texts, for the translators, are all in one context.
constexpr const char* Contesto = "tarvelo::TFileScenario";

// Qt gives the source text back when it finds no translation, so a caption without one stays
// Italian.
QString Traduci(const char* testo)
{
    return QCoreApplication::translate(Contesto, testo);
}

// A name from outside shown as a menu caption: an ampersand is a character,
// not an access key.
QString Didascalia(QString testo)
{
    // "Moto & forze" becomes "Moto && forze", which the menu draws with a single ampersand.
    return testo.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString Da(const std::string& testo)
{
    return QString::fromStdString(testo);
}

} // namespace

TMenuFile::TMenuFile(TFileScenario& file, QWidget& finestra) : QObject(&finestra), file_(file)
{
    setObjectName(QStringLiteral("MenuFileScenario"));
    const auto nuova = [this](const char* testo, const QString& nome, const QKeySequence& tasti) {
        auto* azione = new QAction(Traduci(testo), this);
        // The bare pointer is kept, not a copy of the text, so testo must be a string literal,
        // which lives as long as the program.
        testi_.emplace_back(azione, testo);
        azione->setObjectName(nome);
        azione->setShortcut(tasti);
        azione->setShortcutVisibleInContextMenu(true);
        return azione;
    };
    Nuovo = nuova(QT_TRANSLATE_NOOP("tarvelo::TFileScenario", "&Nuovo"), QStringLiteral("AzioneNuovo"),
                  QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(Nuovo, &QAction::triggered, this, [this] { EseguiGestore([this] { file_.NuovoScenario(); }); });
    Apri = nuova(QT_TRANSLATE_NOOP("tarvelo::TFileScenario", "&Apri…"), QStringLiteral("AzioneApri"),
                 QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(Apri, &QAction::triggered, this, [this] { EseguiGestore([this] { file_.ApriScenario(); }); });
    Salva = nuova(QT_TRANSLATE_NOOP("tarvelo::TFileScenario", "&Salva"), QStringLiteral("AzioneSalva"),
                  QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(Salva, &QAction::triggered, this, [this] { EseguiGestore([this] { file_.SalvaScenario(); }); });
    SalvaConNome = nuova(QT_TRANSLATE_NOOP("tarvelo::TFileScenario", "Salva &con nome…"),
                         QStringLiteral("AzioneSalvaConNome"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(SalvaConNome, &QAction::triggered, this,
            [this] { EseguiGestore([this] { file_.SalvaConNomeScenario(); }); });
    TitoloEDescrizione = nuova(QT_TRANSLATE_NOOP("tarvelo::TFileScenario", "&Titolo e descrizione…"),
                               QStringLiteral("AzioneTitoloEDescrizione"), QKeySequence());
    connect(TitoloEDescrizione, &QAction::triggered, this,
            [this] { EseguiGestore([this] { file_.ModificaTitoloEDescrizione(); }); });
    Esci = nuova(QT_TRANSLATE_NOOP("tarvelo::TFileScenario", "&Esci"), QStringLiteral("AzioneEsci"),
                 QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The window's own close, with its question when the lesson changed.
    connect(Esci, &QAction::triggered, &finestra, &QWidget::close);
}

TMenuFile::~TMenuFile() = default;

// Titles are rebuilt from their sources, never from the text on show, so the language can change
// any number of times. The event still goes on to QObject.
bool TMenuFile::event(QEvent* event)
{
    // The settings window, the parent, passes the change of language on.
    if (event->type() == QEvent::LanguageChange) {
        for (const auto& [azione, testo] : testi_)
            azione->setText(Traduci(testo));
        if (menu_)
            menu_->setTitle(QCoreApplication::translate("tarvelo::TFileScenario", "&File"));
        if (recenti_) {
            recenti_->setTitle(QCoreApplication::translate("tarvelo::TFileScenario", "Apri &recenti"));
            RiempiRecenti();
        }
        // The examples' titles come in the new language when next shown.
        if (esempi_) {
            esempi_->setTitle(QCoreApplication::translate("tarvelo::TFileScenario", "Ese&mpi"));
            // Emptying the menu is what makes the next aboutToShow read the examples again.
            esempi_->clear();
        }
    }
    return QObject::event(event);
}

// The menu belongs to parent, its submenus to the menu, but the actions stay with this object. A
// second call would leave the first menu out of later language changes, since the pointers follow
// the newest.
QMenu* TMenuFile::CreaMenu(QWidget* parent)
{
    auto* menu = new QMenu(QCoreApplication::translate("tarvelo::TFileScenario", "&File"), parent);
    menu->setObjectName(QStringLiteral("MenuFile"));
    menu_ = menu;
    menu->addAction(Nuovo);
    menu->addAction(Apri);
    QMenu* recenti = menu->addMenu(QCoreApplication::translate("tarvelo::TFileScenario", "Apri &recenti"));
    recenti->setObjectName(QStringLiteral("MenuRecenti"));
    recenti_ = recenti;
    recenti->setToolTipsVisible(true);
    connect(recenti, &QMenu::aboutToShow, this, &TMenuFile::RiempiRecenti);
    RiempiRecenti();
    menu->addAction(Salva);
    menu->addAction(SalvaConNome);
    menu->addAction(TitoloEDescrizione);
    menu->addSeparator();
    QMenu* esempi = menu->addMenu(QCoreApplication::translate("tarvelo::TFileScenario", "Ese&mpi"));
    esempi->setObjectName(QStringLiteral("MenuEsempi"));
    esempi_ = esempi;
    esempi->setToolTipsVisible(true);
    // Read when first shown: the start-up does not pay for them.
    connect(esempi, &QMenu::aboutToShow, this, [this, esempi] {
        // An empty menu means not yet read, or cleared by a change of language; otherwise the
        // entries already there are shown again.
        if (esempi->isEmpty())
            EseguiGestore([this, esempi] { RiempiEsempi(*esempi); });
    });
    menu->addSeparator();
    menu->addAction(Esci);
    return menu;
}

void TMenuFile::RiempiRecenti()
{
    if (recenti_)
        RiempiMenuRecenti(*recenti_, *this, [this](const QString& percorso) {
            // The path is copied into the inner handler, which therefore does not lean on the
            // caller's string.
            EseguiGestore([this, percorso] { file_.ApriFile(percorso); });
        });
}

void TMenuFile::RiempiEsempi(QMenu& menu)
{
    // By title, as the menu shows them.
    std::vector<std::pair<std::string, TScenario>> esempi;
    // All the examples are read before the first entry is added: if one throws, the menu stays
    // empty and its next opening tries again.
    for (const std::string& nome : NomiEsempi())
        esempi.emplace_back(nome, LeggiEsempio(nome));
    std::sort(esempi.begin(), esempi.end(), [](const auto& a, const auto& b) {
        // The locale's own order is used, so that accented letters fall where a reader expects
        // them.
        return Da(a.second.Titolo).localeAwareCompare(Da(b.second.Titolo)) < 0;
    });
    for (const auto& [nome, esempio] : esempi) {
        QAction* voce = menu.addAction(Didascalia(Da(esempio.Titolo.empty() ? nome : esempio.Titolo)));
        voce->setObjectName(QStringLiteral("Esempio-%1").arg(Da(nome)));
        // As rich text the tooltip wraps a long description, and a "<" in it shows as a character.
        voce->setToolTip(Qt::convertFromPlainText(Da(esempio.Descrizione)));
        // The name is copied into the handler because the vector it comes from is gone when this
        // method returns.
        connect(voce, &QAction::triggered, this,
                [this, nome] { EseguiGestore([this, nome] { file_.ApriEsempio(nome); }); });
    }
}

} // namespace tarvelo

/*
 * Builds the actions behind the lesson's menus and keeps their ticks, captions and enabled state
 * in step with the run, the view options, the graphs and the graphical window. The state lives in
 * those objects: an action's handler changes them, their signals lead back to Aggiorna, and
 * Aggiorna reads the state again into the actions. CreaBarra can be called for more than one
 * window, since the bars share the same actions and differ only in their menus. Source texts are
 * kept beside actions and menus so that Traduci can write them again when the language changes.
 * The constructor must have created the actions before Aggiorna or CreaBarra runs, because both
 * use them without checking.
 */
#include "azioni_lezione.h"

#include "app/corsa.h"
#include "app/finestra_urti.h"
#include "app/grafici.h"
#include "app/guida_rapida.h"
#include "app/lezione/lezione.h"
#include "app/lingua_programma.h"
#include "app/opzioni_vista.h"
#include "app/programma.h"
#include "app/registrazione.h"
#include "platform/errori.h"
#include "platform/lingua.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>

namespace tarvelo {

namespace {
// Each language by its own name, the one its reader looks for.
QString NomeLingua(const QString& codice)
{
    // These two captions carry a fixed mnemonic; a further language gets its name from QLocale,
    // with the mnemonic on the first letter. For "fr" that is "français", which becomes
    // "&Français".
    if (codice == QStringLiteral("it"))
        return QStringLiteral("&Italiano");
    if (codice == QStringLiteral("en"))
        return QStringLiteral("&English");
    QString nome = QLocale(codice).nativeLanguageName();
    // An empty name has no first character to change.
    if (!nome.isEmpty())
        nome[0] = nome[0].toUpper();
    return QStringLiteral("&") + nome;
}

// Source texts, translated later by Nuova and Traduci, which is why they are only marked here,
// with the class's context spelled out because the table stands outside it. The order must be that
// of TCorsa::Velocita: the constructor pairs caption and speed by index.
const char* const TestiVelocita[] = {
    QT_TRANSLATE_NOOP("tarvelo::TAzioniLezione", "0,2&5×"), QT_TRANSLATE_NOOP("tarvelo::TAzioniLezione", "0,&5×"),
    QT_TRANSLATE_NOOP("tarvelo::TAzioniLezione", "&1×"), QT_TRANSLATE_NOOP("tarvelo::TAzioniLezione", "&2×"),
    QT_TRANSLATE_NOOP("tarvelo::TAzioniLezione", "&4×")};
} // namespace

// Creates the actions and connects them both ways, then brings them up to date. Run, view, graphs
// and window are kept as references, so they must outlive this object.
TAzioniLezione::TAzioniLezione(TProgramma& programma, TSceltaVista& vista, TGrafici& grafici,
                               TRegistrazione& registrazione, QWidget& anteprima, QObject* parent)
    : QObject(parent), programma_(programma), corsa_(programma.Lezione().Corsa()), vista_(vista), grafici_(grafici),
      anteprima_(anteprima)
{
    setObjectName(QStringLiteral("AzioniLezione"));

    Avvia = Nuova(QT_TR_NOOP("&Avvia"), QStringLiteral("AzioneAvvia"));
    Avvia->setShortcut(Qt::Key_F5);
    // One action both starts and stops; Aggiorna changes its caption to match when the run's state
    // changes.
    connect(Avvia, &QAction::triggered, this, [this] { EseguiGestore([this] { programma_.AvviaOArresta(); }); });
    connect(&corsa_, &TCorsa::StatoCambiato, this, &TAzioniLezione::Aggiorna);

    Pausa = Nuova(QT_TR_NOOP("&Pausa"), QStringLiteral("AzionePausa"));
    Pausa->setShortcut(Qt::Key_F6);
    connect(Pausa, &QAction::triggered, this, &TAzioniLezione::PausaTriggered);

    Passo = Nuova(QT_TR_NOOP("Passo a&vanti"), QStringLiteral("AzionePasso"));
    Passo->setShortcut(Qt::Key_F7);
    connect(Passo, &QAction::triggered, this, [this] { EseguiGestore([this] { corsa_.PassoAvanti(); }); });
    PassoIndietro = Nuova(QT_TR_NOOP("Passo &indietro"), QStringLiteral("AzionePassoIndietro"));
    PassoIndietro->setShortcut(Qt::SHIFT | Qt::Key_F7);
    connect(PassoIndietro, &QAction::triggered, this,
            [this] { EseguiGestore([this] { corsa_.PassoIndietro(); }); });
    // Stepping changes which snapshot is shown but not the rest of the menus, so this signal
    // refreshes just the two step actions.
    connect(&corsa_, &TCorsa::Osservata, this, &TAzioniLezione::AggiornaPassi);

    // Borrowed from the recording, not made by Nuova: its caption is not in testi_, so Traduci
    // leaves it alone.
    Registra = registrazione.Azione;

    gruppoVelocita_ = new QActionGroup(this);
    // Aggiorna relies on this: it ticks the current speed and leaves it to the group to untick the
    // previous one.
    gruppoVelocita_->setExclusive(true);
    // Two arrays share a name here: the member Velocita holds the actions, TCorsa::Velocita the
    // speeds, and index i must mean the same speed in both and in TestiVelocita.
    for (std::size_t i = 0; i < Velocita.size(); ++i) {
        QAction* a = Nuova(TestiVelocita[i], QStringLiteral("AzioneVelocita%1").arg(i));
        a->setCheckable(true);
        a->setChecked(TCorsa::Velocita[i] == 1.0);
        gruppoVelocita_->addAction(a);
        const double v = TCorsa::Velocita[i];
        // The signal is triggered, not toggled: setChecked does not emit it, so Aggiorna can tick
        // a speed without setting it on the run again. The speed is captured by value because the
        // loop's variables are gone when the lambda runs.
        connect(a, &QAction::triggered, this, [this, v] { corsa_.SetVelocita(v); });
        Velocita[i] = a;
    }

    RegistroUrti = Nuova(QT_TR_NOOP("Registro degli &urti"), QStringLiteral("AzioneRegistroUrti"));
    Suggerisci(RegistroUrti, QT_TR_NOOP("Una riga per ogni urto e per ogni parete, con le velocità, la quantità di "
                                        "moto e l'energia subito prima e subito dopo"));
    // The window is made at the first request and kept, so later requests bring the same one
    // forward.
    connect(RegistroUrti, &QAction::triggered, this, [this] {
        if (!urti_)
            urti_ = std::make_unique<TFinestraUrti>(programma_.Lezione());
        Porta(*urti_);
    });
    // Remembered as a run's way of going, not the lesson's: the teacher's
    // habit. The run takes the remembered choice once every action exists,
    // since the run's change of state updates them all.
    static const QString chiaveRallenta = QStringLiteral("corsa/rallenta_urti");
    RallentaUrti = Nuova(QT_TR_NOOP("&Rallenta agli urti"), QStringLiteral("AzioneRallentaUrti"));
    RallentaUrti->setCheckable(true);
    Suggerisci(RallentaUrti, QT_TR_NOOP("Dopo ogni urto fra i dischi, mezzo secondo di corsa a 0,25×, poi la "
                                        "velocità scelta"));
    // Being toggled, this also answers a setChecked from code. Aggiorna blocks the signal when it
    // copies the run's state into the tick, so that copy is not written to the settings.
    connect(RallentaUrti, &QAction::toggled, this, [this](bool on) {
        corsa_.SetRallentaAgliUrti(on);
        QSettings().setValue(chiaveRallenta, on);
    });

    Imposta = Nuova(QT_TR_NOOP("&Imposta"), QStringLiteral("AzioneImposta"));
    connect(Imposta, &QAction::triggered, this, [this] { programma_.Porta(TProgramma::TFinestra::Imposta); });
    Anteprima = Nuova(QT_TR_NOOP("Evoluzione &grafica"), QStringLiteral("AzioneAnteprima"));
    connect(Anteprima, &QAction::triggered, this, [this] { programma_.Porta(TProgramma::TFinestra::Anteprima); });
    Dati = Nuova(QT_TR_NOOP("Evoluzione &dati"), QStringLiteral("AzioneDati"));
    connect(Dati, &QAction::triggered, this, [this] { programma_.Porta(TProgramma::TFinestra::Dati); });

    Grafici = Nuova(QT_TR_NOOP("G&rafici"), QStringLiteral("AzioneGrafici"));
    Grafici->setCheckable(true);
    connect(Grafici, &QAction::toggled, this, &TAzioniLezione::GraficiToggled);
    // The way back: when the graphs are shown or hidden by other means, the tick follows.
    connect(&grafici_, &TGrafici::VisibilitaCambiata, this, &TAzioniLezione::Aggiorna);

    Guide = Nuova(QT_TR_NOOP("&Mostra le guide"), QStringLiteral("AzioneGuide"));
    Guide->setCheckable(true);
    Suggerisci(Guide, QT_TR_NOOP("Mostra o toglie tutte le guide scelte qui sotto, come il pulsante "
                                 "\"Vedi guide sistema\""));
    // The options are read whole, changed in one field and set again, so the other choices in the
    // view survive. The handlers below work the same way.
    connect(Guide, &QAction::triggered, this, [this](bool on) {
        TOpzioniVista opzioni = vista_.Opzioni();
        opzioni.Guide = on;
        vista_.SetOpzioni(opzioni);
    });
    connect(&vista_, &TSceltaVista::Cambiate, this, &TAzioniLezione::Aggiorna);

    // In the order of TGuida.
    const struct {
        const char* testo;
        const char* suggerimento;
    } guide[] = {
        {QT_TR_NOOP("&Posizioni"), QT_TR_NOOP("La freccia punteggiata dal centro della scatola a ogni corpo")},
        {QT_TR_NOOP("&Velocità"), QT_TR_NOOP("La freccia continua della velocità di ogni corpo")},
        {QT_TR_NOOP("&Accelerazioni"), QT_TR_NOOP("La freccia tratteggiata dell'accelerazione di ogni corpo")},
        {QT_TR_NOOP("&Linea fra gli oggetti"), QT_TR_NOOP("Il segmento che unisce i centri dei due corpi")},
        {QT_TR_NOOP("&Centro di massa e sua velocità"),
         QT_TR_NOOP("Il centro di massa, in rosso, con la freccia della sua velocità")},
        {QT_TR_NOOP("&Quantità di moto"),
         QT_TR_NOOP("La fascia larga della quantità di moto m·v di ogni corpo, in scala con la massa media")},
    };
    // A guide added to TGuida without a row here stops the build. The order of the rows is not
    // checked, and a swapped pair would put the wrong caption on a guide.
    static_assert(std::size(guide) == NumeroGuide);
    for (std::size_t i = 0; i < NumeroGuide; ++i) {
        const auto guida = static_cast<TGuida>(i);
        QAction* a = Nuova(guide[i].testo, QStringLiteral("AzioneGuida-%1").arg(QLatin1String(ChiaveGuida(guida))));
        a->setCheckable(true);
        Suggerisci(a, guide[i].suggerimento);
        connect(a, &QAction::triggered, this, [this, guida](bool on) {
            TOpzioniVista opzioni = vista_.Opzioni();
            // Ticking a guide while the guides are hidden both selects it and shows them;
            // unticking one just removes it from the selection and leaves Guide as it was, even if
            // no guide remains selected.
            opzioni.Quali.Metti(guida, on);
            // Choosing a guide is asking to see it.
            if (on)
                opzioni.Guide = true;
            vista_.SetOpzioni(opzioni);
        });
        QualiGuide[i] = a;
    }

    Scie = Nuova(QT_TR_NOOP("&Scie"), QStringLiteral("AzioneScie"));
    Scie->setCheckable(true);
    // Connected to toggled, so that setChecked from code changes the view as a click does.
    // Aggiorna therefore has to block this signal when it sets the tick itself.
    connect(Scie, &QAction::toggled, this, [this](bool on) {
        TOpzioniVista opzioni = vista_.Opzioni();
        opzioni.Scie = on;
        vista_.SetOpzioni(opzioni);
    });

    Valori = Nuova(QT_TR_NOOP("&Valori"), QStringLiteral("AzioneValori"));
    Valori->setCheckable(true);
    Suggerisci(Valori, QT_TR_NOOP("Scrive accanto a ogni freccia delle guide il suo valore con l'unità"));
    connect(Valori, &QAction::toggled, this, [this](bool on) {
        TOpzioniVista opzioni = vista_.Opzioni();
        opzioni.Valori = on;
        vista_.SetOpzioni(opzioni);
    });
    PannelloValori = Nuova(QT_TR_NOOP("&Pannello dei valori"), QStringLiteral("AzionePannelloValori"));
    PannelloValori->setCheckable(true);
    Suggerisci(PannelloValori,
               QT_TR_NOOP("Mostra sul disegno il tempo, le velocità, la quantità di moto e le energie, in grande"));
    connect(PannelloValori, &QAction::toggled, this,
            [this](bool on) {
                TOpzioniVista opzioni = vista_.Opzioni();
                opzioni.Pannello = on;
                vista_.SetOpzioni(opzioni);
            });

    DiagrammaQuantita = Nuova(QT_TR_NOOP("Diagramma delle &quantità di moto"),
                              QStringLiteral("AzioneDiagrammaQuantita"));
    DiagrammaQuantita->setCheckable(true);
    Suggerisci(DiagrammaQuantita, QT_TR_NOOP("Accanto al disegno, p₁ e p₂ in coda l'uno all'altro e la loro somma; "
                                             "dopo un urto anche il diagramma di prima, sbiadito"));
    connect(DiagrammaQuantita, &QAction::toggled, this, [this](bool on) {
        TOpzioniVista opzioni = vista_.Opzioni();
        opzioni.Diagramma = on;
        vista_.SetOpzioni(opzioni);
    });
    BarreEnergia = Nuova(QT_TR_NOOP("&Barre dell'energia"), QStringLiteral("AzioneBarreEnergia"));
    BarreEnergia->setCheckable(true);
    Suggerisci(BarreEnergia, QT_TR_NOOP("Accanto al disegno, l'energia cinetica di ogni corpo, quella della molla, "
                                        "il totale e quanto è cambiato dall'avvio"));
    connect(BarreEnergia, &QAction::toggled, this, [this](bool on) {
        TOpzioniVista opzioni = vista_.Opzioni();
        opzioni.Barre = on;
        vista_.SetOpzioni(opzioni);
    });
    SistemaCentroMassa = Nuova(QT_TR_NOOP("Sistema del &centro di massa"), QStringLiteral("AzioneSistemaCentroMassa"));
    SistemaCentroMassa->setCheckable(true);
    Suggerisci(SistemaCentroMassa,
               QT_TR_NOOP("Mostra il moto visto da chi si muove con il centro di massa: il centro di massa resta "
                          "fermo dov'è ora, velocità e valori sono relativi a esso"));
    connect(SistemaCentroMassa, &QAction::toggled, this, [this](bool on) {
        TOpzioniVista opzioni = vista_.Opzioni();
        opzioni.CentroMassa = on;
        vista_.SetOpzioni(opzioni);
    });

    SchermoIntero = Nuova(QT_TR_NOOP("Schermo i&ntero"), QStringLiteral("AzioneSchermoIntero"));
    SchermoIntero->setCheckable(true);
    SchermoIntero->setShortcut(Qt::Key_F11);
    connect(SchermoIntero, &QAction::toggled, this, &TAzioniLezione::SchermoInteroToggled);
    // Full screen can also be entered or left without this action, through the window system for
    // instance; eventFilter then corrects the tick.
    anteprima_.installEventFilter(this);

    GuidaRapida = Nuova(QT_TR_NOOP("&Guida rapida"), QStringLiteral("AzioneGuidaRapida"));
    GuidaRapida->setShortcut(Qt::Key_F1);
    connect(GuidaRapida, &QAction::triggered, this, [this] {
        if (!guida_)
            guida_ = CreaGuidaRapida();
        Porta(*guida_);
    });
    Informazioni = Nuova(QT_TR_NOOP("&Informazioni"), QStringLiteral("AzioneInformazioni"));
    connect(Informazioni, &QAction::triggered, this, [this] {
        if (!informazioni_)
            informazioni_ = CreaInformazioni();
        Porta(*informazioni_);
    });

    // "Aiuto ▸ Lingua": the choice shows at once in every window and is
    // remembered for the next start.
    auto* gruppoLingue = new QActionGroup(this);
    gruppoLingue->setExclusive(true);
    for (const QString& codice : LingueDisponibili()) {
        // Made without Nuova on purpose of its caption: a language's own name is not translated,
        // so it must stay out of testi_.
        auto* a = new QAction(NomeLingua(codice), this);
        a->setObjectName(QStringLiteral("AzioneLingua-%1").arg(codice));
        // Aggiorna compares this code with the active language to find the action to tick.
        a->setData(codice);
        a->setCheckable(true);
        gruppoLingue->addAction(a);
        connect(a, &QAction::triggered, this, [this, codice] {
            // The numbers typed so far are written the new language's way.
            const QLocale prima;
            // The locale in prima must be taken before this call, since a default QLocale is the
            // one in force when it is constructed. The rewriting below needs both the old and the
            // new: 0,5 typed in Italian is 0.5 in English.
            CambiaLingua(codice);
            programma_.Lezione().RiscriviNumeri(prima, QLocale());
            RicordaLingua(codice);
        });
        Lingue.push_back(a);
    }

    // With nothing stored yet the slowing is off. The value goes straight to the run, not through
    // the action, so reading it does not write it back.
    corsa_.SetRallentaAgliUrti(QSettings().value(chiaveRallenta, false).toBool());
    // Sets the starting state even if the line above changed nothing in the run and so caused no
    // update.
    Aggiorna();
}

// Defined here, where TFinestraUrti is a complete type, as its owning pointer needs in order to
// delete it.
TAzioniLezione::~TAzioniLezione() = default;

// Makes an action owned by this object and records its source text, because a translated caption
// cannot serve as the key for the next translation. The text must be marked for translation where
// it is written, and the name is what findChild looks the action up by.
QAction* TAzioniLezione::Nuova(const char* testo, const QString& nome)
{
    auto* azione = new QAction(tr(testo), this);
    testi_.emplace_back(azione, testo);
    azione->setObjectName(nome);
    // Shown beside the caption in the menus, whatever the desktop's habit.
    azione->setShortcutVisibleInContextMenu(true);
    return azione;
}

// Sets the hint a status bar shows for the action, and records its source for Traduci, as Nuova
// does with the caption.
void TAzioniLezione::Suggerisci(QAction* azione, const char* testo)
{
    azione->setStatusTip(tr(testo));
    suggerimenti_.emplace_back(azione, testo);
}

// Adds a menu to a menu bar or, as a submenu, to another menu; the cast finds out which. The new
// menu belongs to dove and goes with it, which is why Traduci checks the stored pointer before
// using it.
QMenu* TAzioniLezione::NuovoMenu(QWidget& dove, const char* titolo)
{
    auto* menu = new QMenu(tr(titolo), &dove);
    if (auto* barra = qobject_cast<QMenuBar*>(&dove))
        barra->addMenu(menu);
    else if (auto* sopra = qobject_cast<QMenu*>(&dove))
        sopra->addMenu(menu);
    menu_.emplace_back(menu, titolo);
    return menu;
}

// Writes the recorded texts again in the language now in force. Avvia and Pausa first fall back to
// their resting captions, so during a run "A&rresta" briefly becomes "&Avvia"; the closing
// Aggiorna puts the right one back and has to stay last.
void TAzioniLezione::Traduci()
{
    for (const auto& [azione, testo] : testi_)
        azione->setText(tr(testo));
    for (const auto& [azione, testo] : suggerimenti_)
        azione->setStatusTip(tr(testo));
    for (const auto& [menu, titolo] : menu_)
        if (menu)
            menu->setTitle(tr(titolo));
    // A bar is destroyed with its window, and its QPointer is then null.
    for (const QPointer<QMenuBar>& barra : barre_)
        if (barra)
            barra->setAccessibleName(tr("Barra dei menu"));
    // The captions that show the run's state.
    Aggiorna();
}

bool TAzioniLezione::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends this event after the state has changed, so Aggiorna already reads the new value
    // from isFullScreen. The event is observed, not consumed.
    if (watched == &anteprima_ && event->type() == QEvent::WindowStateChange)
        Aggiorna();
    return QObject::eventFilter(watched, event);
}

bool TAzioniLezione::event(QEvent* event)
{
    // The graphical window, their parent, passes the change of language on.
    if (event->type() == QEvent::LanguageChange)
        Traduci();
    return QObject::event(event);
}

// Builds a new bar and new menus around the shared actions, so a tick or caption changed once
// shows in both windows. The bar belongs to finestra; the caller puts it in place and can insert
// further menus, as InstallaMenu does.
QMenuBar* TAzioniLezione::CreaBarra(QWidget* finestra)
{
    auto* barra = new QMenuBar(finestra);
    barra->setObjectName(QStringLiteral("BarraMenu"));
    barra->setAccessibleName(tr("Barra dei menu"));
    barre_.emplace_back(barra);

    QMenu* simulazione = NuovoMenu(*barra, QT_TR_NOOP("&Simulazione"));
    simulazione->addAction(Avvia);
    simulazione->addAction(Pausa);
    simulazione->addAction(Passo);
    simulazione->addAction(PassoIndietro);
    simulazione->addSeparator();
    simulazione->addAction(Registra);
    simulazione->addAction(RegistroUrti);
    simulazione->addSeparator();
    QMenu* velocita = NuovoMenu(*simulazione, QT_TR_NOOP("V&elocità"));
    for (QAction* a : Velocita)
        velocita->addAction(a);
    velocita->addSeparator();
    // Kept in the speeds' menu but outside their exclusive group, so it can be ticked together
    // with a speed.
    velocita->addAction(RallentaUrti);

    QMenu* visualizza = NuovoMenu(*barra, QT_TR_NOOP("&Visualizza"));
    visualizza->addAction(Imposta);
    visualizza->addAction(Anteprima);
    visualizza->addAction(Dati);
    visualizza->addSeparator();
    visualizza->addAction(Grafici);
    QMenu* guide = NuovoMenu(*visualizza, QT_TR_NOOP("G&uide"));
    guide->setObjectName(QStringLiteral("MenuGuide"));
    guide->addAction(Guide);
    guide->addSeparator();
    for (QAction* a : QualiGuide)
        guide->addAction(a);
    visualizza->addAction(Scie);
    visualizza->addAction(Valori);
    visualizza->addAction(PannelloValori);
    visualizza->addAction(DiagrammaQuantita);
    visualizza->addAction(BarreEnergia);
    visualizza->addAction(SistemaCentroMassa);
    visualizza->addSeparator();
    visualizza->addAction(SchermoIntero);

    QMenu* aiuto = NuovoMenu(*barra, QT_TR_NOOP("&Aiuto"));
    aiuto->addAction(GuidaRapida);
    // Each language by its own name, whatever the language in force.
    QMenu* lingua = NuovoMenu(*aiuto, QT_TR_NOOP("&Lingua"));
    for (QAction* a : Lingue)
        lingua->addAction(a);
    aiuto->addAction(Informazioni);
    return barra;
}

// Copies the state of run, view, graphs, window and language into the actions, and decides nothing
// itself. It may be called at any moment after construction. The signal blockers last until the
// end of the function and keep the ticks set here from running handlers that would write the same
// state back.
void TAzioniLezione::Aggiorna()
{
    const TCorsa& corsa = corsa_;
    Avvia->setText(corsa.Attiva() ? tr("A&rresta") : tr("&Avvia"));
    Pausa->setText(corsa.InPausa() ? tr("&Riprendi") : tr("&Pausa"));
    Pausa->setEnabled(corsa.Attiva());
    AggiornaPassi();
    // Ticking one speed unticks the others through the group. No blocker is needed, since the
    // speeds' handlers listen to triggered, which setChecked does not emit.
    for (std::size_t i = 0; i < Velocita.size(); ++i)
        if (TCorsa::Velocita[i] == corsa.VelocitaAttuale())
            Velocita[i]->setChecked(true);
    const QSignalBlocker bloccoRallenta(RallentaUrti);
    RallentaUrti->setChecked(corsa.RallentaAgliUrti());

    const QSignalBlocker bloccoGuide(Guide);
    const QSignalBlocker bloccoScie(Scie);
    Guide->setChecked(vista_.Opzioni().Guide);
    for (std::size_t i = 0; i < NumeroGuide; ++i) {
        const QSignalBlocker blocco(QualiGuide[i]);
        QualiGuide[i]->setChecked(vista_.Opzioni().Quali.Ha(static_cast<TGuida>(i)));
    }
    Scie->setChecked(vista_.Opzioni().Scie);
    const QSignalBlocker bloccoGrafici(Grafici);
    Grafici->setChecked(grafici_.Visibile());
    const QSignalBlocker bloccoValori(Valori);
    Valori->setChecked(vista_.Opzioni().Valori);
    const QSignalBlocker bloccoPannello(PannelloValori);
    PannelloValori->setChecked(vista_.Opzioni().Pannello);
    const QSignalBlocker bloccoCentroMassa(SistemaCentroMassa);
    SistemaCentroMassa->setChecked(vista_.Opzioni().CentroMassa);
    const QSignalBlocker bloccoDiagramma(DiagrammaQuantita);
    DiagrammaQuantita->setChecked(vista_.Opzioni().Diagramma);
    const QSignalBlocker bloccoBarre(BarreEnergia);
    BarreEnergia->setChecked(vista_.Opzioni().Barre);
    const QSignalBlocker bloccoSchermo(SchermoIntero);
    // Read from the window itself, which may have changed state on its own. Without the blocker
    // the tick would call SchermoInteroToggled and show the window a second time.
    SchermoIntero->setChecked(anteprima_.isFullScreen());
    for (QAction* a : Lingue)
        if (a->data().toString() == LinguaAttiva())
            a->setChecked(true);
}

void TAzioniLezione::AggiornaPassi()
{
    const TCorsa& corsa = corsa_;
    Passo->setEnabled(corsa.InPausa());
    // Going back needs a pause and a stored snapshot earlier than the one shown. At the oldest one
    // kept Precedente returns null and the action is disabled.
    PassoIndietro->setEnabled(corsa.InPausa() && corsa.Storia().Precedente(corsa.TickMostrato()) != nullptr);
}

void TAzioniLezione::PausaTriggered()
{
    EseguiGestore([this] {
        TCorsa& corsa = corsa_;
        if (corsa.InPausa())
            corsa.Riprendi();
        else
            corsa.Pausa();
    });
}

// Shows or hides the graphs as the tick asks; showing them can fail, and then the tick must not
// stay.
void TAzioniLezione::GraficiToggled(bool mostra)
{
    TGrafici& grafici = grafici_;
    if (!mostra) {
        grafici.Nascondi();
        return;
    }
    if (!grafici.Mostra()) {
        // Without the blocker, unticking would enter this method again with false and call
        // Nascondi for graphs that did not open. The tick is cleared before the error is reported.
        const QSignalBlocker blocco(Grafici);
        Grafici->setChecked(false);
        SegnalaErrore(grafici.Errore().toStdString());
    }
}

// Switches the graphical window between full screen and its normal state, starting from a hidden
// window too.
void TAzioniLezione::SchermoInteroToggled(bool intero)
{
    // Shown first as it opens (placed, laid out): placing a window takes it
    // out of full screen.
    if (!anteprima_.isVisible())
        anteprima_.show();
    if (intero)
        anteprima_.showFullScreen();
    else
        anteprima_.showNormal();
    // The action can be chosen from the settings window's menu, so the picture has to be brought
    // in front and given the focus.
    anteprima_.raise();
    anteprima_.activateWindow();
}

void TAzioniLezione::Porta(QWidget& finestra)
{
    finestra.show();
    finestra.raise();
    finestra.activateWindow();
}

} // namespace tarvelo

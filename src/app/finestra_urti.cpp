/*
 * Shows a run's collision log as a table and hands it out as CSV. TModelloUrti keeps no copy of
 * the events: it reads them from the lesson's log and holds how many rows it has announced to the
 * view and where the greyed ones begin. TFinestraUrti listens to the run only while shown; each
 * signal leads to the model's Aggiorna, which turns the difference between log and announced rows
 * into insertions, removals and repaints. A double click goes the other way, from a row to a
 * moment of the run.
 */
#include "finestra_urti.h"

#include "app/corsa.h"
#include "app/lezione/lezione.h"
#include "core/disegno/valori_frecce.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/lezione/csv_urti.h"
#include "core/lezione/registro_urti.h"
#include "platform/errori.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {

// One column's heading. The texts are kept in the source language and translated at each use, so a
// language change needs no rebuilding. Unita must not be null, because headerData reads its first
// character; Suggerimento may be.
struct TIntestazione {
    const char* Nome;
    const char* Unita; // "" for none
    const char* Suggerimento;
};

// In the order of TModelloUrti::TColonna; the CSV's columns first, in its
// order, then what the table works out from them.
const TIntestazione Intestazioni[] = {
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "t"), "s",
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "La fine del passo di 0,01 s in cui è avvenuto, dall'Avvia")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Evento"), "",
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Urto fra i dischi, o parete incontrata da un disco")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Oggetto"), "",
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Il disco che ha incontrato la parete o trovato il contatto")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "vx₁ prima"), "px/s", nullptr},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "vy₁ prima"), "px/s", nullptr},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "vx₂ prima"), "px/s", nullptr},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "vy₂ prima"), "px/s", nullptr},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "vx₁ dopo"), "px/s", nullptr},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "vy₁ dopo"), "px/s", nullptr},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "vx₂ dopo"), "px/s", nullptr},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "vy₂ dopo"), "px/s", nullptr},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "px prima"), QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "u.m.·px/s"),
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Quantità di moto totale m₁v₁ + m₂v₂")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "py prima"), QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "u.m.·px/s"),
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Quantità di moto totale m₁v₁ + m₂v₂")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "px dopo"), QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "u.m.·px/s"),
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Quantità di moto totale m₁v₁ + m₂v₂")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "py dopo"), QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "u.m.·px/s"),
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Quantità di moto totale m₁v₁ + m₂v₂")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Ec prima"), QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "u.m.·px²/s²"),
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Energia cinetica totale ½m₁v₁² + ½m₂v₂²")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Ec dopo"), QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "u.m.·px²/s²"),
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Energia cinetica totale ½m₁v₁² + ½m₂v₂²")},
    {"|Δp|", QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "u.m.·px/s"),
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Quanto è cambiata la quantità di moto totale: |p dopo − p prima|, "
                                                "0 quando si conserva")},
    {QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "ΔEc"), QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "u.m.·px²/s²"),
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Ec dopo − Ec prima: negativa quando l'urto perde energia")},
    {"e", "",
     QT_TRANSLATE_NOOP("tarvelo::TModelloUrti", "Restituzione efficace di un urto fra i dischi: la velocità relativa "
                                                "lungo la linea dei centri dopo ÷ prima (1 elastico, 0 "
                                                "perfettamente anelastico)")},
};
// A column added to the enum without a heading here, or the reverse, stops the build instead of
// letting headerData read past the array.
static_assert(std::size(Intestazioni) == TModelloUrti::NumeroColonne);

// Looks a text up under the same context name that the table's marks use. One without a
// translation comes back as it is, which is how a unit such as "px/s" passes through.
QString Tradotto(const char* testo)
{
    return QCoreApplication::translate("tarvelo::TModelloUrti", testo);
}

// The decimals of each column: the velocities to a hundredth of a px/s, so
// that a contact's exchange reads exactly in the usual examples.
int Decimali(int colonna)
{
    // Relies on the order of the enum: the other columns up to Vy2Dopo get two decimals, while the
    // momenta, the energies and their differences, which come after it, get one.
    switch (colonna) {
    case TModelloUrti::Tempo:
        return 2;
    case TModelloUrti::Restituzione:
        return 3;
    default:
        return colonna <= TModelloUrti::Vy2Dopo ? 2 : 1;
    }
}

// The step shown: the display tick's last one, all of the log when no run
// is on.
unsigned long long PassoMostrato(const TCorsa& corsa)
{
    // With ten steps to a display tick, tick 3 gives step 30. The value for no run is the largest
    // the type can hold, so no event can lie beyond it.
    return corsa.Attiva() ? corsa.TickMostrato() * TSistema::PassiPerVisualizzazione : ~0ULL;
}

} // namespace

TModelloUrti::TModelloUrti(const TLezione& lezione, QObject* parent) : QAbstractTableModel(parent), lezione_(lezione)
{
}

int TModelloUrti::rowCount(const QModelIndex& parent) const
{
    // The count announced to the view, not the log's size: the two differ between a change of the
    // log and the next Aggiorna, and Qt needs the announced one. A valid parent is a cell, and
    // cells have no rows beneath them.
    return parent.isValid() ? 0 : static_cast<int>(righe_);
}

int TModelloUrti::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumeroColonne;
}

// The one place where a row number is checked. Negative rows, such as the -1 of an invalid index,
// and rows past the end give null; data answers that with an empty value and Csv takes it as the
// end of its loop.
const TEventoUrto* TModelloUrti::Evento(int riga) const
{
    const auto& eventi = lezione_.RegistroUrti().Eventi();
    // The log may have lost rows that the next Aggiorna takes away.
    if (riga < 0 || static_cast<std::size_t>(riga) >= std::min(righe_, eventi.size()))
        return nullptr;
    return &eventi[static_cast<std::size_t>(riga)];
}

QVariant TModelloUrti::data(const QModelIndex& indice, int ruolo) const
{
    const TEventoUrto* e = Evento(indice.row());
    if (e == nullptr)
        return {};
    if (ruolo == Qt::TextAlignmentRole)
        return static_cast<int>(indice.column() == Tipo ? Qt::AlignLeft | Qt::AlignVCenter
                                                        : Qt::AlignRight | Qt::AlignVCenter);
    // A row that is not in the future falls through to an empty value, which leaves the view its
    // usual text colour.
    if (ruolo == Qt::ForegroundRole && Futuro(indice.row()))
        return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    if (ruolo != Qt::DisplayRole)
        return {};

    const bool urto = e->Tipo == TEventoUrto::TTipo::Urto;
    const int c = indice.column();
    if (c == Tipo)
        return urto ? tr("Urto") : tr("Parete");
    if (c == Oggetto)
        return QString::number(e->Oggetto);
    // The event brings the velocities; the masses are the system's at the moment of the call. Csv
    // reads them from the same place, so table and file agree.
    const TBilancioUrto b =
        BilancioUrto(*e, lezione_.Sistema().Corpo1().Massa(), lezione_.Sistema().Corpo2().Massa());
    double v = 0;
    if (c >= Vx1Prima && c <= Vy2Dopo) {
        // The eight velocity columns run before/after, then disc, then axis. For vx₂ dopo, i is 6:
        // not below 4, so Dopo; (6 % 4) / 2 = 1, the second disc; 6 % 2 = 0, the x component.
        // Reordering those columns in the enum breaks this.
        const int i = c - Vx1Prima;
        const auto& velocita = i < 4 ? e->Prima : e->Dopo;
        v = velocita[(i % 4) / 2][i % 2];
    } else {
        switch (c) {
        case Tempo: v = TempoEvento(*e); break;
        case PxPrima: v = b.PxPrima; break;
        case PyPrima: v = b.PyPrima; break;
        case PxDopo: v = b.PxDopo; break;
        case PyDopo: v = b.PyDopo; break;
        case EkPrima: v = b.EkPrima; break;
        case EkDopo: v = b.EkDopo; break;
        // The length of the change, not the change in length: a momentum going from (3, 0) to (0,
        // 4) gives 5, though its size grew only by 1.
        case DeltaP: v = std::hypot(b.PxDopo - b.PxPrima, b.PyDopo - b.PyPrima); break;
        case DeltaEk: v = b.EkDopo - b.EkPrima; break;
        case Restituzione:
            // Restitution belongs to a contact between discs. NAN sends a wall down the same path
            // as a contact whose value cannot be worked out, and both show a dash.
            v = urto ? RestituzioneEfficace(*e) : NAN;
            // Nothing to say: a wall, or a contact that changed nothing.
            if (std::isnan(v))
                return QStringLiteral("—");
            break;
        default: return {};
        }
    }
    return QString::fromStdString(TestoValore(v, Decimali(c)));
}

QVariant TModelloUrti::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    // Row headings and sections out of range go to the base class, which numbers the rows from 1.
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= NumeroColonne)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    const TIntestazione& h = Intestazioni[sezione];
    if (ruolo == Qt::DisplayRole) {
        QString testo = Tradotto(h.Nome);
        // The unit goes on a second line, "px/s" beneath "vx₁ prima"; a column without one keeps a
        // single line.
        if (*h.Unita != '\0')
            testo += QLatin1Char('\n') + Tradotto(h.Unita);
        return testo;
    }
    if (ruolo == Qt::ToolTipRole && h.Suggerimento != nullptr)
        return Tradotto(h.Suggerimento);
    return {};
}

// Brings the view level with the log by comparing counts alone, so it serves for a log that grows
// or is cut at the end. Events replaced by as many others would go unnoticed; Ricarica is for that
// case.
void TModelloUrti::Aggiorna()
{
    const TRegistroUrti& registro = lezione_.RegistroUrti();
    const std::size_t n = registro.Eventi().size();
    if (n < righe_) {
        // Qt wants the last row included and the count changed between the begin and end calls:
        // going from 5 rows to 3 removes rows 3 to 4.
        beginRemoveRows({}, static_cast<int>(n), static_cast<int>(righe_) - 1);
        righe_ = n;
        endRemoveRows();
    }
    // A new run that already has as many events as the old one showed
    // cannot happen: its start is told with none.
    if (n > righe_) {
        beginInsertRows({}, static_cast<int>(righe_), static_cast<int>(n) - 1);
        righe_ = n;
        endInsertRows();
    }
    const std::size_t futuro = std::min(registro.FinoA(PassoMostrato(lezione_.Corsa())), righe_);
    if (futuro != primoFuturo_) {
        const std::size_t da = std::min(futuro, primoFuturo_);
        // Only the rows the boundary passed over are repainted: moving from 5 to 8 touches rows 5,
        // 6 and 7. The clamp leaves out rows just removed: from 8 back to 4 with 6 rows left, it
        // touches rows 4 and 5.
        const std::size_t a = std::min(std::max(futuro, primoFuturo_), righe_);
        primoFuturo_ = futuro;
        if (a > da)
            emit dataChanged(index(static_cast<int>(da), 0), index(static_cast<int>(a) - 1, NumeroColonne - 1),
                             {Qt::ForegroundRole});
    }
}

// Empties the table and fills it again from the log. Needed when a new run may have started
// unobserved, since its count could match or exceed the old one and Aggiorna would keep the old
// rows on screen.
void TModelloUrti::Ricarica()
{
    beginResetModel();
    righe_ = 0;
    primoFuturo_ = 0;
    endResetModel();
    Aggiorna();
}

std::string TModelloUrti::Csv() const
{
    const double m1 = lezione_.Sistema().Corpo1().Massa();
    const double m2 = lezione_.Sistema().Corpo2().Massa();
    std::string testo = std::string(IntestazioneCsvUrti) + '\n';
    // Stops at the first null, so the text has the rows the table has, greyed ones included; an
    // empty table gives the heading line alone.
    for (int riga = 0; const TEventoUrto* e = Evento(riga); ++riga)
        AggiungiRigaCsvUrti(testo, *e, m1, m2);
    return testo;
}

void TModelloUrti::Traduci()
{
    emit headerDataChanged(Qt::Horizontal, 0, NumeroColonne - 1);
    // The cells are told as well as the headings, because the event column shows translated words.
    // With no rows there is no valid range to announce.
    if (righe_ > 0)
        emit dataChanged(index(0, 0), index(static_cast<int>(righe_) - 1, NumeroColonne - 1), {Qt::DisplayRole});
}

// modello_ is a member and also has this window as its QObject parent. It is destroyed with the
// members, before QObject deletes its children, and has left their list by then, so it is not
// deleted twice.
TFinestraUrti::TFinestraUrti(TLezione& lezione, QWidget* parent)
    : QWidget(parent, Qt::Window), lezione_(lezione), modello_(lezione, this)
{
    setObjectName(QStringLiteral("FinestraUrti"));
    auto* colonna = new QVBoxLayout(this);
    spiegazione_ = new QLabel(this);
    spiegazione_->setWordWrap(true);
    colonna->addWidget(spiegazione_);

    tabella_ = new QTableView(this);
    tabella_->setObjectName(QStringLiteral("TabellaUrti"));
    tabella_->setModel(&modello_);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setAlternatingRowColors(true);
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    colonna->addWidget(tabella_, 1);
    // The row number is copied out, as a model index is not meant to be kept.
    connect(tabella_, &QTableView::doubleClicked, this, [this](const QModelIndex& indice) {
        EseguiGestore([this, riga = indice.row()] { VaiAllaRiga(riga); });
    });

    auto* pulsanti = new QHBoxLayout;
    copia_ = new QPushButton(this);
    copia_->setObjectName(QStringLiteral("CopiaCsv"));
    salva_ = new QPushButton(this);
    salva_->setObjectName(QStringLiteral("SalvaCsv"));
    chiudi_ = new QPushButton(this);
    pulsanti->addWidget(copia_);
    pulsanti->addWidget(salva_);
    pulsanti->addStretch(1);
    pulsanti->addWidget(chiudi_);
    colonna->addLayout(pulsanti);
    connect(copia_, &QPushButton::clicked, this, &TFinestraUrti::Copia);
    connect(salva_, &QPushButton::clicked, this, &TFinestraUrti::Salva);
    connect(chiudi_, &QPushButton::clicked, this, &QWidget::close);

    // The visible texts are set there and not above, so that start-up and a language change share
    // one path. It needs the label, the buttons and the table's model already in place.
    Traduci();
    resize(1100, 420);
}

TFinestraUrti::~TFinestraUrti() = default;

void TFinestraUrti::Traduci()
{
    setWindowTitle(tr("Registro degli urti"));
    spiegazione_->setText(tr("Una riga per ogni urto fra i dischi e per ogni parete, con i valori subito prima e "
                             "subito dopo. Doppio clic su una riga: la corsa va in pausa al momento che la precede."));
    copia_->setText(tr("&Copia come CSV"));
    salva_->setText(tr("&Salva come CSV…"));
    chiudi_->setText(tr("C&hiudi"));
    modello_.Traduci();
}

void TFinestraUrti::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange)
        Traduci();
    QWidget::changeEvent(evento);
}

void TFinestraUrti::showEvent(QShowEvent* evento)
{
    Segui(true);
    QWidget::showEvent(evento);
}

void TFinestraUrti::hideEvent(QHideEvent* evento)
{
    Segui(false);
    QWidget::hideEvent(evento);
}

void TFinestraUrti::Segui(bool segui)
{
    // Hidden, the window costs the run nothing; shown again, it catches up
    // at once.
    for (const QMetaObject::Connection& c : connessioni_)
        disconnect(c);
    // The old connections go even when following starts, so that a second show without a hide in
    // between does not leave two sets and run each update twice.
    connessioni_.clear();
    if (!segui)
        return;
    TCorsa& corsa = lezione_.Corsa();
    connessioni_ << connect(&corsa, &TCorsa::Osservata, this, &TFinestraUrti::Aggiorna)
                 << connect(&corsa, &TCorsa::Tagliata, this, &TFinestraUrti::Aggiorna)
                 << connect(&corsa, &TCorsa::StatoCambiato, this, &TFinestraUrti::Aggiorna);
    // Whatever happened meanwhile, a new run too, the rows are read again.
    modello_.Ricarica();
    AdattaColonne();
}

void TFinestraUrti::Aggiorna()
{
    // Following the newest row while the run goes, unless the teacher
    // scrolled up to read an earlier one.
    QScrollBar* barra = tabella_->verticalScrollBar();
    // Read before the model changes: new rows can raise the maximum, and a view that stood at the
    // end would no longer seem to. When all rows fit, value and maximum are equal and the view
    // counts as at the end.
    const bool inFondo = barra->value() == barra->maximum();
    const int prima = modello_.rowCount();
    modello_.Aggiorna();
    // Catches the step from an empty table to its first rows, also after a new run has cleared it.
    // While the table stays empty, AdattaColonne does nothing.
    if (prima == 0)
        AdattaColonne();
    // An update that adds no rows, or comes while the run is not going, leaves the scroll position
    // alone.
    if (inFondo && modello_.rowCount() > prima && lezione_.Corsa().Stato() == TCorsa::TStato::InCorsa)
        tabella_->scrollToBottom();
}

void TFinestraUrti::AdattaColonne()
{
    // Measured once the first rows are there, not at every row: the numbers
    // of one run keep about the same width.
    if (modello_.rowCount() > 0)
        tabella_->resizeColumnsToContents();
}

void TFinestraUrti::VaiAllaRiga(int riga)
{
    const TEventoUrto* e = modello_.Evento(riga);
    TCorsa& corsa = lezione_.Corsa();
    // Without a run there is no moment to go to, and a row the log has already lost has no event.
    if (e == nullptr || !corsa.Attiva())
        return;
    // The teacher asks to look at that moment: a running run stops there.
    corsa.Pausa();
    // The last display tick that ends before the event's step: step k
    // belongs to display tick ceil(k / 10).
    const unsigned long long tick = e->Passo == 0 ? 0 : (e->Passo - 1) / TSistema::PassiPerVisualizzazione;
    // With ten steps to a tick, an event at step 25 gives 24 / 10 = 2, the tick that ends at step
    // 20. One at step 20 gives tick 1, since tick 2 already contains it. Step 0 is handled apart
    // because taking 1 from it would wrap round in an unsigned type.
    corsa.VaiA(tick);
}

bool TFinestraUrti::SalvaCsv(const QString& percorso) const
{
    // QSaveFile writes beside the target and replaces it only on commit, so a save that fails half
    // way leaves an earlier file whole.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string testo = modello_.Csv();
    file.write(testo.data(), static_cast<qint64>(testo.size()));
    // Also answers for the write above: after a failed write, commit gives up and returns false.
    return file.commit();
}

void TFinestraUrti::Copia()
{
    // The same text that SalvaCsv writes, decoded from UTF-8, so that headings and rows match the
    // file's.
    QApplication::clipboard()->setText(QString::fromStdString(modello_.Csv()));
}

void TFinestraUrti::Salva()
{
    const QString percorso = QFileDialog::getSaveFileName(this, tr("Salva il registro degli urti"),
                                                          tr("urti.csv"), tr("Tabelle CSV (*.csv)"));
    // An empty path means the dialogue was cancelled, which is no error and is passed over in
    // silence.
    if (percorso.isEmpty())
        return;
    if (!SalvaCsv(percorso))
        SegnalaErrore(tr("Il registro degli urti non si può salvare in \"%1\".").arg(percorso).toStdString());
}

} // namespace tarvelo

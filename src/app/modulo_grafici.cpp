// The graphs window, built on Qt Charts and Qt SVG. It is a module of its
// own, loaded by the program the first time the window opens; it shares only
// app/finestra_grafici.h with the program.
#include "modulo_grafici.h"

#include "app/descrizione_serie.h"
#include "app/immagine_grafici.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace tarvelo {

// Builds the fixed parts: the save button, then for each chart its axes, view, cursor, menu and
// corner button. The lines themselves come later, from RifaiGrafico. Traduci and ImpostaScelta go
// through the arrays filled in the loop without testing for null, so both must come after it.
TFinestraGraficiCharts::TFinestraGraficiCharts()
{
    setObjectName(QStringLiteral("FormGrafici"));
    resize(680, 760);

    auto* layout = new QVBoxLayout(this);
    auto* comandi = new QHBoxLayout;
    auto* salva = new QPushButton(this);
    salva->setObjectName(QStringLiteral("BtnSalvaImmagine"));
    salva_ = salva;
    comandi->addWidget(salva);
    comandi->addStretch();
    layout->addLayout(comandi);
    connect(salva, &QPushButton::clicked, this, &TFinestraGraficiCharts::ChiediFile);

    for (std::size_t g = 0; g < NumeroGrafici; ++g) {
        auto* chart = new QChart;
        // A plain card: the default shadow and rounded corners cost more
        // to paint than the plot itself, four times a second.
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->setDropShadowEnabled(false);
        chart->setBackgroundRoundness(0);
        chart->legend()->setAlignment(Qt::AlignRight);
        // A short stretch of each line, dashes and all, so that a y
        // component tells from its x in the legend too.
        chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        // The axes write their numbers as the program's language does.
        chart->setLocalizeNumbers(true);
        auto* tempo = new QValueAxis;
        tempo->setLabelFormat(QStringLiteral("%.1f"));
        auto* valore = new QValueAxis;
        // Small titles, so that the units fit beside a plot of any height.
        QFont carattere = valore->titleFont();
        carattere.setPixelSize(11);
        carattere.setBold(false);
        tempo->setTitleFont(carattere);
        valore->setTitleFont(carattere);
        // The chart takes ownership of its axes here. They stay for its whole life, while the
        // series attached to them come and go.
        chart->addAxis(tempo, Qt::AlignBottom);
        chart->addAxis(valore, Qt::AlignLeft);
        assiTempo_[g] = tempo;
        assiValore_[g] = valore;

        // The view takes the chart and the window takes the view, so nothing here is deleted by
        // hand.
        auto* vista = new QChartView(chart, this);
        vista->setObjectName(QStringLiteral("Grafico%1").arg(g + 1));
        vista->setRenderHint(QPainter::Antialiasing);
        vista->setMinimumHeight(180);
        // The cursor follows the mouse without a button held.
        vista->viewport()->setMouseTracking(true);
        // Mouse events reach the viewport, not the view around it, so the filter goes there;
        // eventFilter compares with the same object.
        vista->viewport()->installEventFilter(this);
        layout->addWidget(vista, 1);
        viste_[g] = vista;
        cursori_[g].emplace(*chart);
        // The cursor is placed in pixels inside the plot area, so a resize or wider axis labels
        // would leave it at the wrong time if it were not placed again.
        connect(chart, &QChart::plotAreaChanged, this, [this] { MostraCursore(); });

        // Each chart's series, from a button in its corner or its
        // context menu.
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("MenuSerie%1").arg(g + 1));
        CreaMenu(*menu, g);
        // A child of the view but in no layout, so it floats over the chart's corner and takes no
        // room from the plot.
        auto* pulsante = new QToolButton(vista);
        pulsante->setObjectName(QStringLiteral("SerieGrafico%1").arg(g + 1));
        pulsante->setMenu(menu);
        pulsante->setPopupMode(QToolButton::InstantPopup);
        pulsante->move(4, 4);
        vista->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(vista, &QWidget::customContextMenuRequested, this,
                [vista, menu](const QPoint& dove) { menu->popup(vista->mapToGlobal(dove)); });
        menu_[g] = menu;
        pulsanti_[g] = pulsante;
    }
    // Runs before any series exists, so it leaves the charts' titles alone; the ImpostaScelta that
    // follows builds all the charts, since serieCreate_ is still false, and gives them their
    // titles.
    Traduci();
    // Empty until the program gives its choice.
    ImpostaScelta(TSceltaGrafici{});
}

TFinestraGraficiCharts::~TFinestraGraficiCharts()
{
    // The charts go with the widget, after what the cursor reads with.
    for (QChartView* vista : viste_) {
        // This class's members are destroyed right after this body, the child views only later, by
        // the QWidget base. A signal or a mouse event in between would bring MostraCursore to
        // cursors and callbacks that no longer exist, so both paths are cut first.
        vista->chart()->disconnect(this);
        vista->viewport()->removeEventFilter(this);
    }
}

// Replaces the line in the charts that draw it. The new points may span less than the old, so the
// extremes are forgotten; the value axis itself moves at the next ImpostaTempo.
void TFinestraGraficiCharts::ImpostaSerie(TSerie serie, const QList<QPointF>& punti)
{
    DimenticaEstremi(serie);
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        if (QLineSeries* s = serie_[g][static_cast<std::size_t>(serie)])
            s->replace(punti);
}

void TFinestraGraficiCharts::AggiungiSerie(TSerie serie, const QList<QPointF>& punti)
{
    if (punti.isEmpty())
        return;
    // The charts lay out a series' whole line again for every point added
    // one by one, so several points go in as one change; a series also
    // refuses a point that is not a number when added, where it keeps one
    // that comes with the others.
    const bool numeri = std::all_of(punti.begin(), punti.end(),
                                    [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
    for (std::size_t g = 0; g < NumeroGrafici; ++g) {
        QLineSeries* s = serie_[g][static_cast<std::size_t>(serie)];
        if (s == nullptr)
            continue;
        // Hidden lines do not count for the axis, as in the full count of RiscalaValori. If the
        // extremes are already forgotten, widening them does no harm: that count starts again from
        // nothing and finds these points in the series.
        if (s->isVisible())
            estremi_[g].Includi(punti);
        if (punti.size() == 1 && numeri)
            s->append(punti.front());
        else
            s->replace(s->points() + punti);
    }
}

// Called after new points, it brings both axes and the cursor up to date. With a start of 0 and an
// end of 25 the axis spans 0 to 30, and stays still until the end passes 30, when it jumps to 60.
void TFinestraGraficiCharts::ImpostaTempo(double inizio, double fine)
{
    // The axis grows in round steps: moving an axis costs the charts far
    // more than new points do, so it moves as seldom as it can.
    const double larghezza = LarghezzaTempo(fine - inizio);
    if (inizio != inizioTempo_ || larghezza != larghezzaTempo_) {
        inizioTempo_ = inizio;
        larghezzaTempo_ = larghezza;
        for (QValueAxis* asse : assiTempo_) {
            asse->setRange(inizio, inizio + larghezza);
            // Six ticks make five steps. The widths LarghezzaTempo gives are multiples of 10, so a
            // step is a whole number of seconds (30 / 5 = 6) and, from a whole start, the labels
            // need no decimals.
            asse->setTickCount(6);
            asse->setLabelFormat(QStringLiteral("%.0f"));
        }
    }
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        RiscalaValori(g, false);
    // The values under the cursor may have changed with the points.
    MostraCursore();
}

// Counts in the first chart that holds the series, and gives 0 when none does. A line just made by
// RifaiGrafico has no points until ImpostaSerie or AggiungiSerie brings some.
int TFinestraGraficiCharts::PuntiDisegnati(TSerie serie) const
{
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        if (const QLineSeries* s = serie_[g][static_cast<std::size_t>(serie)])
            return static_cast<int>(s->count());
    return 0;
}

// Hiding goes by series, not by chart: the bit in nascoste_ applies wherever the series is drawn
// and outlives a rebuilt chart.
void TFinestraGraficiCharts::SetSerieVisibile(TSerie serie, bool visibile)
{
    nascoste_.set(static_cast<std::size_t>(serie), !visibile);
    DimenticaEstremi(serie);
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        if (QLineSeries* s = serie_[g][static_cast<std::size_t>(serie)]) {
            // Must come before RiscalaValori, which counts the lines that are visible at that
            // moment.
            MostraVisibilita(g, serie, *s);
            RiscalaValori(g, true);
        }
    MostraCursore();
}

// Rebuilds the charts whose set of series differs from the one in force, and those never built.
// Rebuilt lines are empty, so whoever changes the choice must then give the points again with
// ImpostaSerie.
void TFinestraGraficiCharts::ImpostaScelta(const TSceltaGrafici& scelta)
{
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        if (scelta.Grafici[g] != scelta_.Grafici[g] || !serieCreate_[g])
            RifaiGrafico(g, scelta.Grafici[g]);
    scelta_ = scelta;
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        for (QAction* azione : menu_[g]->actions())
            if (azione->isCheckable()) {
                // Section headings are not checkable and carry a text as data, so they never reach
                // this conversion to a series.
                const auto serie = static_cast<TSerie>(azione->data().toInt());
                // Without the block, setChecked would emit toggled, and the handler set in
                // CreaMenu would call this method again and report a choice the user never made.
                const QSignalBlocker blocco(azione);
                azione->setChecked(scelta_.Ha(g, serie));
            }
    MostraCursore();
}

QString TFinestraGraficiCharts::TitoloGrafico(std::size_t grafico) const
{
    return viste_[grafico]->chart()->title();
}

void TFinestraGraficiCharts::ImpostaCursore(std::optional<double> tempo)
{
    cursoreCorsa_ = tempo;
    MostraCursore();
}

QString TFinestraGraficiCharts::TestoCursore(std::size_t grafico) const
{
    return cursori_[grafico]->Testo();
}

// Returns what SalvaImmagineGrafici reports. The cursors are hidden before the drawing and put
// back after it, whether or not the file was written.
bool TFinestraGraficiCharts::SalvaImmagine(const QString& percorso)
{
    // The charts as they stand in the window, under what says what they are.
    QRect grafici;
    for (QChartView* vista : viste_)
        grafici |= QRect(vista->mapTo(this, QPoint(0, 0)), vista->size());
    // The picture is the graph: no cursor and no buttons on it.
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        NascondiCursore(g);
    const bool scritto = SalvaImmagineGrafici(percorso, Didascalia ? Didascalia() : TDidascaliaGrafici{}, windowTitle(),
                                              grafici.size(), [&](QPainter& painter) {
                                                  // DisegnaGrafici draws each view where it stands in
                                                  // the window. If the first one starts at (9, 45),
                                                  // this shift brings that corner to (0, 0), the
                                                  // picture's origin.
                                                  painter.translate(-grafici.topLeft());
                                                  DisegnaGrafici(painter);
                                              });
    MostraCursore();
    return scritto;
}

void TFinestraGraficiCharts::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Traduci();
}

bool TFinestraGraficiCharts::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t g = 0; g < NumeroGrafici; ++g) {
        if (watched != viste_[g]->viewport())
            continue;
        if (event->type() == QEvent::MouseMove) {
            // Outside the plot area TempoSotto gives nothing, so over a title or the legend the
            // cursor falls back to the run's time.
            cursoreMouse_ = TempoSotto(g, static_cast<QMouseEvent*>(event)->position());
            MostraCursore();
        } else if (event->type() == QEvent::Leave) {
            cursoreMouse_.reset();
            MostraCursore();
        }
    }
    // The base returns false, so the event is watched but not consumed and the chart still gets
    // it.
    return QWidget::eventFilter(watched, event);
}

void TFinestraGraficiCharts::Traduci()
{
    setWindowTitle(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Grafici")));
    salva_->setText(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Salva &immagine…")));
    salva_->setToolTip(Tradotto(QT_TRANSLATE_NOOP(
        "FinestraGrafici", "Salva i tre grafici come immagine PNG o SVG, con il titolo della lezione e le impostazioni")));
    for (std::size_t g = 0; g < NumeroGrafici; ++g) {
        // QLocale() is the default locale. CambiaLingua sets it before delivering the change of
        // language, so the axes find the new one here.
        viste_[g]->chart()->setLocale(QLocale());
        assiTempo_[g]->setTitleText(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "tempo (s)")));
        pulsanti_[g]->setText(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Serie")));
        pulsanti_[g]->setToolTip(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Sceglie le grandezze di questo grafico")));
        for (QAction* azione : menu_[g]->actions()) {
            // A section heading counts as a separator and holds its Italian source as data; the
            // other entries hold the number of their series.
            if (azione->isSeparator())
                azione->setText(Tradotto(azione->data().toByteArray().constData()));
            else
                azione->setText(Tradotto(DescrizioneDi(static_cast<TSerie>(azione->data().toInt())).nome));
        }
        for (const TDescrizioneSerie& d : Descrizioni)
            if (QLineSeries* serie = serie_[g][static_cast<std::size_t>(d.serie)])
                serie->setName(Tradotto(d.nome));
        if (serieCreate_[g])
            TitolaGrafico(g);
    }
    MostraCursore();
}

void TFinestraGraficiCharts::CreaMenu(QMenu& menu, std::size_t g)
{
    // A heading is added where the quantity changes from one description to the next. Series of
    // one quantity must therefore stand together in Descrizioni, or their heading would appear
    // twice.
    std::optional<TGrandezza> ultima;
    for (const TDescrizioneSerie& d : Descrizioni) {
        if (GrandezzaSerie(d.serie) != ultima) {
            ultima = GrandezzaSerie(d.serie);
            // The section keeps its Italian source, to be told again in
            // another language.
            menu.addSection(Tradotto(GrandezzaDi(d.serie).nome))->setData(QByteArray(GrandezzaDi(d.serie).nome));
        }
        QAction* azione = menu.addAction(Tradotto(d.nome));
        azione->setObjectName(QStringLiteral("Grafico%1-%2")
                                  .arg(g + 1)
                                  .arg(QString::fromUtf8(ChiaveSerie(d.serie).data(),
                                                         static_cast<qsizetype>(ChiaveSerie(d.serie).size()))));
        azione->setCheckable(true);
        azione->setData(static_cast<int>(d.serie));
        connect(azione, &QAction::toggled, this, [this, g, serie = d.serie](bool scelta) {
            // The change is made on a copy: ImpostaScelta compares with scelta_ to find what to
            // rebuild, and would see no difference if scelta_ had been altered first.
            // SceltaCambiata is called afterwards, when the new lines already exist and can take
            // their points.
            TSceltaGrafici nuova = scelta_;
            nuova.Metti(g, serie, scelta);
            ImpostaScelta(nuova);
            if (SceltaCambiata)
                SceltaCambiata(scelta_);
        });
    }
}

// Throws away the chart's lines and makes new ones for the bits set in serie, in the order of
// Descrizioni. Axes, view and menu stay.
void TFinestraGraficiCharts::RifaiGrafico(std::size_t g, const std::bitset<NumeroSerie>& serie)
{
    serieCreate_[g] = true;
    estremi_[g] = TEstremi{};
    QChart* chart = viste_[g]->chart();
    for (QLineSeries*& s : serie_[g]) {
        if (s == nullptr)
            continue;
        chart->removeSeries(s);
        // removeSeries gives the series back to the caller, so it must be deleted here. The loop
        // variable is a reference: clearing it clears the entry in serie_, which other methods
        // test for null.
        delete s;
        s = nullptr;
    }
    for (const TDescrizioneSerie& d : Descrizioni) {
        if (!serie.test(static_cast<std::size_t>(d.serie)))
            continue;
        auto* s = new QLineSeries;
        s->setName(Tradotto(d.nome));
        // One pixel wide: wider lines go through the painter's general
        // stroker, which costs twice as much at every redraw.
        QPen penna(d.colore, 1);
        if (d.tratteggiata)
            penna.setStyle(Qt::DashLine);
        s->setPen(penna);
        // The series must be in the chart before an axis can be attached to it, and its legend
        // markers exist only from here on.
        chart->addSeries(s);
        s->attachAxis(assiTempo_[g]);
        s->attachAxis(assiValore_[g]);
        serie_[g][static_cast<std::size_t>(d.serie)] = s;
        // A series hidden earlier comes back hidden in the new chart.
        MostraVisibilita(g, d.serie, *s);
        // A click on a series' name in the legend shows or hides it;
        // its name stays, dimmed, so that it can be brought back.
        for (QLegendMarker* marcatore : chart->legend()->markers(s))
            connect(marcatore, &QLegendMarker::clicked, this,
                    [this, serie = d.serie] { SetSerieVisibile(serie, !SerieVisibile(serie)); });
    }
    TitolaGrafico(g);
    RiscalaValori(g, true);
}

// Works out the titles from the lines present in serie_, so it must follow any change to them. A
// chart of one quantity takes its titolo; with several, their shorter entries nome are joined by
// commas, in the order of Grandezze.
void TFinestraGraficiCharts::TitolaGrafico(std::size_t g)
{
    std::bitset<NumeroGrandezze> grandezze;
    for (const TDescrizioneSerie& d : Descrizioni)
        if (serie_[g][static_cast<std::size_t>(d.serie)] != nullptr)
            grandezze.set(static_cast<std::size_t>(GrandezzaSerie(d.serie)));
    QChart* chart = viste_[g]->chart();
    QStringList titoli;
    QStringList assi;
    for (std::size_t q = 0; q < NumeroGrandezze; ++q)
        if (grandezze.test(q)) {
            titoli << Tradotto(grandezze.count() == 1 ? Grandezze[q].titolo : Grandezze[q].nome);
            assi << Tradotto(Grandezze[q].asse);
        }
    const QString titolo = titoli.isEmpty() ? Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Nessuna serie scelta"))
                                            : titoli.join(QStringLiteral(", "));
    chart->setTitle(titolo);
    viste_[g]->setAccessibleName(titolo);
    assiValore_[g]->setTitleText(assi.join(QStringLiteral("  |  ")));
}

void TFinestraGraficiCharts::MostraVisibilita(std::size_t g, TSerie serie, QLineSeries& s)
{
    const bool visibile = SerieVisibile(serie);
    s.setVisible(visibile);
    QChart* chart = viste_[g]->chart();
    for (QLegendMarker* marcatore : chart->legend()->markers(&s)) {
        // Hiding a series makes Qt Charts hide its legend marker too. This brings the marker back,
        // so it has to come after setVisible; without it there would be nothing left to click.
        marcatore->setVisible(true);
        QColor testo = chart->legend()->labelColor();
        testo.setAlphaF(visibile ? 1.0f : 0.4f);
        marcatore->setLabelBrush(testo);
        // The colour is taken from the description and not from the marker, so that dimming does
        // not add up over repeated calls.
        QColor colore = DescrizioneDi(serie).colore;
        colore.setAlphaF(visibile ? 1.0f : 0.25f);
        marcatore->setBrush(colore);
        QPen penna = s.pen();
        penna.setColor(colore);
        marcatore->setPen(penna);
    }
}

void TFinestraGraficiCharts::NascondiCursore(std::size_t g)
{
    cursori_[g]->Nascondi();
    DescriviCursore(g, QString());
}

void TFinestraGraficiCharts::DescriviCursore(std::size_t g, const QString& testo)
{
    // A screen reader reads what the cursor reads. Told only when it
    // changes: every redraw passes here, and each telling is an event.
    if (viste_[g]->accessibleDescription() != testo)
        viste_[g]->setAccessibleDescription(testo);
}

// The inverse of the placing done in MostraCursore. The point goes from viewport to scene to chart
// coordinates, the ones plotArea uses.
std::optional<double> TFinestraGraficiCharts::TempoSotto(std::size_t g, QPointF posizione) const
{
    const QChart* chart = viste_[g]->chart();
    const QPointF punto = chart->mapFromScene(viste_[g]->mapToScene(posizione.toPoint()));
    const QRectF area = chart->plotArea();
    if (area.width() <= 0 || !area.contains(punto))
        return std::nullopt;
    const QValueAxis* asse = assiTempo_[g];
    // With an axis from 0 to 30 and a plot 600 pixels wide starting at 50, a point at 200 gives
    // 150 / 600 * 30 = 7.5 seconds.
    return asse->min() + (punto.x() - area.left()) / area.width() * (asse->max() - asse->min());
}

// Takes one reading and shows it in all the charts, so they agree on the time. The mouse comes
// before the run's cursor; with neither, without the Leggi callback or without a reading, the
// cursors are hidden.
void TFinestraGraficiCharts::MostraCursore()
{
    const std::optional<double> tempo = cursoreMouse_ ? cursoreMouse_ : cursoreCorsa_;
    const std::optional<TLetturaGrafici> lettura = tempo && Leggi ? Leggi(*tempo) : std::nullopt;
    for (std::size_t g = 0; g < NumeroGrafici; ++g) {
        if (!lettura) {
            NascondiCursore(g);
            continue;
        }
        const QRectF area = viste_[g]->chart()->plotArea();
        const QValueAxis* asse = assiTempo_[g];
        const double ampiezza = asse->max() - asse->min();
        // Both values are divisors or scales below. The negated test also turns away an amplitude
        // that is not a number.
        if (area.width() <= 0 || !(ampiezza > 0)) {
            NascondiCursore(g);
            continue;
        }
        // The line stands at the time of the reading, which Leggi may have chosen differently from
        // the time asked for.
        const double x = area.left() + (lettura->Tempo - asse->min()) / ampiezza * area.width();
        const QString testo = TestoLettura(*lettura, [&](TSerie serie) {
            return serie_[g][static_cast<std::size_t>(serie)] != nullptr && SerieVisibile(serie);
        });
        cursori_[g]->Mostra(area, x, testo);
        DescriviCursore(g, testo);
    }
}

void TFinestraGraficiCharts::DisegnaGrafici(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (QChartView* vista : viste_) {
        const QRect dove(vista->mapTo(this, QPoint(0, 0)), vista->size());
        // render draws the chart's scene through the painter; the corner button is a widget and
        // not part of the scene, so it stays out.
        vista->render(&painter, QRectF(dove), vista->viewport()->rect());
    }
}

void TFinestraGraficiCharts::ChiediFile()
{
    QString filtro;
    const QString percorso = QFileDialog::getSaveFileName(
        this, Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Salva immagine")), QStringLiteral("grafici.png"),
        Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Immagine PNG (*.png);;Disegno SVG (*.svg)")), &filtro);
    if (percorso.isEmpty())
        return;
    QString nome = percorso;
    // "prova" saved with the SVG filter becomes "prova.svg", while a name with any suffix is left
    // as it is. The test reads the translated filter, so translations must keep the "*.svg"
    // pattern.
    if (QFileInfo(nome).suffix().isEmpty())
        nome += filtro.contains(QStringLiteral("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    SalvaImmagine(nome);
}

// The smallest width of the list that holds the duration: 25 gives 30, and zero gives 10. Past an
// hour it goes by whole hours, so 4000 gives 7200.
double TFinestraGraficiCharts::LarghezzaTempo(double durata)
{
    for (double l : {10.0, 20.0, 30.0, 60.0, 120.0, 180.0, 300.0, 600.0, 900.0, 1200.0, 1800.0, 3600.0})
        if (durata <= l)
            return l;
    return std::ceil(durata / 3600.0) * 3600.0;
}

// Rounds up to 1, 2, 5 or 10 times a power of ten: 0.22 gives 0.5, and 8.14 gives 10. x must be
// above zero, for the logarithm; RiscalaValori ensures it with its smallest amplitude.
double TFinestraGraficiCharts::PassoTondo(double x)
{
    const double potenza = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potenza >= x)
            return m * potenza;
    return 10.0 * potenza;
}

// Fits the value axis to the visible lines. Unless daCapo forces it, the axis stays still while
// the values fit inside it and fill at least a quarter of it, because moving an axis is costly.
void TFinestraGraficiCharts::RiscalaValori(std::size_t grafico, bool daCapo)
{
    TEstremi& estremi = estremi_[grafico];
    // The points are read through again only after DimenticaEstremi or a rebuild; otherwise
    // AggiungiSerie has kept the extremes up to date.
    if (!estremi.Noti) {
        estremi = TEstremi{};
        for (const QLineSeries* s : serie_[grafico])
            if (s != nullptr && s->isVisible())
                estremi.Includi(s->points());
        estremi.Noti = true;
    }
    double minimo = estremi.Minimo;
    double massimo = estremi.Massimo;
    // No finite value among the visible lines: the range 0 to 1 stands in, and the rounding below
    // makes it -0.5 to 1.5.
    if (!(minimo <= massimo)) {
        minimo = 0;
        massimo = 1;
    }
    QValueAxis* asse = assiValore_[grafico];
    const double ampiezzaAsse = asse->max() - asse->min();
    const bool dentro = minimo >= asse->min() && massimo <= asse->max();
    const bool stretto = (massimo - minimo) * 4 < ampiezzaAsse && ampiezzaAsse > 1e-9;
    if (dentro && !stretto && !daCapo)
        return;
    // A flat line still gets an axis around it.
    const double ampiezza = std::max({massimo - minimo, std::fabs(massimo) * 0.1, 1e-6});
    // About five steps, with a margin of a twentieth on either side. Values from 0 to 37 give 37 *
    // 1.1 / 5 = 8.14, so a step of 10, an axis from -10 to 40 and six ticks. A flat line at 5 gets
    // an amplitude of 0.5, a step of 0.2 and an axis from 4.8 to 5.2.
    const double passo = PassoTondo(ampiezza * 1.1 / 5);
    const double basso = std::floor((minimo - ampiezza * 0.05) / passo) * passo;
    const double alto = std::ceil((massimo + ampiezza * 0.05) / passo) * passo;
    // As many decimals as the step needs: 1 for a step of 0.5, 2 for 0.02, none for 10.
    const int decimali = std::max(0, static_cast<int>(-std::floor(std::log10(passo))));
    asse->setRange(basso, alto);
    // Both ends are multiples of the step, so their distance is a whole number of steps; rounding
    // removes the small error of the division.
    asse->setTickCount(static_cast<int>(std::lround((alto - basso) / passo)) + 1);
    asse->setLabelFormat(QStringLiteral("%.") + QString::number(decimali) + QStringLiteral("f"));
}

// Can only widen the range, so values that go away need DimenticaEstremi and a new count. Values
// that are not finite are passed over, as an infinite one would leave the axis without a usable
// range.
void TFinestraGraficiCharts::TEstremi::Includi(const QList<QPointF>& punti)
{
    for (const QPointF& p : punti) {
        if (!std::isfinite(p.y()))
            continue;
        Minimo = std::min(Minimo, p.y());
        Massimo = std::max(Massimo, p.y());
    }
}

// Only marks the charts that hold the series; the new count waits for the next RiscalaValori, so
// several changes in a row cost one reading of the points.
void TFinestraGraficiCharts::DimenticaEstremi(TSerie serie)
{
    for (std::size_t g = 0; g < NumeroGrafici; ++g)
        if (serie_[g][static_cast<std::size_t>(serie)] != nullptr)
            estremi_[g].Noti = false;
}

} // namespace tarvelo

// The caller owns the window it gets.
extern "C" Q_DECL_EXPORT tarvelo::TFinestraGrafici* tarvelo_crea_finestra_grafici()
{
    // extern "C" keeps the function's name plain, so it can be looked up by that name in the
    // loaded module.
    return std::make_unique<tarvelo::TFinestraGraficiCharts>().release();
}

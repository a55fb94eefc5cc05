// The graphs window, built on Qt Charts and Qt SVG. It is a module of its
// own, loaded by the program the first time the window opens; it shares only
// app/finestra_grafici.h with the program.
#include "app/finestra_grafici.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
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

namespace {

QString Tradotto(const char* testo)
{
    return QCoreApplication::translate("FinestraGrafici", testo);
}

struct TDescrizioneSerie {
    TSerie serie;
    const char* nome;
    QColor colore;
    // A y component is dashed, so that it tells from its x in any print.
    bool tratteggiata;
};

// In the order the menus and the legends list them: by quantity, each body's
// first, then the whole system's.
const std::array<TDescrizioneSerie, NumeroSerie> Descrizioni{{
    {TSerie::EnergiaCinetica1, QT_TRANSLATE_NOOP("FinestraGrafici", "Ek Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::EnergiaCinetica2, QT_TRANSLATE_NOOP("FinestraGrafici", "Ek Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::EnergiaCinetica, QT_TRANSLATE_NOOP("FinestraGrafici", "Ek totale"), QColor(30, 30, 30), false},
    {TSerie::EnergiaMolla, QT_TRANSLATE_NOOP("FinestraGrafici", "energia della molla"), QColor(200, 120, 0), false},
    {TSerie::EnergiaMeccanica, QT_TRANSLATE_NOOP("FinestraGrafici", "energia meccanica"), QColor(150, 0, 150), false},
    {TSerie::QuantitaMotoX1, QT_TRANSLATE_NOOP("FinestraGrafici", "px Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::QuantitaMotoY1, QT_TRANSLATE_NOOP("FinestraGrafici", "py Oggetto 1"), QColor(0, 128, 0), true},
    {TSerie::QuantitaMotoX2, QT_TRANSLATE_NOOP("FinestraGrafici", "px Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::QuantitaMotoY2, QT_TRANSLATE_NOOP("FinestraGrafici", "py Oggetto 2"), QColor(0, 0, 255), true},
    {TSerie::QuantitaMotoX, QT_TRANSLATE_NOOP("FinestraGrafici", "px totale"), QColor(128, 0, 0), false},
    {TSerie::QuantitaMotoY, QT_TRANSLATE_NOOP("FinestraGrafici", "py totale"), QColor(0, 128, 128), true},
    {TSerie::VelocitaX1, QT_TRANSLATE_NOOP("FinestraGrafici", "vx Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::VelocitaY1, QT_TRANSLATE_NOOP("FinestraGrafici", "vy Oggetto 1"), QColor(0, 128, 0), true},
    {TSerie::VelocitaX2, QT_TRANSLATE_NOOP("FinestraGrafici", "vx Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::VelocitaY2, QT_TRANSLATE_NOOP("FinestraGrafici", "vy Oggetto 2"), QColor(0, 0, 255), true},
    {TSerie::Velocita1, QT_TRANSLATE_NOOP("FinestraGrafici", "|v| Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::Velocita2, QT_TRANSLATE_NOOP("FinestraGrafici", "|v| Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::X1, QT_TRANSLATE_NOOP("FinestraGrafici", "x Oggetto 1"), QColor(0, 128, 0), false},
    {TSerie::Y1, QT_TRANSLATE_NOOP("FinestraGrafici", "y Oggetto 1"), QColor(0, 128, 0), true},
    {TSerie::X2, QT_TRANSLATE_NOOP("FinestraGrafici", "x Oggetto 2"), QColor(0, 0, 255), false},
    {TSerie::Y2, QT_TRANSLATE_NOOP("FinestraGrafici", "y Oggetto 2"), QColor(0, 0, 255), true},
    {TSerie::CmX, QT_TRANSLATE_NOOP("FinestraGrafici", "x centro di massa"), QColor(255, 0, 0), false},
    {TSerie::CmY, QT_TRANSLATE_NOOP("FinestraGrafici", "y centro di massa"), QColor(255, 0, 0), true},
}};

const TDescrizioneSerie& DescrizioneDi(TSerie serie)
{
    for (const TDescrizioneSerie& d : Descrizioni)
        if (d.serie == serie)
            return d;
    return Descrizioni.front();
}

struct TDescrizioneGrandezza {
    const char* titolo; // of a chart that plots only this
    const char* nome;   // in a chart's title beside others, and as the menu's section
    const char* asse;
    const char* unita;  // after a value the cursor reads
};

// In the order of TGrandezza. The axes' titles stay short, so that the units
// fit beside the plots; the charts' titles spell the mass unit out.
constexpr std::array<TDescrizioneGrandezza, NumeroGrandezze> Grandezze{{
    {QT_TRANSLATE_NOOP("FinestraGrafici", "Energia (u.m. = unità di massa)"), QT_TRANSLATE_NOOP("FinestraGrafici", "Energia"),
     QT_TRANSLATE_NOOP("FinestraGrafici", "E (u.m.·px²/s²)"), QT_TRANSLATE_NOOP("FinestraGrafici", "u.m.·px²/s²")},
    {QT_TRANSLATE_NOOP("FinestraGrafici", "Quantità di moto (u.m. = unità di massa)"),
     QT_TRANSLATE_NOOP("FinestraGrafici", "Quantità di moto"), QT_TRANSLATE_NOOP("FinestraGrafici", "p (u.m.·px/s)"),
     QT_TRANSLATE_NOOP("FinestraGrafici", "u.m.·px/s")},
    {QT_TRANSLATE_NOOP("FinestraGrafici", "Velocità dei due oggetti"), QT_TRANSLATE_NOOP("FinestraGrafici", "Velocità"),
     "v (px/s)", "px/s"},
    {QT_TRANSLATE_NOOP("FinestraGrafici", "Posizione (dal centro della scatola)"),
     QT_TRANSLATE_NOOP("FinestraGrafici", "Posizione"), "x, y (px)", "px"},
}};

const TDescrizioneGrandezza& GrandezzaDi(TSerie serie)
{
    return Grandezze[static_cast<std::size_t>(GrandezzaSerie(serie))];
}

// A value as the cursor reads it: four significant digits, the locale's
// separators, no trailing zeros.
QString Lettura(double v)
{
    const QLocale locale;
    if (!std::isfinite(v))
        return locale.toString(v);
    const int decimali = v == 0 ? 0 : std::clamp(3 - static_cast<int>(std::floor(std::log10(std::fabs(v)))), 0, 6);
    QString testo = locale.toString(v, 'f', decimali);
    if (decimali > 0) {
        while (testo.endsWith(QLatin1Char('0')))
            testo.chop(1);
        if (testo.endsWith(locale.decimalPoint()))
            testo.chop(locale.decimalPoint().size());
    }
    // A value that rounds to zero reads 0, without a sign.
    return testo == QStringLiteral("-0") ? QStringLiteral("0") : testo;
}

class TFinestraGraficiCharts : public QWidget, public TFinestraGrafici {
public:
    TFinestraGraficiCharts()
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
            auto* tempo = new QValueAxis;
            tempo->setLabelFormat(QStringLiteral("%.1f"));
            auto* valore = new QValueAxis;
            // Small titles, so that the units fit beside a plot of any height.
            QFont carattere = valore->titleFont();
            carattere.setPixelSize(11);
            carattere.setBold(false);
            tempo->setTitleFont(carattere);
            valore->setTitleFont(carattere);
            chart->addAxis(tempo, Qt::AlignBottom);
            chart->addAxis(valore, Qt::AlignLeft);
            assiTempo_[g] = tempo;
            assiValore_[g] = valore;

            auto* vista = new QChartView(chart, this);
            vista->setObjectName(QStringLiteral("Grafico%1").arg(g + 1));
            vista->setRenderHint(QPainter::Antialiasing);
            vista->setMinimumHeight(180);
            // The cursor follows the mouse without a button held.
            vista->viewport()->setMouseTracking(true);
            vista->viewport()->installEventFilter(this);
            layout->addWidget(vista, 1);
            viste_[g] = vista;
            CreaCursore(g);
            connect(chart, &QChart::plotAreaChanged, this, [this] { MostraCursore(); });

            // Each chart's series, from a button in its corner or its
            // context menu.
            auto* menu = new QMenu(this);
            menu->setObjectName(QStringLiteral("MenuSerie%1").arg(g + 1));
            CreaMenu(*menu, g);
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
        Traduci();
        // Empty until the program gives its choice.
        ImpostaScelta(TSceltaGrafici{});
    }

    ~TFinestraGraficiCharts() override
    {
        // The charts go with the widget, after what the cursor reads with.
        for (QChartView* vista : viste_) {
            vista->chart()->disconnect(this);
            vista->viewport()->removeEventFilter(this);
        }
    }

    QWidget* Finestra() override { return this; }

    void ImpostaSerie(TSerie serie, const QList<QPointF>& punti) override
    {
        for (std::size_t g = 0; g < NumeroGrafici; ++g)
            if (QLineSeries* s = serie_[g][static_cast<std::size_t>(serie)])
                s->replace(punti);
    }

    void ImpostaTempo(double inizio, double fine) override
    {
        // The axis grows in round steps: moving an axis costs the charts far
        // more than new points do, so it moves as seldom as it can.
        const double larghezza = LarghezzaTempo(fine - inizio);
        if (inizio != inizioTempo_ || larghezza != larghezzaTempo_) {
            inizioTempo_ = inizio;
            larghezzaTempo_ = larghezza;
            for (QValueAxis* asse : assiTempo_) {
                asse->setRange(inizio, inizio + larghezza);
                asse->setTickCount(6);
                asse->setLabelFormat(QStringLiteral("%.0f"));
            }
        }
        for (std::size_t g = 0; g < NumeroGrafici; ++g)
            RiscalaValori(g, false);
        // The values under the cursor may have changed with the points.
        MostraCursore();
    }

    int PuntiDisegnati(TSerie serie) const override
    {
        for (std::size_t g = 0; g < NumeroGrafici; ++g)
            if (const QLineSeries* s = serie_[g][static_cast<std::size_t>(serie)])
                return static_cast<int>(s->count());
        return 0;
    }

    bool SerieVisibile(TSerie serie) const override { return !nascoste_.test(static_cast<std::size_t>(serie)); }

    void SetSerieVisibile(TSerie serie, bool visibile) override
    {
        nascoste_.set(static_cast<std::size_t>(serie), !visibile);
        for (std::size_t g = 0; g < NumeroGrafici; ++g)
            if (QLineSeries* s = serie_[g][static_cast<std::size_t>(serie)]) {
                MostraVisibilita(g, serie, *s);
                RiscalaValori(g, true);
            }
        MostraCursore();
    }

    TSceltaGrafici Scelta() const override { return scelta_; }

    void ImpostaScelta(const TSceltaGrafici& scelta) override
    {
        for (std::size_t g = 0; g < NumeroGrafici; ++g)
            if (scelta.Grafici[g] != scelta_.Grafici[g] || !serieCreate_[g])
                RifaiGrafico(g, scelta.Grafici[g]);
        scelta_ = scelta;
        for (std::size_t g = 0; g < NumeroGrafici; ++g)
            for (QAction* azione : menu_[g]->actions())
                if (azione->isCheckable()) {
                    const auto serie = static_cast<TSerie>(azione->data().toInt());
                    const QSignalBlocker blocco(azione);
                    azione->setChecked(scelta_.Ha(g, serie));
                }
        MostraCursore();
    }

    QString TitoloGrafico(std::size_t grafico) const override { return viste_[grafico]->chart()->title(); }

    void ImpostaCursore(std::optional<double> tempo) override
    {
        cursoreCorsa_ = tempo;
        MostraCursore();
    }

    QString TestoCursore(std::size_t grafico) const override
    {
        return cursori_[grafico].testo->isVisible() ? cursori_[grafico].testo->text() : QString();
    }

    bool SalvaImmagine(const QString& percorso) override
    {
        const TDidascaliaGrafici didascalia = Didascalia ? Didascalia() : TDidascaliaGrafici{};
        // The charts as they stand in the window, under what says what they are.
        QRect grafici;
        for (QChartView* vista : viste_)
            grafici |= QRect(vista->mapTo(this, QPoint(0, 0)), vista->size());
        const int alto = AltezzaIntestazione(didascalia, grafici.width());
        const QSize dimensione(grafici.width(), alto + grafici.height());
        // The picture is the graph: no cursor and no buttons on it.
        for (std::size_t g = 0; g < NumeroGrafici; ++g)
            NascondiCursore(g);
        const auto disegna = [&](QPainter& painter) {
            painter.fillRect(QRect(QPoint(0, 0), dimensione), Qt::white);
            DisegnaIntestazione(painter, didascalia, grafici.width());
            painter.translate(-grafici.left(), alto - grafici.top());
            DisegnaGrafici(painter);
        };
        bool scritto = false;
        if (QFileInfo(percorso).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
            QSvgGenerator svg;
            svg.setFileName(percorso);
            svg.setSize(dimensione);
            svg.setViewBox(QRect(QPoint(0, 0), dimensione));
            svg.setTitle(didascalia.Titolo.isEmpty() ? windowTitle() : didascalia.Titolo);
            svg.setDescription(didascalia.Impostazioni.join(QLatin1Char('\n')));
            QPainter painter;
            if (painter.begin(&svg)) {
                disegna(painter);
                scritto = painter.end();
            }
        } else {
            QImage immagine(dimensione * 2, QImage::Format_ARGB32_Premultiplied);
            immagine.setDevicePixelRatio(2);
            {
                QPainter painter(&immagine);
                disegna(painter);
            }
            scritto = immagine.save(percorso, "PNG");
        }
        MostraCursore();
        return scritto;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            Traduci();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        for (std::size_t g = 0; g < NumeroGrafici; ++g) {
            if (watched != viste_[g]->viewport())
                continue;
            if (event->type() == QEvent::MouseMove) {
                cursoreMouse_ = TempoSotto(g, static_cast<QMouseEvent*>(event)->position());
                MostraCursore();
            } else if (event->type() == QEvent::Leave) {
                cursoreMouse_.reset();
                MostraCursore();
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    struct TCursore {
        QGraphicsLineItem* linea = nullptr;
        QGraphicsRectItem* fondo = nullptr;
        QGraphicsSimpleTextItem* testo = nullptr;
    };

    // Every caption in the language in force; the series keep their points
    // and the charts their choice.
    void Traduci()
    {
        setWindowTitle(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Grafici")));
        salva_->setText(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Salva &immagine…")));
        salva_->setToolTip(Tradotto(QT_TRANSLATE_NOOP(
            "FinestraGrafici", "Salva i tre grafici come immagine PNG o SVG, con il titolo della lezione e le impostazioni")));
        for (std::size_t g = 0; g < NumeroGrafici; ++g) {
            assiTempo_[g]->setTitleText(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "tempo (s)")));
            pulsanti_[g]->setText(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Serie")));
            pulsanti_[g]->setToolTip(Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Sceglie le grandezze di questo grafico")));
            for (QAction* azione : menu_[g]->actions()) {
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

    void CreaMenu(QMenu& menu, std::size_t g)
    {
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
                TSceltaGrafici nuova = scelta_;
                nuova.Metti(g, serie, scelta);
                ImpostaScelta(nuova);
                if (SceltaCambiata)
                    SceltaCambiata(scelta_);
            });
        }
    }

    // The chart's series anew, in the order of the menu, with its title and
    // its value axis's.
    void RifaiGrafico(std::size_t g, const std::bitset<NumeroSerie>& serie)
    {
        serieCreate_[g] = true;
        QChart* chart = viste_[g]->chart();
        for (QLineSeries*& s : serie_[g]) {
            if (s == nullptr)
                continue;
            chart->removeSeries(s);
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
            chart->addSeries(s);
            s->attachAxis(assiTempo_[g]);
            s->attachAxis(assiValore_[g]);
            serie_[g][static_cast<std::size_t>(d.serie)] = s;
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

    // The chart's title and its value axis's, from the quantities it plots.
    void TitolaGrafico(std::size_t g)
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

    void MostraVisibilita(std::size_t g, TSerie serie, QLineSeries& s)
    {
        const bool visibile = SerieVisibile(serie);
        s.setVisible(visibile);
        QChart* chart = viste_[g]->chart();
        for (QLegendMarker* marcatore : chart->legend()->markers(&s)) {
            marcatore->setVisible(true);
            QColor testo = chart->legend()->labelColor();
            testo.setAlphaF(visibile ? 1.0f : 0.4f);
            marcatore->setLabelBrush(testo);
            QColor colore = DescrizioneDi(serie).colore;
            colore.setAlphaF(visibile ? 1.0f : 0.25f);
            marcatore->setBrush(colore);
            QPen penna = s.pen();
            penna.setColor(colore);
            marcatore->setPen(penna);
        }
    }

    void CreaCursore(std::size_t g)
    {
        QChart* chart = viste_[g]->chart();
        TCursore& c = cursori_[g];
        c.linea = new QGraphicsLineItem(chart);
        c.linea->setPen(QPen(QColor(90, 90, 90), 1, Qt::SolidLine));
        c.fondo = new QGraphicsRectItem(chart);
        c.fondo->setPen(QPen(QColor(160, 160, 160), 1));
        c.fondo->setBrush(QColor(255, 255, 255, 225));
        c.testo = new QGraphicsSimpleTextItem(c.fondo);
        QFont carattere = c.testo->font();
        carattere.setPixelSize(11);
        c.testo->setFont(carattere);
        // Above the plot and its series.
        c.linea->setZValue(1000);
        c.fondo->setZValue(1001);
        NascondiCursore(g);
    }

    void NascondiCursore(std::size_t g)
    {
        cursori_[g].linea->hide();
        cursori_[g].fondo->hide();
        cursori_[g].testo->hide();
        viste_[g]->setAccessibleDescription(QString());
    }

    // The time under a point of a chart's view, while it is over the plot.
    std::optional<double> TempoSotto(std::size_t g, QPointF posizione) const
    {
        const QChart* chart = viste_[g]->chart();
        const QPointF punto = chart->mapFromScene(viste_[g]->mapToScene(posizione.toPoint()));
        const QRectF area = chart->plotArea();
        if (area.width() <= 0 || !area.contains(punto))
            return std::nullopt;
        const QValueAxis* asse = assiTempo_[g];
        return asse->min() + (punto.x() - area.left()) / area.width() * (asse->max() - asse->min());
    }

    // The cursor where the mouse is, else where the run put it: one line
    // through the plots at the display tick nearest to that time, and what
    // each chart reads there beside it.
    void MostraCursore()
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
            if (area.width() <= 0 || !(ampiezza > 0)) {
                NascondiCursore(g);
                continue;
            }
            const double x = area.left() + (lettura->Tempo - asse->min()) / ampiezza * area.width();
            TCursore& c = cursori_[g];
            c.linea->setLine(x, area.top(), x, area.bottom());
            QStringList righe{Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "t = %1 s"))
                                  .arg(QLocale().toString(lettura->Tempo, 'f', 1))};
            for (const TDescrizioneSerie& d : Descrizioni) {
                const std::size_t i = static_cast<std::size_t>(d.serie);
                if (serie_[g][i] == nullptr || !SerieVisibile(d.serie))
                    continue;
                righe << QStringLiteral("%1 = %2 %3")
                             .arg(Tradotto(d.nome), Lettura(lettura->Valori[i]), Tradotto(GrandezzaDi(d.serie).unita));
            }
            c.testo->setText(righe.join(QLatin1Char('\n')));
            const QRectF misura = c.testo->boundingRect();
            constexpr double Margine = 4;
            const QSizeF dimensione(misura.width() + 2 * Margine, misura.height() + 2 * Margine);
            // Beside the line, on the side with room.
            double sinistra = x + 6;
            if (sinistra + dimensione.width() > area.right())
                sinistra = x - 6 - dimensione.width();
            c.fondo->setRect(QRectF(QPointF(0, 0), dimensione));
            c.fondo->setPos(std::max(sinistra, 0.0), area.top() + 4);
            c.testo->setPos(Margine, Margine);
            c.linea->show();
            c.fondo->show();
            c.testo->show();
            // A screen reader reads what the cursor reads.
            viste_[g]->setAccessibleDescription(c.testo->text());
        }
    }

    static QFont CarattereTitolo()
    {
        QFont f;
        f.setPixelSize(16);
        f.setBold(true);
        return f;
    }

    static QFont CarattereImpostazioni()
    {
        QFont f;
        f.setPixelSize(12);
        return f;
    }

    static constexpr int MargineIntestazione = 10;

    static int AltezzaIntestazione(const TDidascaliaGrafici& d, int larghezza)
    {
        if (d.Titolo.isEmpty() && d.Impostazioni.isEmpty())
            return 0;
        const int utile = std::max(1, larghezza - 2 * MargineIntestazione);
        int alto = MargineIntestazione;
        if (!d.Titolo.isEmpty())
            alto += QFontMetrics(CarattereTitolo()).boundingRect(QRect(0, 0, utile, 10000), Qt::TextWordWrap, d.Titolo).height() + 4;
        for (const QString& riga : d.Impostazioni)
            alto += QFontMetrics(CarattereImpostazioni()).boundingRect(QRect(0, 0, utile, 10000), Qt::TextWordWrap, riga).height();
        return alto + MargineIntestazione;
    }

    // The lesson's title, then its settings, above the charts.
    static void DisegnaIntestazione(QPainter& painter, const TDidascaliaGrafici& d, int larghezza)
    {
        const int utile = std::max(1, larghezza - 2 * MargineIntestazione);
        int y = MargineIntestazione;
        painter.save();
        painter.setPen(Qt::black);
        const auto scrivi = [&](const QFont& carattere, const QString& testo) {
            painter.setFont(carattere);
            const QRect dove(MargineIntestazione, y, utile, 10000);
            const QRect occupato = painter.boundingRect(dove, Qt::TextWordWrap, testo);
            painter.drawText(dove, Qt::TextWordWrap, testo);
            y += occupato.height();
        };
        if (!d.Titolo.isEmpty()) {
            scrivi(CarattereTitolo(), d.Titolo);
            y += 4;
        }
        for (const QString& riga : d.Impostazioni)
            scrivi(CarattereImpostazioni(), riga);
        painter.restore();
    }

    // The three plots where they stand in the window, as vector drawing.
    void DisegnaGrafici(QPainter& painter)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        for (QChartView* vista : viste_) {
            const QRect dove(vista->mapTo(this, QPoint(0, 0)), vista->size());
            vista->render(&painter, QRectF(dove), vista->viewport()->rect());
        }
    }

    void ChiediFile()
    {
        QString filtro;
        const QString percorso = QFileDialog::getSaveFileName(
            this, Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Salva immagine")), QStringLiteral("grafici.png"),
            Tradotto(QT_TRANSLATE_NOOP("FinestraGrafici", "Immagine PNG (*.png);;Disegno SVG (*.svg)")), &filtro);
        if (percorso.isEmpty())
            return;
        QString nome = percorso;
        if (QFileInfo(nome).suffix().isEmpty())
            nome += filtro.contains(QStringLiteral("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
        SalvaImmagine(nome);
    }

    // 10 s, 20 s, 30 s, 1 min, 2, 3, 5, 10, 15, 20, 30 min, then whole hours.
    static double LarghezzaTempo(double durata)
    {
        for (double l : {10.0, 20.0, 30.0, 60.0, 120.0, 180.0, 300.0, 600.0, 900.0, 1200.0, 1800.0, 3600.0})
            if (durata <= l)
                return l;
        return std::ceil(durata / 3600.0) * 3600.0;
    }

    // 1, 2 or 5 times a power of ten, at least x.
    static double PassoTondo(double x)
    {
        const double potenza = std::pow(10.0, std::floor(std::log10(x)));
        for (double m : {1.0, 2.0, 5.0, 10.0})
            if (m * potenza >= x)
                return m * potenza;
        return 10.0 * potenza;
    }

    // The value axis covers the shown series in round steps. It widens when
    // a value falls outside, and narrows only when the values fill less than
    // a quarter of it (a new run) or when asked to fit anew.
    void RiscalaValori(std::size_t grafico, bool daCapo)
    {
        double minimo = std::numeric_limits<double>::infinity();
        double massimo = -std::numeric_limits<double>::infinity();
        for (const QLineSeries* s : serie_[grafico]) {
            if (s == nullptr || !s->isVisible())
                continue;
            for (const QPointF& p : s->points()) {
                if (!std::isfinite(p.y()))
                    continue;
                minimo = std::min(minimo, p.y());
                massimo = std::max(massimo, p.y());
            }
        }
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
        const double passo = PassoTondo(ampiezza * 1.1 / 5);
        const double basso = std::floor((minimo - ampiezza * 0.05) / passo) * passo;
        const double alto = std::ceil((massimo + ampiezza * 0.05) / passo) * passo;
        const int decimali = std::max(0, static_cast<int>(-std::floor(std::log10(passo))));
        asse->setRange(basso, alto);
        asse->setTickCount(static_cast<int>(std::lround((alto - basso) / passo)) + 1);
        asse->setLabelFormat(QStringLiteral("%.") + QString::number(decimali) + QStringLiteral("f"));
    }

    double inizioTempo_ = std::numeric_limits<double>::quiet_NaN();
    double larghezzaTempo_ = 0;
    std::array<QChartView*, NumeroGrafici> viste_{};
    std::array<QValueAxis*, NumeroGrafici> assiTempo_{};
    std::array<QValueAxis*, NumeroGrafici> assiValore_{};
    std::array<QMenu*, NumeroGrafici> menu_{};
    std::array<QToolButton*, NumeroGrafici> pulsanti_{};
    QPushButton* salva_ = nullptr;
    std::array<TCursore, NumeroGrafici> cursori_{};
    // Each chart's series, null where it does not plot one; owned by the chart.
    std::array<std::array<QLineSeries*, NumeroSerie>, NumeroGrafici> serie_{};
    std::array<bool, NumeroGrafici> serieCreate_{};
    TSceltaGrafici scelta_;
    std::bitset<NumeroSerie> nascoste_;
    std::optional<double> cursoreMouse_;
    std::optional<double> cursoreCorsa_;
};

} // namespace

} // namespace tarvelo

// The caller owns the window it gets.
extern "C" Q_DECL_EXPORT tarvelo::TFinestraGrafici* tarvelo_crea_finestra_grafici()
{
    return std::make_unique<tarvelo::TFinestraGraficiCharts>().release();
}

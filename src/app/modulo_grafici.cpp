// The graphs window, built on Qt Charts and Qt SVG. It is a module of its
// own, loaded by the program the first time the window opens; it shares only
// app/finestra_grafici.h with the program.
#include "app/finestra_grafici.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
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

struct TDescrizioneSerie {
    TSerie serie;
    int grafico; // 0 energy, 1 momentum, 2 speed
    const char* nome;
    QColor colore;
};

const std::array<TDescrizioneSerie, NumeroSerie> Descrizioni{{
    {TSerie::EnergiaCinetica1, 0, QT_TRANSLATE_NOOP("Grafici", "Ek Oggetto 1"), QColor(0, 128, 0)},
    {TSerie::EnergiaCinetica2, 0, QT_TRANSLATE_NOOP("Grafici", "Ek Oggetto 2"), QColor(0, 0, 255)},
    {TSerie::EnergiaCinetica, 0, QT_TRANSLATE_NOOP("Grafici", "Ek totale"), QColor(30, 30, 30)},
    {TSerie::EnergiaMolla, 0, QT_TRANSLATE_NOOP("Grafici", "energia della molla"), QColor(200, 120, 0)},
    {TSerie::EnergiaMeccanica, 0, QT_TRANSLATE_NOOP("Grafici", "energia meccanica"), QColor(150, 0, 150)},
    {TSerie::QuantitaMotoX, 1, QT_TRANSLATE_NOOP("Grafici", "componente x"), QColor(128, 0, 0)},
    {TSerie::QuantitaMotoY, 1, QT_TRANSLATE_NOOP("Grafici", "componente y"), QColor(0, 128, 128)},
    {TSerie::Velocita1, 2, QT_TRANSLATE_NOOP("Grafici", "Oggetto 1"), QColor(0, 128, 0)},
    {TSerie::Velocita2, 2, QT_TRANSLATE_NOOP("Grafici", "Oggetto 2"), QColor(0, 0, 255)},
}};

struct TDescrizioneGrafico {
    const char* titolo;
    const char* asse;
};

// A text of the tables above, in the language in force.
QString Tr(const char* testo)
{
    return QCoreApplication::translate("Grafici", testo);
}

// The axes' titles stay short, so that the units fit beside the plots; the
// charts' titles spell the mass unit out.
constexpr std::array<TDescrizioneGrafico, 3> Grafici{{
    {QT_TRANSLATE_NOOP("Grafici", "Energia (u.m. = unità di massa)"), QT_TRANSLATE_NOOP("Grafici", "E (u.m.·px²/s²)")},
    {QT_TRANSLATE_NOOP("Grafici", "Quantità di moto totale"), QT_TRANSLATE_NOOP("Grafici", "p (u.m.·px/s)")},
    {QT_TRANSLATE_NOOP("Grafici", "Velocità dei due oggetti"), "v (px/s)"},
}};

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

        for (std::size_t g = 0; g < Grafici.size(); ++g) {
            auto* chart = new QChart;
            // A plain card: the default shadow and rounded corners cost more
            // to paint than the plot itself, four times a second.
            chart->setAnimationOptions(QChart::NoAnimation);
            chart->setDropShadowEnabled(false);
            chart->setBackgroundRoundness(0);
            chart->legend()->setAlignment(Qt::AlignRight);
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
            layout->addWidget(vista, 1);
            viste_[g] = vista;
        }

        for (const TDescrizioneSerie& d : Descrizioni) {
            auto* serie = new QLineSeries;
            serie->setObjectName(QString::fromUtf8(d.nome));
            // One pixel wide: wider lines go through the painter's general
            // stroker, which costs twice as much at every redraw.
            serie->setPen(QPen(d.colore, 1));
            QChart* chart = viste_[static_cast<std::size_t>(d.grafico)]->chart();
            chart->addSeries(serie);
            serie->attachAxis(assiTempo_[static_cast<std::size_t>(d.grafico)]);
            serie->attachAxis(assiValore_[static_cast<std::size_t>(d.grafico)]);
            serie_[static_cast<std::size_t>(d.serie)] = serie;
        }
        // A click on a series' name in the legend shows or hides it; its
        // name stays, dimmed, so that it can be brought back.
        for (QChartView* vista : viste_)
            for (QLegendMarker* marcatore : vista->chart()->legend()->markers())
                connect(marcatore, &QLegendMarker::clicked, this, [this, marcatore] {
                    auto* serie = qobject_cast<QLineSeries*>(marcatore->series());
                    for (std::size_t i = 0; i < NumeroSerie; ++i)
                        if (serie_[i] == serie)
                            SetSerieVisibile(static_cast<TSerie>(i), !serie->isVisible());
                });
        Traduci();
    }

    QWidget* Finestra() override { return this; }

    void ImpostaSerie(TSerie serie, const QList<QPointF>& punti) override
    {
        const std::size_t i = static_cast<std::size_t>(serie);
        serie_[i]->replace(punti);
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
        for (int g = 0; g < static_cast<int>(Grafici.size()); ++g)
            RiscalaValori(g, false);
    }

    int PuntiDisegnati(TSerie serie) const override
    {
        return static_cast<int>(serie_[static_cast<std::size_t>(serie)]->count());
    }

    bool SerieVisibile(TSerie serie) const override { return serie_[static_cast<std::size_t>(serie)]->isVisible(); }

    void SetSerieVisibile(TSerie serie, bool visibile) override
    {
        const std::size_t i = static_cast<std::size_t>(serie);
        QLineSeries* s = serie_[i];
        s->setVisible(visibile);
        QChart* chart = viste_[static_cast<std::size_t>(Descrizioni[i].grafico)]->chart();
        for (QLegendMarker* marcatore : chart->legend()->markers(s)) {
            marcatore->setVisible(true);
            QColor testo = chart->legend()->labelColor();
            testo.setAlphaF(visibile ? 1.0f : 0.4f);
            marcatore->setLabelBrush(testo);
            QColor colore = Descrizioni[i].colore;
            colore.setAlphaF(visibile ? 1.0f : 0.25f);
            marcatore->setBrush(colore);
        }
        RiscalaValori(Descrizioni[i].grafico, true);
    }

    bool SalvaImmagine(const QString& percorso) override
    {
        QWidget* contenuto = this;
        if (QFileInfo(percorso).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
            QSvgGenerator svg;
            svg.setFileName(percorso);
            svg.setSize(contenuto->size());
            svg.setViewBox(QRect(QPoint(0, 0), contenuto->size()));
            svg.setTitle(QCoreApplication::translate("Grafici", "Grafici"));
            QPainter painter;
            if (!painter.begin(&svg))
                return false;
            DisegnaGrafici(painter);
            return painter.end();
        }
        QImage immagine(contenuto->size() * 2, QImage::Format_ARGB32_Premultiplied);
        immagine.setDevicePixelRatio(2);
        immagine.fill(Qt::white);
        {
            QPainter painter(&immagine);
            DisegnaGrafici(painter);
        }
        return immagine.save(percorso, "PNG");
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            Traduci();
    }

private:
    // Every caption in the language in force; the series keep their data.
    void Traduci()
    {
        setWindowTitle(QCoreApplication::translate("Grafici", "Grafici"));
        salva_->setText(QCoreApplication::translate("Grafici", "Salva &immagine…"));
        salva_->setToolTip(QCoreApplication::translate("Grafici", "Salva i tre grafici come immagine PNG o SVG"));
        for (std::size_t g = 0; g < Grafici.size(); ++g) {
            viste_[g]->chart()->setTitle(Tr(Grafici[g].titolo));
            viste_[g]->setAccessibleName(Tr(Grafici[g].titolo));
            assiTempo_[g]->setTitleText(QCoreApplication::translate("Grafici", "tempo (s)"));
            assiValore_[g]->setTitleText(Tr(Grafici[g].asse));
        }
        for (const TDescrizioneSerie& d : Descrizioni)
            serie_[static_cast<std::size_t>(d.serie)]->setName(Tr(d.nome));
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
            this, QCoreApplication::translate("Grafici", "Salva immagine"),
            QCoreApplication::translate("Grafici", "grafici") + QStringLiteral(".png"),
            QCoreApplication::translate("Grafici", "Immagine PNG (*.png);;Disegno SVG (*.svg)"), &filtro);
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
    void RiscalaValori(int grafico, bool daCapo)
    {
        double minimo = std::numeric_limits<double>::infinity();
        double massimo = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < NumeroSerie; ++i) {
            if (Descrizioni[i].grafico != grafico || !serie_[i]->isVisible())
                continue;
            for (const QPointF& p : serie_[i]->points()) {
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
        QValueAxis* asse = assiValore_[static_cast<std::size_t>(grafico)];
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

    QPushButton* salva_ = nullptr;
    double inizioTempo_ = std::numeric_limits<double>::quiet_NaN();
    double larghezzaTempo_ = 0;
    std::array<QChartView*, 3> viste_{};
    std::array<QValueAxis*, 3> assiTempo_{};
    std::array<QValueAxis*, 3> assiValore_{};
    std::array<QLineSeries*, NumeroSerie> serie_{};
};

} // namespace

} // namespace tarvelo

// The caller owns the window it gets.
extern "C" Q_DECL_EXPORT tarvelo::TFinestraGrafici* tarvelo_crea_finestra_grafici()
{
    return std::make_unique<tarvelo::TFinestraGraficiCharts>().release();
}

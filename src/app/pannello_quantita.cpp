#include "pannello_quantita.h"

#include "app/corsa.h"
#include "app/lezione/lezione.h"
#include "core/disegno/sistema_centro_massa.h"
#include "core/fisica/sistema.h"
#include "core/lezione/registro_urti.h"
#include "platform/gui/canvas_painter.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace tarvelo {

TPannelloQuantita::TPannelloQuantita(TLezione& lezione, QWidget* parent) : QWidget(parent), lezione_(lezione)
{
    setObjectName(QStringLiteral("PannelloQuantita"));
    setAccessibleName(tr("Quantità di moto ed energia"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    TCorsa& corsa = lezione_.Corsa();
    connect(&corsa, &TCorsa::Osservata, this, [this](const TOsservazione& o) {
        // The scales are the run's, fixed at its Avvia: kept even while
        // hidden, for a panel opened later in the run.
        if (lezione_.Corsa().SoloCaricata())
            iniziale_ = o;
        if (isVisibleTo(parentWidget()))
            Leggi(o);
    });
    connect(&corsa, &TCorsa::StatoCambiato, this, [this] {
        if (isVisibleTo(parentWidget()) && !lezione_.Corsa().Attiva()) {
            diagrammaMostrato_ = {};
            barreMostrate_ = {};
            update();
        }
    });
}

void TPannelloQuantita::SetParti(bool diagramma, bool barre)
{
    if (diagramma == diagramma_ && barre == barre_)
        return;
    const bool prima = diagramma_ || barre_;
    diagramma_ = diagramma;
    barre_ = barre;
    const bool ora = diagramma_ || barre_;
    // Opened again: the scales of this run, not of one seen before.
    if (!prima) {
        diagrammaMostrato_ = {};
        barreMostrate_ = {};
    }
    if (ora && lezione_.Corsa().Attiva())
        Leggi(lezione_.Corsa().SoloCaricata() ? iniziale_ : lezione_.Sistema().UltimaOsservazione());
    setVisible(ora);
    update();
    if (prima != ora)
        emit VisibilitaCambiata();
}

void TPannelloQuantita::SetSistemaCm(std::optional<std::pair<double, double>> origine)
{
    if (origine == origineCm_)
        return;
    origineCm_ = origine;
    if ((diagramma_ || barre_) && lezione_.Corsa().Attiva())
        Leggi(lezione_.Corsa().SoloCaricata() ? iniziale_ : lezione_.Sistema().UltimaOsservazione());
}

void TPannelloQuantita::Leggi(const TOsservazione& osservata)
{
    const TCorsa& corsa = lezione_.Corsa();
    if (!corsa.Attiva() || corsa.Storia().Vuota())
        return;
    const TIstantanea& inizio = corsa.Storia().Inizio();
    const double massa1 = inizio.Corpi[0].Massa;
    const double massa2 = inizio.Corpi[1].Massa;
    // Seen from the centre of mass, what is shown is relative to it; the
    // scales stay the box's, so that ticking the frame does not rescale.
    const auto nelSistema = [&](const TOsservazione& x) {
        return origineCm_ ? OsservazioneNelCentroDiMassa(x, massa1, massa2, origineCm_->first, origineCm_->second) : x;
    };
    const TOsservazione o = nelSistema(osservata);

    TDiagrammaQuantita d;
    d.Ora = QuantitaMotoOsservata(o);
    // Fixed at Avvia; growing in doublings only for a run that gains energy,
    // and never shrinking back while the run lasts.
    const double base = ScalaQuantitaMoto(iniziale_, massa1, massa2);
    const double scala = o.Tick == 0 ? base : std::max(base, diagrammaMostrato_.Scala);
    d.Scala = ScalaCresciuta(scala, std::hypot(d.Ora.P1x, d.Ora.P1y) + std::hypot(d.Ora.P2x, d.Ora.P2y));
    d.SistemaCm = origineCm_.has_value();
    const unsigned long long passo = corsa.TickMostrato() * TSistema::PassiPerVisualizzazione;
    // Once a wall has turned a disc since, the total is no longer the one
    // the contact kept: "prima" beside it would say p changed there.
    if (const TEventoUrto* urto = lezione_.RegistroUrti().UltimoUrtoSenzaPareteFinoA(passo))
        d.Prima = QuantitaMotoPrima(*urto, massa1, massa2);
    const double massa = massa1 + massa2;
    if (d.Prima && origineCm_ && massa != 0) {
        // Each body's share of the total goes: what is left are the momenta
        // relative to the centre of mass, equal and opposite.
        const double px = d.Prima->Px();
        const double py = d.Prima->Py();
        d.Prima->P1x -= massa1 / massa * px;
        d.Prima->P1y -= massa1 / massa * py;
        d.Prima->P2x -= massa2 / massa * px;
        d.Prima->P2y -= massa2 / massa * py;
    }
    diagrammaMostrato_ = d;

    barreMostrate_.Valori = EnergieOsservate(o, nelSistema(iniziale_).EnergiaMeccanica);
    barreMostrate_.SistemaCm = origineCm_.has_value();
    // A run that starts with no energy at all takes the first it gains.
    barreMostrate_.Scala = iniziale_.EnergiaMeccanica > 0 ? iniziale_.EnergiaMeccanica
                                                           : ScalaCresciuta(o.Tick == 0 ? 0 : barreMostrate_.Scala,
                                                                            o.EnergiaMeccanica);
    update();
}

QImage TPannelloQuantita::Immagine(QSize dimensione, double rapporto) const
{
    QImage immagine(dimensione * rapporto, QImage::Format_ARGB32_Premultiplied);
    DisegnaSu(immagine, rapporto);
    immagine.setDevicePixelRatio(rapporto);
    return immagine;
}

void TPannelloQuantita::DisegnaSu(QImage& schermo, double rapporto) const
{
    schermo.fill(palette().color(QPalette::Window));
    QPainter painter(&schermo);
    Disegna(painter, schermo.width(), schermo.height(), rapporto);
}

void TPannelloQuantita::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Quantità di moto ed energia"));
        update();
    }
    QWidget::changeEvent(event);
}

void TPannelloQuantita::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const double rapporto = devicePixelRatioF();
    painter.scale(1.0 / rapporto, 1.0 / rapporto);
    Disegna(painter, width() * rapporto, height() * rapporto, rapporto);
}

void TPannelloQuantita::Disegna(QPainter& painter, double larghezza, double altezza, double rapporto) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Opaque over the white ground of both parts (ColoreFondoNote), as the
    // picture paints over its own: the painter's thread pool would cost more
    // than the column itself.
    TCanvasPainter canvas(painter, QColor(Qt::white), TCanvasPainter::TOpacita::SulloSfondo);
    // The diagram needs the room of two circles side by side; the bars, of
    // five columns and their values.
    const double divisione = diagramma_ && barre_ ? std::round(altezza * 0.58) : (diagramma_ ? altezza : 0.0);
    const double spazio = barre_ && diagramma_ ? 4 * rapporto : 0.0;
    if (diagramma_)
        DisegnaDiagrammaQuantita(canvas, larghezza, divisione, rapporto, diagrammaMostrato_);
    if (barre_) {
        painter.save();
        painter.translate(0, divisione + spazio);
        DisegnaBarreEnergia(canvas, larghezza, altezza - divisione - spazio, rapporto, barreMostrate_);
        painter.restore();
    }
}

} // namespace tarvelo

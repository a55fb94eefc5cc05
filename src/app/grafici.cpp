#include "grafici.h"

#include "app/corsa.h"
#include "app/lezione/lezione.h"
#include "core/disegno/sistema_centro_massa.h"
#include "core/fisica/seno_coseno.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/lezione/didascalia_grafici.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvelo {

namespace {

// Where the module may be: beside the program, where an installation puts
// it, and where this build made it.
QStringList PercorsiModulo()
{
    const QString nome = QStringLiteral(TARVELO_MODULO_GRAFICI_NOME);
    const QDir programma(QCoreApplication::applicationDirPath());
    return {programma.filePath(nome),
            programma.filePath(QStringLiteral("../" TARVELO_MODULI_INSTALLATI "/") + nome),
            QStringLiteral(TARVELO_MODULO_GRAFICI_COMPILATO)};
}

} // namespace

TGrafici::TGrafici(TLezione& lezione) : lezione_(lezione), corsa_(lezione.Corsa()), sistema_(lezione.Sistema())
{
    TCorsa& corsa = corsa_;
    sistema_.Iscrivi(this);
    connect(&lezione_, &TLezione::SceltaGraficiCambiata, this, &TGrafici::MostraScelta);
    connect(&lezione_, &TLezione::LezioneAperta, this, &TGrafici::Svuota);
    connect(&corsa, &TCorsa::Osservata, this, &TGrafici::Caricata);
    connect(&corsa, &TCorsa::Ripristinata, this, &TGrafici::FinoA);
    connect(&corsa, &TCorsa::Tagliata, this, &TGrafici::Taglia);
    // Paused, the cursor stands at the moment shown; going on takes it away.
    connect(&corsa, &TCorsa::StatoCambiato, this, &TGrafici::AggiornaAppena);
    disegnoRinviato_.setSingleShot(true);
    connect(&disegnoRinviato_, &QTimer::timeout, this, &TGrafici::Aggiorna);
}

TGrafici::~TGrafici()
{
    sistema_.Disiscrivi(this);
    // The window hides as it goes; nobody is to hear of it any more.
    if (finestra_)
        finestra_->Finestra()->removeEventFilter(this);
}

bool TGrafici::CaricaModulo()
{
    if (finestra_)
        return true;
    QStringList motivi;
    for (const QString& percorso : PercorsiModulo()) {
        if (!QFileInfo::exists(percorso))
            continue;
        // Never unloaded: the window's code must outlive every window.
        QLibrary modulo(percorso);
        const auto crea = reinterpret_cast<TCreaFinestraGrafici>(modulo.resolve(NomeCreaFinestraGrafici));
        if (crea == nullptr) {
            motivi << modulo.errorString();
            continue;
        }
        finestra_.reset(crea());
        finestra_->Finestra()->installEventFilter(this);
        finestra_->ImpostaScelta(Scelta());
        finestra_->SceltaCambiata = [this](const TSceltaGrafici& scelta) { SetScelta(scelta); };
        finestra_->Leggi = [this](double tempo) { return Leggi(tempo); };
        finestra_->Didascalia = [this] {
            return TDidascaliaGrafici{QString::fromStdString(lezione_.Titolo()), impostazioni_};
        };
        return true;
    }
    errore_ = motivi.isEmpty() ? tr("Il modulo dei grafici non è stato trovato.")
                               : tr("Il modulo dei grafici non si carica: %1").arg(motivi.join(QStringLiteral("; ")));
    return false;
}

bool TGrafici::Mostra()
{
    if (!CaricaModulo())
        return false;
    QWidget* finestra = finestra_->Finestra();
    finestra->show();
    // Hidden, it was not kept up to date: it catches up with the history.
    Aggiorna();
    finestra->raise();
    finestra->activateWindow();
    return true;
}

void TGrafici::Nascondi()
{
    if (finestra_)
        finestra_->Finestra()->hide();
}

bool TGrafici::Visibile() const
{
    return finestra_ && finestra_->Finestra()->isVisible();
}

void TGrafici::AggiornaAppena()
{
    if (!Disegnabile() || disegnoRinviato_.isActive())
        return;
    const qint64 passati = ultimoDisegno_.isValid() ? ultimoDisegno_.elapsed() : PeriodoDisegnoMs;
    if (passati >= PeriodoDisegnoMs)
        Aggiorna();
    else
        disegnoRinviato_.start(static_cast<int>(PeriodoDisegnoMs - passati));
}

bool TGrafici::Disegnabile() const
{
    return Visibile() && !finestra_->Finestra()->isMinimized();
}

void TGrafici::Aggiorna()
{
    disegnoRinviato_.stop();
    if (!Disegnabile())
        return;
    ultimoDisegno_.start();
    const std::size_t n = fine_ ? storia_.PuntiFinoA(*fine_) : storia_.Punti();
    const std::size_t nuovi = n > disegnati_ ? n - disegnati_ : 0;
    if (daRifare_ || n < disegnati_ || puntiSerie_ + nuovi > MassimoPuntiSerie) {
        Ridisegna(n);
    } else if (nuovi > 0) {
        // Only what the charts plot is worked out.
        for (std::size_t i = 0; i < NumeroSerie; ++i) {
            const auto serie = static_cast<TSerie>(i);
            if (!Scelta().Usata(serie))
                continue;
            QList<QPointF> qpunti;
            qpunti.reserve(static_cast<qsizetype>(nuovi));
            for (std::size_t p = disegnati_; p < n; ++p)
                qpunti.append(QPointF(storia_.Tempi()[p], storia_.Valore(serie, p)));
            finestra_->AggiungiSerie(serie, qpunti);
        }
        puntiSerie_ += nuovi;
    }
    disegnati_ = n;
    // The time axis runs from the start of the run to now, at least ten
    // seconds wide so that a new run does not start with a blown-up axis.
    const double fine = n == 0 ? 0.0 : storia_.Tempi()[n - 1];
    finestra_->ImpostaTempo(0.0, std::max(fine, 10.0));
    finestra_->ImpostaCursore(corsa_.InPausa() ? std::optional(static_cast<double>(corsa_.TickMostrato()) / 10.0)
                                               : std::nullopt);
}

void TGrafici::Ridisegna(std::size_t n)
{
    daRifare_ = false;
    puntiSerie_ = 0;
    for (std::size_t i = 0; i < NumeroSerie; ++i) {
        const auto serie = static_cast<TSerie>(i);
        if (!Scelta().Usata(serie))
            continue;
        const std::vector<TPuntoGrafico> punti = storia_.Disegno(serie, n, ColonneDisegno);
        QList<QPointF> qpunti;
        qpunti.reserve(static_cast<qsizetype>(punti.size()));
        for (const TPuntoGrafico& p : punti)
            qpunti.append(QPointF(p.T, p.V));
        finestra_->ImpostaSerie(serie, qpunti);
        puntiSerie_ = std::max(puntiSerie_, punti.size());
    }
}

const TSceltaGrafici& TGrafici::Scelta() const
{
    return lezione_.SceltaGrafici();
}

void TGrafici::SetScelta(const TSceltaGrafici& scelta)
{
    lezione_.SetSceltaGrafici(scelta);
}

void TGrafici::MostraScelta()
{
    if (finestra_ && finestra_->Scelta() != Scelta())
        finestra_->ImpostaScelta(Scelta());
    daRifare_ = true;
    Aggiorna();
    emit SceltaCambiata();
}

void TGrafici::Svuota()
{
    storia_.AvvioCorsa();
    impostazioni_.clear();
    fine_.reset();
    daRifare_ = true;
    Aggiorna();
}

namespace {

// A reading of the box's series as seen from the centre of mass held at
// (x0, y0), through the one definition of that frame the picture uses.
TLetturaGrafici LetturaNelCentroDiMassa(TLetturaGrafici lettura, double massa1, double massa2, double x0, double y0)
{
    const auto valore = [&lettura](TSerie serie) -> double& { return lettura.Valori[static_cast<std::size_t>(serie)]; };
    const auto polare = [](TOsservazioneCorpo& c, double vx, double vy) {
        c.Velocita = std::hypot(vx, vy);
        c.AngoloVelocita = std::atan2(vy, vx) * 180.0 / std::numbers::pi;
    };
    TOsservazione o;
    o.Corpo1.X = valore(TSerie::X1);
    o.Corpo1.Y = valore(TSerie::Y1);
    o.Corpo2.X = valore(TSerie::X2);
    o.Corpo2.Y = valore(TSerie::Y2);
    o.CmX = valore(TSerie::CmX);
    o.CmY = valore(TSerie::CmY);
    polare(o.Corpo1, valore(TSerie::VelocitaX1), valore(TSerie::VelocitaY1));
    polare(o.Corpo2, valore(TSerie::VelocitaX2), valore(TSerie::VelocitaY2));
    o.EnergiaMolla = valore(TSerie::EnergiaMolla);
    const TOsservazione r = OsservazioneNelCentroDiMassa(o, massa1, massa2, x0, y0);

    const TComponenti v1 = ComponentiPolari(r.Corpo1.Velocita, r.Corpo1.AngoloVelocita);
    const TComponenti v2 = ComponentiPolari(r.Corpo2.Velocita, r.Corpo2.AngoloVelocita);
    valore(TSerie::EnergiaCinetica1) = r.Corpo1.EnergiaCinetica;
    valore(TSerie::EnergiaCinetica2) = r.Corpo2.EnergiaCinetica;
    valore(TSerie::EnergiaCinetica) = r.EnergiaCinetica;
    valore(TSerie::EnergiaMeccanica) = r.EnergiaMeccanica;
    valore(TSerie::QuantitaMotoX) = r.QuantitaMotoX;
    valore(TSerie::QuantitaMotoY) = r.QuantitaMotoY;
    valore(TSerie::Velocita1) = r.Corpo1.Velocita;
    valore(TSerie::Velocita2) = r.Corpo2.Velocita;
    valore(TSerie::VelocitaX1) = v1.X;
    valore(TSerie::VelocitaY1) = v1.Y;
    valore(TSerie::VelocitaX2) = v2.X;
    valore(TSerie::VelocitaY2) = v2.Y;
    valore(TSerie::QuantitaMotoX1) = r.Corpo1.QuantitaMotoX;
    valore(TSerie::QuantitaMotoY1) = r.Corpo1.QuantitaMotoY;
    valore(TSerie::QuantitaMotoX2) = r.Corpo2.QuantitaMotoX;
    valore(TSerie::QuantitaMotoY2) = r.Corpo2.QuantitaMotoY;
    valore(TSerie::X1) = r.Corpo1.X;
    valore(TSerie::Y1) = r.Corpo1.Y;
    valore(TSerie::X2) = r.Corpo2.X;
    valore(TSerie::Y2) = r.Corpo2.Y;
    valore(TSerie::CmX) = r.CmX;
    valore(TSerie::CmY) = r.CmY;
    lettura.SistemaCm = true;
    return lettura;
}

} // namespace

std::optional<TLetturaGrafici> TGrafici::Leggi(double tempo) const
{
    const std::size_t n = fine_ ? storia_.PuntiFinoA(*fine_) : storia_.Punti();
    const std::optional<std::size_t> punto = storia_.PuntoVicino(tempo, n);
    if (!punto)
        return std::nullopt;
    TLetturaGrafici lettura;
    lettura.Tempo = storia_.Tempi()[*punto];
    for (std::size_t i = 0; i < NumeroSerie; ++i)
        lettura.Valori[i] = storia_.Valore(static_cast<TSerie>(i), *punto);
    if (origineCm_)
        return LetturaNelCentroDiMassa(lettura, sistema_.Corpo1().Massa(), sistema_.Corpo2().Massa(),
                                       origineCm_->first, origineCm_->second);
    return lettura;
}

void TGrafici::Caricata(const TOsservazione& osservazione)
{
    // Avvia shows the loaded state once; going back to it later finds the
    // point there already.
    if (osservazione.Tick != 0 || storia_.Punti() != 0)
        return;
    storia_.Osservazione(osservazione, sistema_.Corpo1().Massa(), sistema_.Corpo2().Massa());
    impostazioni_ = DidascaliaImpostazioni(sistema_.Istantanea(), QLocale());
    AggiornaAppena();
}

void TGrafici::AvvioCorsa()
{
    storia_.AvvioCorsa();
    fine_.reset();
    daRifare_ = true;
    Aggiorna();
}

void TGrafici::FinoA(unsigned long long tick)
{
    fine_ = static_cast<double>(tick) / 10.0;
    daRifare_ = true;
    Aggiorna();
}

void TGrafici::Taglia(unsigned long long tick)
{
    storia_.TagliaDopo(static_cast<double>(tick) / 10.0);
    fine_.reset();
    daRifare_ = true;
    Aggiorna();
}

void TGrafici::Osservazione(const TOsservazione& osservazione)
{
    storia_.Osservazione(osservazione, sistema_.Corpo1().Massa(), sistema_.Corpo2().Massa());
    AggiornaAppena();
}

bool TGrafici::eventFilter(QObject* watched, QEvent* event)
{
    if (finestra_ && watched == finestra_->Finestra()) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            emit VisibilitaCambiata(event->type() == QEvent::Show);
        // Brought back from the task bar, it shows the run as it is now.
        else if (event->type() == QEvent::WindowStateChange && !finestra_->Finestra()->isMinimized())
            Aggiorna();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvelo

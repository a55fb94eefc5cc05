/*
 * Builds a framed panel, a heading row with a close button over a scrolling column of title and
 * description, and keeps its visibility in step with its texts. Mostra opens or hides it according
 * to the description, while Aggiorna replaces the texts and can only close it. Both judge
 * visibility with isVisibleTo the parent, so a panel in a window not yet on screen still counts as
 * shown. When Mostra or Chiudi changes that state, Tabulazione runs next and VisibilitaCambiata is
 * emitted last.
 */
#include "pannello_osservare.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvelo {

TPannelloOsservare::TPannelloOsservare(QWidget* parent, TForma forma) : QFrame(parent), forma_(forma)
{
    setObjectName(forma_ == TForma::Barra ? QStringLiteral("BarraOsservare") : QStringLiteral("PannelloOsservare"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    intestazione_ = new QLabel(this);
    intestazione_->setObjectName(QStringLiteral("IntestazioneOsservare"));
    chiudi_ = new QToolButton(this);
    chiudi_->setObjectName(QStringLiteral("ChiudiOsservare"));
    chiudi_->setText(QStringLiteral("✕"));
    chiudi_->setAutoRaise(true);
    connect(chiudi_, &QToolButton::clicked, this, &TPannelloOsservare::Chiudi);

    titolo_ = new QLabel(this);
    titolo_->setObjectName(QStringLiteral("TitoloOsservare"));
    titolo_->setWordWrap(true);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    titolo_->setTextFormat(Qt::PlainText);
    testo_ = new QLabel(this);
    testo_->setObjectName(QStringLiteral("TestoOsservare"));
    testo_->setWordWrap(true);
    testo_->setTextFormat(Qt::PlainText);
    testo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    testo_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // A long description scrolls rather than pushing the panel off the window.
    auto* scorrimento = new QScrollArea(this);
    scorrimento->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so the labels wrap to it; with the horizontal bar
    // off, wider text would be out of reach.
    scorrimento->setWidgetResizable(true);
    scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The wheel scrolls it; the keys stay with the window's own controls.
    scorrimento->setFocusPolicy(Qt::NoFocus);
    auto* contenuto = new QWidget(scorrimento);
    auto* colonna = new QVBoxLayout(contenuto);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(titolo_);
    colonna->addWidget(testo_);
    colonna->addStretch(1);
    scorrimento->setWidget(contenuto);

    auto* testa = new QHBoxLayout;
    testa->addWidget(intestazione_, 1);
    testa->addWidget(chiudi_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 6, 8);
    layout->addLayout(testa);
    layout->addWidget(scorrimento, 1);
    Traduci();
    SetScala(1.0);
    if (forma_ == TForma::Barra) {
        // A few lines above the fields, which keep the rest of the window.
        layout->setContentsMargins(8, 4, 4, 4);
        layout->setSpacing(2);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        // The cap covers the whole bar, heading and margins included: with a line spacing of 16 px
        // it is 16 * 6 + 12 = 108 px.
        setMaximumHeight(fontMetrics().lineSpacing() * 6 + 12);
    }
    // An explicit hide keeps the panel closed when its parent is shown. Tabulazione reads that
    // state, so it has to come after.
    hide();
    Tabulazione();
}

void TPannelloOsservare::Traduci()
{
    setAccessibleName(tr("Che cosa osservare"));
    intestazione_->setText(tr("Che cosa osservare"));
    chiudi_->setToolTip(tr("Chiudi il pannello; torna con la prossima lezione aperta"));
    chiudi_->setAccessibleName(tr("Chiudi «Che cosa osservare»"));
}

void TPannelloOsservare::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Traduci();
    QFrame::changeEvent(event);
}

void TPannelloOsservare::Tabulazione()
{
    // Its button joins the window's tab chain, after the others, only while
    // there is a panel to close.
    chiudi_->setFocusPolicy(isVisibleTo(parentWidget()) ? Qt::TabFocus : Qt::NoFocus);
}

void TPannelloOsservare::ImpostaTesti(const QString& titolo, const QString& descrizione)
{
    titolo_->setText(titolo);
    titolo_->setVisible(!titolo.isEmpty());
    testo_->setText(descrizione);
    setAccessibleDescription(titolo.isEmpty() ? descrizione : titolo + QLatin1Char('\n') + descrizione);
}

void TPannelloOsservare::Mostra(const QString& titolo, const QString& descrizione)
{
    ImpostaTesti(titolo, descrizione);
    // A description of blanks or line breaks alone counts as none, and hides the panel even if
    // there is a title.
    const bool mostra = !descrizione.trimmed().isEmpty();
    if (mostra == isVisibleTo(parentWidget()))
        return;
    setVisible(mostra);
    Tabulazione();
    emit VisibilitaCambiata();
}

void TPannelloOsservare::Aggiorna(const QString& titolo, const QString& descrizione)
{
    ImpostaTesti(titolo, descrizione);
    // A closed panel stays closed here, with the new texts already in its labels.
    if (isVisibleTo(parentWidget()) && descrizione.trimmed().isEmpty())
        Chiudi();
}

void TPannelloOsservare::Chiudi()
{
    if (!isVisibleTo(parentWidget()))
        return;
    hide();
    Tabulazione();
    emit VisibilitaCambiata();
}

void TPannelloOsservare::SetScala(double scala)
{
    scala_ = forma_ == TForma::Barra ? 1.0 : scala;
    // The windows' fonts are set in pixels, the desktop's in points.
    const auto carattere = [this](double quanto, bool grassetto) {
        // Starts from the panel's own font, not the label's, so repeated calls do not compound.
        // pixelSize() is -1 for a font set in points, which picks the other branch. Beside the
        // picture at scale 1.5, a 16 px font gives 16 * 1.3 * 1.5 = 31.2, rounded to 31 px, for
        // the description. The floor of 1 keeps the size valid, since Qt rejects zero or less.
        QFont f = font();
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * quanto * scala_))));
        else
            f.setPointSizeF(std::max(1.0, f.pointSizeF() * quanto * scala_));
        f.setBold(grassetto);
        return f;
    };
    const bool accanto = forma_ == TForma::Accanto;
    testo_->setFont(carattere(accanto ? 1.3 : 1.0, false));
    titolo_->setFont(carattere(accanto ? 1.3 : 1.0, true));
    intestazione_->setFont(carattere(accanto ? 1.1 : 1.0, true));
}

} // namespace tarvelo

#pragma once

#include "platform/colore.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace tarvelo {

// A colour swatch: the whole control in one colour, as the settings and data
// windows show the colours of the picture. Until it is given a colour it
// paints nothing, so the window's background shows through.
class TImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit TImageWidget(QWidget* parent = nullptr);

    std::optional<TColor> Colore() const { return colore_; }
    void SetColore(TColor colore);

    // The swatch as it paints now, at the control's size; null until it has
    // a colour.
    QImage Immagine() const;

    // clBtnFace becomes this widget's window colour (as it stands when the
    // swatch paints); any other theme colour too.
    QColor Risolvi(TColor colore) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TColor> colore_;
};

// Fills the swatch with colore.
inline void Riempi(TImageWidget& campione, TColor colore)
{
    campione.SetColore(colore);
}

} // namespace tarvelo

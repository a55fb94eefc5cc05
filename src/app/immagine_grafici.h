#pragma once

#include "app/finestra_grafici.h"

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace tarvelo {

// The graphs saved as one picture: the lesson's title and the run's settings
// on white above the charts, which disegnaGrafici draws in a box of size
// grafici (logical px) at the origin. SVG for a ".svg" name (titolo names the
// drawing when the lesson has no title), PNG at twice the size otherwise.
// Returns whether the file was written.
bool SalvaImmagineGrafici(const QString& percorso, const TDidascaliaGrafici& didascalia, const QString& titolo,
                          QSize grafici, const std::function<void(QPainter& painter)>& disegnaGrafici);

// The height that the title and the settings take above charts this wide
// (logical px); 0 when there is neither.
int AltezzaIntestazione(const TDidascaliaGrafici& didascalia, int larghezza);

} // namespace tarvelo

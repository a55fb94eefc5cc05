#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <string_view>
#include <utility>
#include <vector>

namespace tarvelo {

// The widths of the picture's texts, kept from one frame to the next: a
// label whose text did not change is not shaped again to be measured, which
// costs more than drawing it. The texts asked for lately are kept; the others
// go after a few hundred new ones.
class TLarghezzeTesti {
public:
    // How wide testo is in the picture's font at this height (px), on base:
    // what TCanvasPainter::LarghezzaTesto(base, testo, altezza) says.
    double Larghezza(const QFont& base, std::string_view testo, double altezza);

    std::size_t Tenute() const { return static_cast<std::size_t>(nuove_.size() + vecchie_.size()); }

private:
    // The base font's place in basi_, the height in px, the text.
    using TChiave = std::pair<std::pair<int, int>, QString>;
    static constexpr qsizetype Generazione = 512;

    std::vector<QFont> basi_;
    QHash<TChiave, double> nuove_;
    QHash<TChiave, double> vecchie_;
};

} // namespace tarvelo

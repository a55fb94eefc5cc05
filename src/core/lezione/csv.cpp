/*
 * Turns observations of a run into CSV text. The writer puts the header on its stream, then builds
 * each row in one reused string: the row function lists the observation's figures, the number
 * function appends each as text, and the finished row goes out in a single write. The row's value
 * list, the header constant and the column table hold the same 28 columns in the same order
 * without referring to each other, so a column added, moved or removed must change in all three.
 */
#include "csv.h"

#include "core/fisica/osservazione.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <ostream>

namespace tarvelo {

void AggiungiNumeroCsv(std::string& riga, double valore)
{
    // A NaN carries a sign bit that the reader has no use for.
    if (std::isnan(valore)) {
        riga += "nan";
        return;
    }
    if (std::isinf(valore)) {
        riga += valore > 0 ? "inf" : "-inf";
        return;
    }
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // 32 hold any value and the result's error code is not needed.
    char buffer[32];
    // Without a format argument to_chars picks the shorter of fixed and scientific notation, and
    // it does not consult the locale, so the decimal mark cannot turn into a comma and split a
    // column.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valore);
    // to_chars writes no terminating null: r.ptr is the only mark of where the number ends.
    riga.append(buffer, r.ptr);
}

void AggiungiRigaCsv(std::string& riga, const TOsservazione& o)
{
    const TOsservazioneCorpo& c1 = o.Corpo1;
    const TOsservazioneCorpo& c2 = o.Corpo2;
    bool primo = true;
    // The values carry no names here, so their position alone ties them to the header. One
    // division rounds once: tick 3 gives 0.3, where adding 0.1 three times gives
    // 0.30000000000000004.
    for (const double v : {static_cast<double>(o.Tick) / 10.0,
                           c1.X, c1.Y, c1.Velocita, c1.AngoloVelocita, c1.Accelerazione, c1.AngoloAccelerazione,
                           c2.X, c2.Y, c2.Velocita, c2.AngoloVelocita, c2.Accelerazione, c2.AngoloAccelerazione,
                           o.CmX, o.CmY, o.VelocitaCm, o.AngoloVelocitaCm, o.EnergiaCinetica,
                           c1.EnergiaCinetica, c2.EnergiaCinetica, o.EnergiaMolla, o.EnergiaMeccanica,
                           o.QuantitaMoto, o.AngoloQuantitaMoto, c1.QuantitaMoto, c1.AngoloQuantitaMoto,
                           c2.QuantitaMoto, c2.AngoloQuantitaMoto}) {
        // The comma goes before every value but the first, so the row has no trailing comma that
        // would read as an extra empty column.
        if (!primo)
            riga += ',';
        primo = false;
        AggiungiNumeroCsv(riga, v);
    }
    riga += '\n';
}

const std::vector<TColonnaCsv>& ColonneCsv()
{
    // Built on the first call and then shared. The views point at string literals, so they stay
    // valid. QT_TRANSLATE_NOOP only marks a text for extraction and leaves it in Italian: whoever
    // shows it must translate it, with context "ColonneCsv" for meanings and "Unita" for the
    // marked units.
    static const std::vector<TColonnaCsv> colonne = {
        {"tempo", "s", QT_TRANSLATE_NOOP("ColonneCsv", "tempo simulato dall'Avvia della corsa")},
        {"x1", "px", QT_TRANSLATE_NOOP("ColonneCsv", "posizione dell'oggetto 1, x (verso destra, dal centro della scatola)")},
        {"y1", "px", QT_TRANSLATE_NOOP("ColonneCsv", "posizione dell'oggetto 1, y (verso il basso)")},
        {"vel1", "px/s", QT_TRANSLATE_NOOP("ColonneCsv", "velocità dell'oggetto 1, intensità")},
        {"ang_vel1", "gradi", QT_TRANSLATE_NOOP("ColonneCsv", "velocità dell'oggetto 1, angolo")},
        {"acc1", "px/s²", QT_TRANSLATE_NOOP("ColonneCsv", "accelerazione dell'oggetto 1 con l'interazione, intensità")},
        {"ang_acc1", "gradi", QT_TRANSLATE_NOOP("ColonneCsv", "accelerazione dell'oggetto 1 con l'interazione, angolo")},
        {"x2", "px", QT_TRANSLATE_NOOP("ColonneCsv", "posizione dell'oggetto 2, x")},
        {"y2", "px", QT_TRANSLATE_NOOP("ColonneCsv", "posizione dell'oggetto 2, y")},
        {"vel2", "px/s", QT_TRANSLATE_NOOP("ColonneCsv", "velocità dell'oggetto 2, intensità")},
        {"ang_vel2", "gradi", QT_TRANSLATE_NOOP("ColonneCsv", "velocità dell'oggetto 2, angolo")},
        {"acc2", "px/s²", QT_TRANSLATE_NOOP("ColonneCsv", "accelerazione dell'oggetto 2 con l'interazione, intensità")},
        {"ang_acc2", "gradi", QT_TRANSLATE_NOOP("ColonneCsv", "accelerazione dell'oggetto 2 con l'interazione, angolo")},
        {"cm_x", "px", QT_TRANSLATE_NOOP("ColonneCsv", "centro di massa, x")},
        {"cm_y", "px", QT_TRANSLATE_NOOP("ColonneCsv", "centro di massa, y")},
        {"vel_cm", "px/s", QT_TRANSLATE_NOOP("ColonneCsv", "velocità del centro di massa, intensità")},
        {"ang_vel_cm", "gradi", QT_TRANSLATE_NOOP("ColonneCsv", "velocità del centro di massa, angolo")},
        {"ek", QT_TRANSLATE_NOOP("Unita", "u.m.·px²/s²"), QT_TRANSLATE_NOOP("ColonneCsv", "energia cinetica totale")},
        {"ek1", QT_TRANSLATE_NOOP("Unita", "u.m.·px²/s²"), QT_TRANSLATE_NOOP("ColonneCsv", "energia cinetica dell'oggetto 1")},
        {"ek2", QT_TRANSLATE_NOOP("Unita", "u.m.·px²/s²"), QT_TRANSLATE_NOOP("ColonneCsv", "energia cinetica dell'oggetto 2")},
        {"ep_molla", QT_TRANSLATE_NOOP("Unita", "u.m.·px²/s²"), QT_TRANSLATE_NOOP("ColonneCsv", "energia potenziale della molla (0 senza molla)")},
        {"e_mecc", QT_TRANSLATE_NOOP("Unita", "u.m.·px²/s²"), QT_TRANSLATE_NOOP("ColonneCsv", "energia meccanica: cinetica più molla")},
        {"q", QT_TRANSLATE_NOOP("Unita", "u.m.·px/s"), QT_TRANSLATE_NOOP("ColonneCsv", "quantità di moto totale, intensità")},
        {"ang_q", "gradi", QT_TRANSLATE_NOOP("ColonneCsv", "quantità di moto totale, angolo")},
        {"q1", QT_TRANSLATE_NOOP("Unita", "u.m.·px/s"), QT_TRANSLATE_NOOP("ColonneCsv", "quantità di moto dell'oggetto 1, intensità")},
        {"ang_q1", "gradi", QT_TRANSLATE_NOOP("ColonneCsv", "quantità di moto dell'oggetto 1, angolo")},
        {"q2", QT_TRANSLATE_NOOP("Unita", "u.m.·px/s"), QT_TRANSLATE_NOOP("ColonneCsv", "quantità di moto dell'oggetto 2, intensità")},
        {"ang_q2", "gradi", QT_TRANSLATE_NOOP("ColonneCsv", "quantità di moto dell'oggetto 2, angolo")},
    };
    return colonne;
}

void TScrittoreCsv::ScriviIntestazione()
{
    uscita_ << IntestazioneCsv << '\n';
}

void TScrittoreCsv::ScriviRiga(const TOsservazione& osservazione)
{
    // Emptying the string rather than making a new one lets later rows reuse its storage; without
    // it each row would repeat all the earlier ones.
    riga_.clear();
    AggiungiRigaCsv(riga_, osservazione);
    uscita_.write(riga_.data(), static_cast<std::streamsize>(riga_.size()));
}

} // namespace tarvelo

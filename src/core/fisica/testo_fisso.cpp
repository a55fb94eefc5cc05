#include "testo_fisso.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tarvelo {

namespace {

// Significant digits of the first expansion of the magnitude.
constexpr int CifreEspansione = 18;

// The magnitude as CifreEspansione decimal digits, correctly rounded from the
// double's exact value; the first digit has the place value 10^esponente.
struct Espansione {
    std::string cifre;
    int esponente = 0;
};

Espansione Espandi(double modulo)
{
    // to_chars is exact and ignores the locale.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, modulo, std::chars_format::scientific,
                                 CifreEspansione - 1);
    const std::string testo(buffer, r.ptr);
    Espansione e;
    const auto posE = testo.find('e');
    for (std::size_t i = 0; i < posE; ++i)
        if (testo[i] >= '0' && testo[i] <= '9')
            e.cifre += testo[i];
    e.esponente = std::atoi(testo.c_str() + posE + 1);
    return e;
}

// Adds one unit in the last place of a string of decimal digits; returns true
// when the carry runs out of the string (all nines).
bool Incrementa(std::string& cifre)
{
    for (auto i = cifre.size(); i-- > 0;) {
        if (cifre[i] != '9') {
            ++cifre[i];
            return false;
        }
        cifre[i] = '0';
    }
    cifre.insert(cifre.begin(), '1');
    return true;
}

std::string AllineaADestra(std::string testo, int larghezza)
{
    if (static_cast<int>(testo.size()) < larghezza)
        testo.insert(0, static_cast<std::size_t>(larghezza) - testo.size(), ' ');
    return testo;
}

std::string FormaFissa(const Espansione& e, int decimali)
{
    // Keep the digits with place value 10^-decimali and above; the first
    // dropped digit decides the rounding, halves going away from zero.
    const long conservate = static_cast<long>(e.esponente) + decimali + 1;
    std::string intero; // the result in units of 10^-decimali
    const long n = static_cast<long>(e.cifre.size());
    if (conservate <= 0) {
        intero = "0";
        if (conservate == 0 && e.cifre[0] >= '5')
            intero = "1";
    } else if (conservate >= n) {
        intero = e.cifre + std::string(static_cast<std::size_t>(conservate - n), '0');
    } else {
        intero = e.cifre.substr(0, static_cast<std::size_t>(conservate));
        if (e.cifre[static_cast<std::size_t>(conservate)] >= '5')
            Incrementa(intero);
    }

    const auto pulito = intero.find_first_not_of('0');
    intero.erase(0, pulito == std::string::npos ? intero.size() : pulito);
    const auto d = static_cast<std::size_t>(decimali);
    if (intero.size() < d + 1)
        intero.insert(0, d + 1 - intero.size(), '0');
    if (d > 0)
        intero.insert(intero.size() - d, 1, '.');
    return intero;
}

std::string FormaEsponenziale(Espansione e, int larghezza)
{
    const auto significative = static_cast<std::size_t>(std::max(2, std::min(CifreEspansione, larghezza - 8)));
    std::string cifre = e.cifre.substr(0, significative);
    if (significative < e.cifre.size() && e.cifre[significative] >= '5' && Incrementa(cifre)) {
        cifre.pop_back();
        ++e.esponente;
    }
    std::string testo;
    testo += cifre[0];
    testo += '.';
    testo += cifre.substr(1);
    testo += 'E';
    testo += e.esponente < 0 ? '-' : '+';
    const std::string esponente = std::to_string(std::abs(e.esponente));
    testo += std::string(esponente.size() < 4 ? 4 - esponente.size() : 0, '0') + esponente;
    return testo;
}

} // namespace

std::string TestoFisso(double valore, int larghezza, int decimali)
{
    if (std::isnan(valore))
        return AllineaADestra("Nan", larghezza);
    if (std::isinf(valore))
        return AllineaADestra(valore > 0 ? "+Inf" : "-Inf", larghezza);

    const bool negativo = std::signbit(valore);
    const double modulo = std::fabs(valore);
    const Espansione e = Espandi(modulo);

    // 2^120: from here on the exponent form, with a sign position.
    std::string testo;
    if (modulo >= 0x1p120) {
        testo = negativo ? "-" : " ";
        testo += FormaEsponenziale(e, larghezza);
    } else {
        testo = negativo ? "-" : "";
        testo += FormaFissa(e, std::max(0, decimali));
    }
    return AllineaADestra(testo, larghezza);
}

} // namespace tarvelo

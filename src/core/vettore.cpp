#include "vettore.h"

#include "numeri.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace tarvelo {

namespace {

// The last few angles turned into cosine and sine, by their bits. Within one
// tick the same direction comes back in different vectors (the separation of
// the two bodies, the interaction term along it, the tentative and the final
// position), and the long-double sine and cosine are the dearest step of all.
// The pair is the one the functions give, so the memo changes no result.
struct TMemoTrigonometrico {
    static constexpr std::size_t Posti = 16;
    struct Posto {
        std::uint64_t bit = std::bit_cast<std::uint64_t>(0.0);
        Esteso coseno = 1.0L;
        Esteso seno = 0.0L;
    };
    Posto posti[Posti];

    static std::size_t Indice(std::uint64_t bit)
    {
        return static_cast<std::size_t>((bit * 0x9E3779B97F4A7C15ull) >> 60) % Posti;
    }
};

thread_local TMemoTrigonometrico memoTrigonometrico;

// Freed vector blocks, ready for the next vector. The sanitizer build keeps no
// blocks, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t BlocchiTenuti = 0;
#else
constexpr std::size_t BlocchiTenuti = 64;
#endif

// Plain data with no destructor: a vector freed late in the program's exit
// still finds the list in place. The few blocks kept at exit go with the process.
struct TBlocchiLiberi {
    void* blocchi[BlocchiTenuti > 0 ? BlocchiTenuti : 1];
    std::size_t quanti;
};

thread_local TBlocchiLiberi blocchiLiberi{};

} // namespace

void* TVettore::operator new(std::size_t size)
{
    if (size == sizeof(TVettore) && blocchiLiberi.quanti > 0)
        return blocchiLiberi.blocchi[--blocchiLiberi.quanti];
    return ::operator new(size);
}

void TVettore::operator delete(void* block, std::size_t size) noexcept
{
    if (size == sizeof(TVettore) && blocchiLiberi.quanti < BlocchiTenuti) {
        blocchiLiberi.blocchi[blocchiLiberi.quanti++] = block;
        return;
    }
    ::operator delete(block);
}

void TRealPoint::Assign(const TPersistent* source)
{
    if (const auto* p = dynamic_cast<const TRealPoint*>(source)) {
        x_ = p->x_;
        y_ = p->y_;
    }
}

TVettore::TVettore(TComponent* owner) : TComponent(owner) {}

TVettore::~TVettore() = default;

std::unique_ptr<TVettore> TVettore::CreatePolare(TComponent* owner, double intensita, double angolo)
{
    auto v = std::make_unique<TVettore>(owner);
    v->ImpostaPolare(intensita, angolo);
    return v;
}

void TVettore::SetIntensita(double value)
{
    intensita_ = value;
    RicalcolaVertice();
}

void TVettore::SetAngolo(double value)
{
    angolo_ = RegolaAngolo(value);
    RicalcolaVertice();
}

void TVettore::ImpostaPolare(double intensita, double angolo)
{
    intensita_ = intensita;
    angolo_ = RegolaAngolo(angolo);
    RicalcolaVertice();
}

void TVettore::AggiornaTrigonometria() const
{
    // Bits, not values: -0 and +0 have different sines, and a NaN angle must
    // still give a NaN pair.
    if (std::bit_cast<std::uint64_t>(angolo_) == std::bit_cast<std::uint64_t>(angoloTrigonometria_))
        return;
    const auto bit = std::bit_cast<std::uint64_t>(angolo_);
    auto& posto = memoTrigonometrico.posti[TMemoTrigonometrico::Indice(bit)];
    if (posto.bit != bit) {
        const Esteso theta = GradiInRad(angolo_);
        posto.coseno = std::cos(theta);
        posto.seno = std::sin(theta);
        posto.bit = bit;
    }
    coseno_ = posto.coseno;
    seno_ = posto.seno;
    angoloTrigonometria_ = angolo_;
}

void TVettore::AdottaTrigonometria(const TVettore& altro)
{
    altro.AggiornaTrigonometria();
    angoloTrigonometria_ = altro.angoloTrigonometria_;
    coseno_ = altro.coseno_;
    seno_ = altro.seno_;
}

Esteso TVettore::CosenoAngolo() const
{
    AggiornaTrigonometria();
    return coseno_;
}

Esteso TVettore::SenoAngolo() const
{
    AggiornaTrigonometria();
    return seno_;
}

void TVettore::RicalcolaVertice()
{
    AggiornaTrigonometria();
    vertice_.SetX(static_cast<double>(origine_.X() + intensita_ * coseno_));
    vertice_.SetY(static_cast<double>(origine_.Y() + intensita_ * seno_));
}

void TVettore::SetOrigine(const TRealPoint* point)
{
    if (point == nullptr)
        return;
    const TRealPoint d(point->X() - origine_.X(), point->Y() - origine_.Y());
    origine_.Assign(point);
    vertice_.SetX(vertice_.X() + d.X());
    vertice_.SetY(vertice_.Y() + d.Y());
}

void TVettore::SetVertice(const TRealPoint* point)
{
    if (point == nullptr)
        return;
    vertice_.Assign(point);
    const Esteso dx = Esteso(vertice_.X()) - origine_.X();
    const Esteso dy = Esteso(vertice_.Y()) - origine_.Y();
    intensita_ = static_cast<double>(std::sqrt(dx * dx + dy * dy));
    double a = static_cast<double>(std::atan2(dy, dx) * RadInGradi);
    if (a < 0.0)
        a = a + 360.0;
    angolo_ = a;
}

void TVettore::Assign(const TPersistent* source)
{
    if (const auto* v = dynamic_cast<const TVettore*>(source)) {
        intensita_ = v->intensita_;
        angolo_ = v->angolo_;
        RicalcolaVertice();
    }
}

void CopiaInVettore(TVettore& destinazione, std::unique_ptr<TVettore> calcolato)
{
    destinazione.SetIntensita(calcolato->Intensita());
    destinazione.AdottaTrigonometria(*calcolato);
    destinazione.SetAngolo(calcolato->Angolo());
}

} // namespace tarvelo

#include "vettore.h"

#include "numeri.h"
#include "seno_coseno.h"

#include <cmath>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace tarvelo {

namespace {

// Freed vector blocks, ready for the next vector: a body's tick makes and
// frees several vectors, and taking a block back from this list is cheaper
// than the allocator (the batch runner's hour of simulated time runs some 3%
// faster with it).
//
// The sanitizer build takes the same path: a block in the list is poisoned,
// so a vector used after it was freed is still caught until its block is
// handed out again.
struct TBlocchiLiberi {
    static constexpr std::size_t Posti = 64;
    void* blocchi[Posti];
    std::size_t quanti;
    bool restituzioneAttiva; // the thread will give the blocks back when it ends
    bool chiuso;             // it has: from now on blocks go straight back
};

// Plain data with no destructor, so that it stays in place for vectors freed
// during the thread's (or the program's) end, after the blocks were given back.
constinit thread_local TBlocchiLiberi blocchiLiberi{};

void Avvelena([[maybe_unused]] void* blocco, [[maybe_unused]] std::size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(blocco, size);
#endif
}

void Risana([[maybe_unused]] void* blocco, [[maybe_unused]] std::size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(blocco, size);
#endif
}

// Gives the kept blocks back when the thread ends: a thread that made
// vectors would otherwise leave its blocks behind.
struct TRestituzione {
    ~TRestituzione()
    {
        while (blocchiLiberi.quanti > 0) {
            void* blocco = blocchiLiberi.blocchi[--blocchiLiberi.quanti];
            Risana(blocco, sizeof(TVettore));
            ::operator delete(blocco);
        }
        blocchiLiberi.chiuso = true;
    }
};

thread_local TRestituzione restituzione;

} // namespace

void* TVettore::operator new(std::size_t size)
{
    if (size == sizeof(TVettore) && blocchiLiberi.quanti > 0) {
        void* blocco = blocchiLiberi.blocchi[--blocchiLiberi.quanti];
        Risana(blocco, size);
        return blocco;
    }
    return ::operator new(size);
}

void TVettore::operator delete(void* block, std::size_t size) noexcept
{
    if (size == sizeof(TVettore) && !blocchiLiberi.chiuso && blocchiLiberi.quanti < TBlocchiLiberi::Posti) {
        if (!blocchiLiberi.restituzioneAttiva) {
            // The first use of the object registers its destructor for this thread.
            static_cast<void>(&restituzione);
            blocchiLiberi.restituzioneAttiva = true;
        }
        Avvelena(block, size);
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
    verticeValido_ = false;
}

void TVettore::SetAngolo(double value)
{
    angolo_ = RegolaAngolo(value);
    verticeValido_ = false;
}

void TVettore::ImpostaPolare(double intensita, double angolo)
{
    intensita_ = intensita;
    angolo_ = RegolaAngolo(angolo);
    verticeValido_ = false;
}

Esteso TVettore::CosenoAngolo() const
{
    return CosenoSenoGradi(angolo_).coseno;
}

Esteso TVettore::SenoAngolo() const
{
    return CosenoSenoGradi(angolo_).seno;
}

void TVettore::CalcolaVertice() const
{
    const TCosenoSeno cs = CosenoSenoGradi(angolo_);
    vertice_.SetX(static_cast<double>(origine_.X() + intensita_ * cs.coseno));
    vertice_.SetY(static_cast<double>(origine_.Y() + intensita_ * cs.seno));
    verticeValido_ = true;
}

void TVettore::SetOrigine(const TRealPoint* point)
{
    if (point == nullptr)
        return;
    const TRealPoint d(point->X() - origine_.X(), point->Y() - origine_.Y());
    // The tip moves by the same difference as the tail, in doubles: it has to
    // be there first, as it stood under the old tail.
    Vertice();
    origine_.Assign(point);
    vertice_.SetX(vertice_.X() + d.X());
    vertice_.SetY(vertice_.Y() + d.Y());
}

void TVettore::SetVertice(const TRealPoint* point)
{
    if (point == nullptr)
        return;
    vertice_.Assign(point);
    verticeValido_ = true;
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
    if (const auto* v = dynamic_cast<const TVettore*>(source))
        AssegnaPolare(v->Polare());
}

void CopiaInVettore(TVettore& destinazione, std::unique_ptr<TVettore> calcolato)
{
    CopiaInVettore(destinazione, calcolato->Polare());
}

void CopiaInVettore(TVettore& destinazione, TPolare calcolato)
{
    destinazione.SetIntensita(calcolato.intensita);
    destinazione.SetAngolo(calcolato.angolo);
}

} // namespace tarvelo

#pragma once

#include "numeri.h"

#include "platform/component.h"

#include <memory>

namespace tarvelo {

// A point with real coordinates, in world units.
class TRealPoint : public TPersistent {
public:
    TRealPoint() = default;
    TRealPoint(double x, double y) : x_(x), y_(y) {}

    double X() const { return x_; }
    double Y() const { return y_; }
    void SetX(double value) { x_ = value; }
    void SetY(double value) { y_ = value; }

    // Copies X, then Y, from another point; any other source is ignored.
    void Assign(const TPersistent* source) override;

private:
    double x_ = 0.0;
    double y_ = 0.0;
};

// A vector's polar form alone, as a vector stores it.
struct TPolare {
    double intensita = 0.0;
    double angolo = 0.0; // degrees
};

// Everything a vector holds, so that it can be put back exactly as it was:
// its polar form, its tail and its tip as they stand (a tip put in place by
// SetVertice is not what the polar form would give to the last bit).
struct TStatoVettore {
    double intensita = 0.0;
    double angolo = 0.0;
    double origineX = 0.0;
    double origineY = 0.0;
    double verticeX = 0.0;
    double verticeY = 0.0;
    bool verticeValido = true;

    bool operator==(const TStatoVettore&) const = default;
};

// A plane vector in polar form: a signed intensity and an angle in degrees,
// measured from +x toward +y. The tail (Origine) and the tip (Vertice) are kept
// consistent with it: Vertice = Origine + Intensita * (cos, sin)(Angolo).
class TVettore : public TComponent {
public:
    // The zero vector at the origin.
    explicit TVettore(TComponent* owner = nullptr);
    ~TVettore() override;

    // A vector of the given intensity and angle (degrees), tail at the origin.
    // The caller frees it; with an owner, freeing it also leaves the owner's list.
    static std::unique_ptr<TVettore> CreatePolare(TComponent* owner, double intensita, double angolo);

    double Intensita() const { return intensita_; }
    double Angolo() const { return angolo_; }
    TPolare Polare() const { return {intensita_, angolo_}; }

    // Stores the intensity as it comes (negative included) and moves the tip.
    void SetIntensita(double value);
    // Stores the angle under the angle rule and moves the tip.
    void SetAngolo(double value);

    // The same as SetIntensita followed by SetAngolo.
    void ImpostaPolare(double intensita, double angolo);
    // Takes the intensity and the angle as they come, as Assign does from a
    // vector that holds them; the tip is recomputed.
    void AssegnaPolare(TPolare polare)
    {
        intensita_ = polare.intensita;
        angolo_ = polare.angolo;
        verticeValido_ = false;
    }

    // The same, with the tip that a vector whose tail is at (+0, +0) worked
    // out from this very polar form (CalcolaVertice): taken as it stands
    // when this vector's tail is there too, so that it need not be worked
    // out again; otherwise the tip is recomputed.
    void AssegnaPolareDallOrigine(TPolare polare, double puntaX, double puntaY);

    // The vector's own points; callers read them and never write their coordinates.
    const TRealPoint* Origine() const { return &origine_; }
    const TRealPoint* Vertice() const
    {
        if (!verticeValido_)
            CalcolaVertice();
        return &vertice_;
    }

    // Moves the whole vector so that its tail is at point; a null point does nothing.
    void SetOrigine(const TRealPoint* point);
    // Puts the tip at point and derives intensity (never negative) and angle
    // (0 to 360); a null point does nothing.
    void SetVertice(const TRealPoint* point);

    // The vector's whole state, and the same put back, to the last bit.
    TStatoVettore Stato() const
    {
        return {intensita_, angolo_, origine_.X(), origine_.Y(), vertice_.X(), vertice_.Y(), verticeValido_};
    }
    void Ripristina(const TStatoVettore& stato)
    {
        intensita_ = stato.intensita;
        angolo_ = stato.angolo;
        origine_.SetX(stato.origineX);
        origine_.SetY(stato.origineY);
        vertice_.SetX(stato.verticeX);
        vertice_.SetY(stato.verticeY);
        verticeValido_ = stato.verticeValido;
    }

    // Copies the intensity, then the angle, from another vector, as plain
    // values; the tip is recomputed. Any other source is ignored.
    void Assign(const TPersistent* source) override;

    // The angle rule: a negative angle gets 360 added once, nothing else is reduced.
    static double RegolaAngolo(double gradi) { return gradi < 0.0 ? static_cast<double>(gradi + 360.0L) : gradi; }

    // Cosine and sine of Angolo (degrees turned to radians), at extended precision.
    Esteso CosenoAngolo() const;
    Esteso SenoAngolo() const;

private:
    // Most vectors are operands or results that are never asked for their tip,
    // and a write of the intensity is usually followed at once by one of the
    // angle: the tip is worked out at the first read after the last write,
    // from the values it would have been worked out from at that write (the
    // tail only moves through SetOrigine, which brings the tip up to date
    // first), so it comes out the same to the last bit. Reading the tip
    // therefore writes the vector: one vector is not read from two threads.
    void CalcolaVertice() const;

    TRealPoint origine_;
    mutable TRealPoint vertice_;
    double intensita_ = 0.0;
    double angolo_ = 0.0;
    mutable bool verticeValido_ = true; // the zero vector's tip is its tail
};

// Copies a computed vector into an existing one, intensity first and angle
// second, and destroys the computed vector. Components never replace a vector
// object that they hold; they change it this way.
void CopiaInVettore(TVettore& destinazione, std::unique_ptr<TVettore> calcolato);
// The same for a computed polar form, without a vector to hold it.
void CopiaInVettore(TVettore& destinazione, TPolare calcolato);

} // namespace tarvelo

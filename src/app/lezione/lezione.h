#pragma once

#include "app/corsa.h"
#include "app/lezione/stato_campi.h"
#include "core/disegno/scie.h"
#include "core/fisica/sistema.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/lezione/registro_urti.h"
#include "core/lezione/scelta_grafici.h"
#include "core/lezione/scelta_guide.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <string>

namespace tarvelo {

struct TScenario;
class TSceltaVista;

// A lesson: what the teacher set up and what the class watches run. It owns
// the two bodies, the system that steps them, the run with its history, the
// trails, the settings as typed, the lesson's title and description, the
// graphs' series, whether all that differs from its file, and the steps to
// go back and forth through the set-up. The windows show it and ask it to
// change; none of them keeps a copy of its own.
class TLezione : public QObject {
    Q_OBJECT
public:
    explicit TLezione(QObject* parent = nullptr);
    ~TLezione() override;

    // Body 1 ("Oggetto 1") and body 2, the system and the run.
    TVettAniCtrls& Corpo1() { return corpo1_; }
    TVettAniCtrls& Corpo2() { return corpo2_; }
    TSistema& Sistema() { return sistema_; }
    const TSistema& Sistema() const { return sistema_; }
    TCorsa& Corsa() { return corsa_; }
    const TCorsa& Corsa() const { return corsa_; }
    // The trails of both bodies and of the centre of mass, always kept.
    const TScie& Scie() const { return scie_; }
    // Every wall met and every contact of the discs of the run, always kept;
    // going on from an earlier moment drops what came after it.
    const TRegistroUrti& RegistroUrti() const { return registroUrti_; }

    // The settings as typed.
    const TStatoCampi& Campi() const { return campi_; }
    // One field's text, typed: no step yet (Registra makes it one). The
    // spring's fields keep both columns equal.
    void SetTesto(TCampo campo, const QString& testo);
    // The spring's box, set: both columns follow; no step yet.
    void SetMolla(bool molla);
    // A change as one step of the set-up: typing not yet a step becomes one
    // of its own first. Consecutive changes with the same unione (not -1)
    // are one step: the moves of one part by the keys.
    void Applica(const TStatoCampi& campi, int unione = -1);
    // What was typed since the last step becomes one (nothing when nothing
    // changed), merged as Applica says.
    void Registra(int unione = -1);
    // The settings as the last step left them.
    const TStatoCampi& Registrato() const { return registrato_; }
    // Back one step, or forward one; typing not yet a step becomes one first.
    void Annulla();
    void Ripeti();
    QUndoStack& Pila() { return pila_; }
    const QUndoStack& Pila() const { return pila_; }

    // The numbers typed, in the fields, in the file's reference and in every
    // step of the set-up, as the locale a writes them where da read them:
    // the program's language changed.
    void RiscriviNumeri(const QLocale& da, const QLocale& a);

    // The settings as numbers, each checked as the run would load it, against
    // the box and the step length of this lesson's system; throws
    // EImpostazioneNonValida for the first one a run would refuse.
    TValoriControllati Controllati() const;
    TValoriImpostazioni Valori() const { return Controllati().Valori(); }
    // A new run from the settings, checked once: a refused field throws
    // before anything changes. Arresta ends the run that is on.
    void Avvia();
    void Arresta();

    // What the teacher says about the lesson: the title on one line, the
    // description (what to observe) in lines.
    const std::string& Titolo() const { return titolo_; }
    const std::string& Descrizione() const { return descrizione_; }
    void SetTitoloEDescrizione(std::string titolo, std::string descrizione);
    // The words as the file has them came again (an example in another
    // language): they stay the file's.
    void RinnovaTesti(std::string titolo, std::string descrizione);
    bool TestiComeNelFile() const { return titolo_ == titoloSalvato_ && descrizione_ == descrizioneSalvata_; }

    // The series each graph plots: the last session's at first, remembered
    // for the next one.
    const TSceltaGrafici& SceltaGrafici() const { return scelta_; }
    void SetSceltaGrafici(const TSceltaGrafici& scelta);

    // The graphical window's view switches, whose choice of guides belongs
    // to the lesson as its file keeps it; given once, by that window.
    void SetSceltaVista(TSceltaVista& vista);
    // The guides drawn while the guides are shown: all of them until the
    // view switches are given.
    TSceltaGuide QualiGuide() const;

    // Another lesson: a scenario's settings, words, series and guides (a
    // scenario without series leaves them as they are, one without guides
    // draws them all, as files did before they could choose), or the initial
    // settings with no words. One step of the set-up; the run that was on
    // ends.
    void Apri(const TScenario& scenario);
    void Nuova();
    // The lesson as a file keeps it; throws EImpostazioneNonValida as
    // Valori does.
    TScenario Scenario() const;
    // Whether the settings, the words, the series or the guides differ from the file
    // (or, with none, from a new lesson). Salvata: the file holds them now.
    bool Modificata() const;
    void Salvata();

    // What the recording of the run says of itself, in the language in
    // force: a short text and a longer description, both "" while it neither
    // lasts nor is armed. The recording tells it; the status bars show it.
    const QString& TestoRegistrazione() const { return testoRegistrazione_; }
    const QString& DescrizioneRegistrazione() const { return descrizioneRegistrazione_; }
    void SetRegistrazione(const QString& testo, const QString& descrizione);

signals:
    // A field's text or the spring's box changed, however it came.
    void CampiCambiati();
    // Another lesson is in: a file or an example opened, or a new one begun.
    // Whatever showed the old one's run shows this one's start.
    void LezioneAperta();
    // The title or the description changed in place.
    void DescrizioneCambiata();
    // Other series in the graphs.
    void SceltaGraficiCambiata();
    // The settings, the words or the series may now differ from the file, or
    // agree with it again.
    void ModificataCambiata();
    // The recording was armed, started, took a row, ended, or its words came
    // in another language.
    void RegistrazioneCambiata(const QString& testo, const QString& descrizione);

private:
    class TPasso;
    // Writes the settings of a step; this records nothing.
    void Scrivi(const TStatoCampi& campi);
    void Carica(const TStatoCampi& campi, std::string titolo, std::string descrizione);
    // After going back, the trails end at the moment shown.
    void RicostruisciScie(unsigned long long tick);

    TVettAniCtrls corpo1_;
    TVettAniCtrls corpo2_;
    TSistema sistema_;
    TCorsa corsa_;
    TScie scie_;
    TRegistroUrti registroUrti_;
    TStatoCampi campi_;
    TStatoCampi registrato_;
    TStatoCampi riferimento_; // as the file has them
    std::string titolo_;
    std::string descrizione_;
    std::string titoloSalvato_;
    std::string descrizioneSalvata_;
    TSceltaGrafici scelta_;
    TSceltaGrafici sceltaSalvata_;
    TSceltaVista* vista_ = nullptr;
    TSceltaGuide guideSalvate_;
    QString testoRegistrazione_;
    QString descrizioneRegistrazione_;
    QUndoStack pila_;
};

} // namespace tarvelo

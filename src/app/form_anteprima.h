#pragma once

#include "app/cstm_stat_bar_dg_clock.h"
#include "app/opzioni_vista.h"
#include "core/disegno/pannello_valori.h"
#include "core/disegno/scena_vista.h"
#include "core/disegno/scie.h"
#include "core/disegno/vista.h"
#include "core/fisica/sistema.h"
#include "platform/gui/form.h"
#include "platform/gui/vista_widget.h"

// The components' own classes: whoever reaches a component by name uses it.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QMenuBar;

namespace Ui {
class TFormAnteprima;
}

namespace tarvelo {

class TCorsa;
class TDisposizioneAnteprima;
class TFunctionVett;
class TGrafici;
class TLezione;
class TPannelloOsservare;
class TPannelloQuantita;
class TProgramma;
class TRegistrazione;
class TVettAniCtrls;

// The graphical window: it draws the lesson's system as its run goes, or the
// start that the settings describe, and holds the graphs and the recording
// of the run.
class TFormAnteprima : public TForm {
    Q_OBJECT
public:
    explicit TFormAnteprima(QWidget* parent = nullptr);
    ~TFormAnteprima() override;

    // The lesson and the other two windows; given once, right after all
    // three are made.
    void SetProgramma(TProgramma& programma);

    // The lesson's bodies, from SetProgramma on.
    TVettAniCtrls* VettAniCtrls1 = nullptr; // body 1, "Oggetto 1"
    TVettAniCtrls* VettAniCtrls2 = nullptr; // body 2, "Oggetto 2"
    // Owned by the window as a component.
    TFunctionVett* FunctionVett1 = nullptr;

    // The lesson's system: the interaction settings, elapsed time, energy,
    // observations.
    TSistema& Sistema();
    const TSistema& Sistema() const;

    // The lesson's run: its one clock, whether it goes, pauses or stops, how fast.
    TCorsa& Corsa();
    const TCorsa& Corsa() const;
    // The lesson's trails of the two bodies and of the centre of mass.
    const TScie& Scie() const;

    // What the picture draws beside the bodies, as the menus and the guides'
    // button switch it; a change is drawn at once.
    TSceltaVista& SceltaVista() { return sceltaVista_; }
    const TOpzioniVista& Opzioni() const { return sceltaVista_.Opzioni(); }
    void SetOpzioni(TOpzioniVista opzioni) { sceltaVista_.SetOpzioni(opzioni); }
    // One switch each.
    bool ScieVisibili() const { return Opzioni().Scie; }
    void SetScieVisibili(bool value);
    bool ValoriVisibili() const { return Opzioni().Valori; }
    void SetValoriVisibili(bool value);
    bool PannelloValoriVisibile() const { return Opzioni().Pannello; }
    void SetPannelloValoriVisibile(bool value);
    // Where the readout stands on the picture at the picture's own size,
    // logical px; nothing while it is not shown.
    std::optional<TRiquadro> RiquadroPannelloMostrato() const;
    // The view the picture is drawn in at its own size, logical px: smaller
    // than the whole where the readout needs room beside the box.
    TVista VistaMostrata() const { return Vista(Image1->width(), Image1->height(), 1.0); }
    // "Che cosa osservare", beside the picture: the lesson's description.
    TPannelloOsservare* PannelloOsservare = nullptr;
    // The momentum diagram and the energy bars, beside the picture while
    // either is on; from SetProgramma on.
    TPannelloQuantita* PannelloQuantita = nullptr;
    // The graphs of the run, in their own window.
    TGrafici& Grafici() { return *grafici_; }
    // "Registra dati…": the run kept as CSV rows while it lasts.
    TRegistrazione& Registrazione() { return *registrazione_; }

    // The start that the settings describe, shown and set by hand while no
    // run is on; null before SetProgramma.
    TDisposizioneAnteprima* Disposizione() const { return disposizione_.get(); }

    // The scene as the picture shows it now, with the view switches, in the
    // frame it is seen from.
    TScenaVista ScenaMostrata() const;
    // What the readout shows: the display tick shown, in the picture's frame.
    TOsservazione OsservazionePannello() const;

    // The picture of the system as it is now, repainted at once if it
    // changed; while the run goes, each step repaints what it moved.
    void MostraScena();

    // Starts the lesson's run from its settings. A field that a run cannot
    // take throws EImpostazioneNonValida (the first one in the loading
    // order) before anything is written or started.
    void Avvia();

    void FormCreate(QObject* Sender);
    // What the run shows, at every display tick: the picture, the time
    // slider and this window's status bar.
    void MostraOsservazione(const TOsservazione& osservazione);
    // The time slider follows the run while it goes and moves it back and
    // forth while paused.
    void SliderTempoChange(int tick);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    // Shows or hides the guides.
    void Button4Click(QObject* Sender);
    void FormClose(TComponent* Sender, TCloseAction& Action);

    // The menu bar, above the client area.
    void SetBarraMenu(QMenuBar* barra);

    // The components that form_anteprima.ui lays out, by their names there:
    // children of the window, set from its construction on.
    QWidget* AreaCliente = nullptr;
    TVistaWidget* Image1 = nullptr;
    QWidget* RigaTempo = nullptr;
    QSlider* SliderTempo = nullptr;
    QLabel* EtichettaTempo = nullptr;
    QFrame* Bottoni = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    TCstmStatBarDgClock* CstmStatBarDgClock1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The public pointers to the components, from the generated form.
    void Componenti();
    // The drawing area, the time row, the buttons and the status bar follow
    // the client area's size: the picture takes all the room the others leave.
    void DisponiAreaCliente();
    // The slider: enabled while paused, spanning the run so far, at the
    // display tick shown.
    void MostraTempo();
    // The trails are drawn: asked for, and a run on.
    bool ScieMostrate() const;
    // The status bar's text height, logical px: the least the picture writes at.
    double AltezzaTestoBarra() const;
    // The readout is drawn: asked for, and a run on.
    bool PannelloMostrato() const;
    // The picture is drawn from the centre of mass: asked for, and a run on.
    bool SistemaCmMostrato() const;
    // The graphs' cursor reads in the picture's frame.
    void MostraSistemaAiGrafici();
    // The lesson's trails in the frame the picture is drawn in.
    const TScie* ScieDisegnate() const;
    // The readout's lines.
    std::vector<TRigaValori> RigheMostrate() const;
    // The guides' button caption from the switch.
    void MostraGuide();
    // The view switches changed.
    void MostraOpzioni(const TOpzioniVista& prima);
    // The readout's place at the display tick shown, for the picture's own
    // size; for any other size, chosen for it alone.
    void AggiornaPostoPannello();
    TStatoPannello PostoPannello(double larghezza, double altezza) const;
    // The view the picture is drawn in, smaller where the readout needs the room.
    TVista Vista(double larghezza, double altezza, double rapporto) const;

    std::unique_ptr<Ui::TFormAnteprima> ui_;
    TLezione* lezione_ = nullptr;
    std::unique_ptr<TGrafici> grafici_;
    std::unique_ptr<TRegistrazione> registrazione_;
    std::unique_ptr<TDisposizioneAnteprima> disposizione_;
    TSceltaVista sceltaVista_;
    // What the readout shows: the last display tick shown, and how many
    // there were, which tells the kept background to draw it again.
    TOsservazione osservazioneMostrata_;
    quint64 osservazioniMostrate_ = 0;
    // Where the readout stands, kept from one display tick to the next so
    // that it moves only when the scene comes into its corner.
    TStatoPannello postoPannello_;
    // Where the centre of mass is held while the picture is drawn from it:
    // where it was when the view was asked for, or at the start of the run
    // since; kept when the run goes back.
    std::optional<TPuntoVista> origineCm_;
    // The trails in that frame, made again only when the trails or the
    // origin change.
    mutable TScie scieCm_;
    mutable std::optional<std::pair<unsigned long, TPuntoVista>> scieCmDi_;
    TProgramma* programma_ = nullptr;
};

} // namespace tarvelo

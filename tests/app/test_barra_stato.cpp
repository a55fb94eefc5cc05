/*
 * Tests the status bar and its clock, both as the three windows set it up and as an object alone.
 * In the windows, panel 0 gets the time of day at each tick of the bar's own timer, while panels 1
 * and 2 belong to the run's time and energy and must not change with it. The tick is called by
 * hand, so no test waits for a second to pass. The time's format is checked apart, with a fixed
 * hour and fixed locales.
 */
#include "finestre.h"

#include "app/cstm_stat_bar_dg_clock.h"
#include "platform/timer.h"

#include <QAccessible>
#include <QTime>

#include <stdexcept>

using namespace tarvelo;

namespace {
// A widget with no accessible interface gives an empty string, so the comparison with the expected
// text fails instead of the test crashing on a null pointer.
QString TestoAccessibile(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a != nullptr ? a->text(QAccessible::Name) : QString();
}
} // namespace

using BarreDelleFinestre = Finestre;

TEST_F(BarreDelleFinestre, EveryWindowHasThreeCentredPanels)
{
    // The widths share out each bar: 50 + 2 * 225 = 500 in the graphical window and 50 + 2 * 188 =
    // 426 in the data window. In the settings window 50 + 2 * 266 = 582, one less than the bar's
    // 583.
    const struct {
        const char* nome;
        TCstmStatBarDgClock* bar;
        int larghezza;
    } casi[] = {
        {"settings", FormImposta->CstmStatBarDgClock1, 266},
        {"graphical", FormAnteprima->CstmStatBarDgClock1, 225},
        {"data", FormDati->CstmStatBarDgClock1, 188},
    };
    for (const auto& caso : casi) {
        TStatusPanels& p = caso.bar->Panels();
        ASSERT_EQ(p.Count(), 3) << caso.nome;
        EXPECT_EQ(p[0]->Width(), 50) << caso.nome;
        EXPECT_EQ(p[1]->Width(), caso.larghezza) << caso.nome;
        EXPECT_EQ(p[2]->Width(), caso.larghezza) << caso.nome;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p[i]->Alignment(), TAlignment::taCenter) << caso.nome << " panel " << i;
        // The timer is already on, but it has not ticked yet, so the clock's panel is still empty.
        EXPECT_EQ(p[0]->Text(), "") << caso.nome;
        EXPECT_EQ(p[1]->Text(), "Tempo trascorso (sec): 0") << caso.nome;
        EXPECT_EQ(p[2]->Text(), "Ek : 0") << caso.nome;
        EXPECT_EQ(TestoAccessibile(p[1]), "Tempo trascorso (sec): 0") << caso.nome;
        EXPECT_EQ(caso.bar->height(), 19) << caso.nome;
        EXPECT_TRUE(caso.bar->Timer()->Enabled()) << caso.nome;
    }
    // The bar lies at the bottom of each window's client area (of the
    // scrolled content in the settings window).
    EXPECT_EQ(FormAnteprima->CstmStatBarDgClock1->geometry(), QRect(0, 468, 500, 19));
    // The top is the content's height less the bar's 19: 339 - 19 = 320 here, 487 - 19 = 468
    // above.
    EXPECT_EQ(FormDati->CstmStatBarDgClock1->geometry(), QRect(0, 320, 426, 19));
    EXPECT_EQ(FormImposta->CstmStatBarDgClock1->geometry(), QRect(0, 609, 583, 19));
}

TEST_F(BarreDelleFinestre, TheClockTickWritesOnlyPanelZero)
{
    TCstmStatBarDgClock& bar = *FormDati->CstmStatBarDgClock1;
    // The second may change around the tick, so the time is read before and after it, and the
    // panel may match either reading.
    const QTime prima = QTime::currentTime();
    bar.Timer()->Tick();
    const QTime dopo = QTime::currentTime();
    const QString testo = bar.Panels()[0]->Text();
    EXPECT_TRUE(testo == TCstmStatBarDgClock::TestoOra(prima, QLocale::system())
                || testo == TCstmStatBarDgClock::TestoOra(dopo, QLocale::system()))
        << testo.toStdString();
    EXPECT_EQ(TestoAccessibile(bar.Panels()[0]), testo);
    EXPECT_EQ(bar.Panels()[1]->Text(), "Tempo trascorso (sec): 0");
    EXPECT_EQ(bar.Panels()[2]->Text(), "Ek : 0");
}

TEST(BarraDiStatoDaSola, HasTwoCentredPanelsAndItsOwnClock)
{
    TCstmStatBarDgClock bar;
    TStatusPanels& p = bar.Panels();
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p[0]->Width(), 70);
    EXPECT_EQ(p[1]->Width(), 50);
    EXPECT_EQ(p[0]->Alignment(), TAlignment::taCenter);
    EXPECT_EQ(p[1]->Alignment(), TAlignment::taCenter);
    EXPECT_EQ(p[0]->Text(), "");
    EXPECT_EQ(p[1]->Text(), "");

    TTimer* timer = bar.Timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Name(), "ClockTimer");
    EXPECT_EQ(timer->Owner(), &bar);
    EXPECT_TRUE(timer->IsSubComponent());
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 1000u);
    // Enabled alone is not enough: a suspended timer can be enabled without counting.
    EXPECT_TRUE(timer->IsRunning());
}

TEST(BarraDiStatoDaSola, PanelsAreAddedAndRemovedByIndex)
{
    TCstmStatBarDgClock bar;
    bar.resize(400, 19);
    TStatusPanels& p = bar.Panels();
    TStatusPanel* nuovo = p.Add();
    // An added panel is left-justified, unlike the two centred ones the bar makes for itself.
    EXPECT_EQ(nuovo->Width(), 50);
    EXPECT_EQ(nuovo->Alignment(), TAlignment::taLeftJustify);
    EXPECT_EQ(nuovo->Text(), "");
    nuovo->SetText("terzo");
    ASSERT_EQ(p.Count(), 3);

    // Takes away the 50 wide middle panel; the added one moves from index 2 to index 1 and remains
    // the same object.
    p.Delete(1);
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p[1], nuovo);
    // Side by side from the left; the last one reaches the right edge.
    EXPECT_EQ(p[0]->geometry(), QRect(0, 0, 70, 19));
    // It starts where the first ends, at 70, and takes the rest of the 400, so 330 in spite of its
    // own width of 50.
    EXPECT_EQ(p[1]->geometry(), QRect(70, 0, 330, 19));

    // With two panels left, 2 is the first index past the end; a refused index must leave the
    // count as it was.
    EXPECT_THROW(p.Delete(2), std::out_of_range);
    EXPECT_THROW(p.Items(-1), std::out_of_range);
    EXPECT_EQ(p.Count(), 2);
}

TEST(TestoOra, TheLocaleLongFormatWithoutTimeZone)
{
    // An afternoon hour tells the 24-hour form from the 12-hour one (14 becomes 2 PM), and
    // one-digit minutes and seconds show the leading zeros.
    const QTime ora(14, 5, 9);
    EXPECT_EQ(TCstmStatBarDgClock::TestoOra(ora, QLocale(QLocale::Italian, QLocale::Italy)), "14:05:09");
    EXPECT_EQ(TCstmStatBarDgClock::TestoOra(ora, QLocale(QLocale::English, QLocale::UnitedStates)),
              "2:05:09 PM");
    EXPECT_EQ(TCstmStatBarDgClock::TestoOra(ora, QLocale::c()), "14:05:09");
}

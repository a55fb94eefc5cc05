// Trails: the last seconds of each path, emptied at every start of a run.
#include "core/fisica/osservazione.h"
#include "core/disegno/scia.h"
#include "core/disegno/scie.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarvelo;

// Feeds timed points to a single trail and to the set of three, then reads back which points are
// left. A trail drops points that lag the newest by more than its span, and a non-finite
// coordinate empties it. The set takes whole observations and splits them into the trails of both
// bodies and the centre of mass, until the start of a run clears them.
TEST(Scia, KeepsOnlyTheLastSecondsOfPath)
{
    TScia scia(1.0);
    for (int i = 0; i <= 30; ++i)
        scia.Aggiungi(0.1 * i, i, -i);
    // Points from t = 2.0 to t = 3.0: eleven of them.
    ASSERT_EQ(scia.Punti().size(), 11u);
    EXPECT_DOUBLE_EQ(scia.Punti().front().X, 20);
    EXPECT_DOUBLE_EQ(scia.Punti().back().Y, -30);
}

TEST(Scia, APointWithoutPlaceBreaksThePathInsteadOfBendingIt)
{
    TScia scia(5.0);
    scia.Aggiungi(0.1, 1, 1);
    scia.Aggiungi(0.2, std::numeric_limits<double>::quiet_NaN(), 1);
    // The NaN also discards the good point at 0.1, so no line can join the two sides of the gap.
    EXPECT_TRUE(scia.Punti().empty());
    scia.Aggiungi(0.3, 2, std::numeric_limits<double>::infinity());
    scia.Aggiungi(0.4, 3, 3);
    ASSERT_EQ(scia.Punti().size(), 1u);
    EXPECT_DOUBLE_EQ(scia.Punti().front().X, 3);
}

TEST(Scie, FollowBothBodiesAndTheCentreOfMassAndEmptyAtEveryStart)
{
    TScie scie;
    TOsservazione o;
    o.Tempo = 0.1;
    o.Corpo1.X = -10;
    o.Corpo2.Y = 20;
    o.CmX = 5;
    scie.Osservazione(o);
    o.Tempo = 0.2;
    scie.Osservazione(o);
    EXPECT_EQ(scie.Corpo1().Punti().size(), 2u);
    EXPECT_DOUBLE_EQ(scie.Corpo1().Punti().back().X, -10);
    EXPECT_DOUBLE_EQ(scie.Corpo2().Punti().back().Y, 20);
    EXPECT_DOUBLE_EQ(scie.CentroDiMassa().Punti().back().X, 5);

    scie.AvvioCorsa();
    EXPECT_TRUE(scie.Corpo1().Punti().empty());
    EXPECT_TRUE(scie.Corpo2().Punti().empty());
    EXPECT_TRUE(scie.CentroDiMassa().Punti().empty());
}

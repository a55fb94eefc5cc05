/*
 * Checks that an angle set to -90 reads back as 270.
 */
#include "core/vettore.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(Vettore, AngleRule)
{
    TVettore v;
    v.SetAngolo(-90);
    EXPECT_EQ(v.Angolo(), 270);
}

#include "lingua_dei_test.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The core's timers tick on a real event loop in some tests, and the
// translation lives in the application: an application object exists for the
// whole run.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tarvelo::test::FissaLinguaDeiTest();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <QCoreApplication>

#include <gtest/gtest.h>

// The core's timers tick on a real event loop in some tests, so an application
// object exists for the whole run.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

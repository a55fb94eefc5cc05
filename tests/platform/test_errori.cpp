#include "platform/errori.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace tarvelo;

// The newest installer is in force; each one gives back the handler it found.
TEST(GestoreErrori, InstallersNestAndRestoreWhatTheyFound)
{
    std::vector<std::string> esterno;
    std::vector<std::string> interno;
    {
        const TInstallaGestoreErrori primo([&](const std::string& m) { esterno.push_back(m); });
        SegnalaErrore("a");
        {
            const TInstallaGestoreErrori secondo([&](const std::string& m) { interno.push_back(m); });
            SegnalaErrore("b");
        }
        SegnalaErrore("c");
    }
    testing::internal::CaptureStderr();
    SegnalaErrore("d");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "d\n");
    EXPECT_EQ(esterno, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(interno, (std::vector<std::string>{"b"}));
}

// A handler that fails itself still leaves the message on standard error, and
// a handler's error never escapes the event loop's call.
TEST(GestoreErrori, AFailingHandlerFallsBackToStandardError)
{
    const TInstallaGestoreErrori rotto([](const std::string&) { throw std::runtime_error("no"); });
    testing::internal::CaptureStderr();
    EseguiGestore([] { throw EConvertError("'x' non è un numero valido"); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "'x' non è un numero valido\n");
}

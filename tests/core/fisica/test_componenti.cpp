// A body as a component: what it owns, and what goes with it.
#include "core/fisica/function_vett.h"
#include "core/fisica/vett_ani_ctrls.h"
#include "core/fisica/vettore.h"
#include "platform/component.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tarvelo;

namespace {

TEST(ComponentiCorpo, ABodyOwnsItsVectorsTimerAndArithmetic)
{
    auto corpo = std::make_unique<TVettAniCtrls>();
    ASSERT_EQ(corpo->ComponentCount(), 5);
    EXPECT_NE(dynamic_cast<TVettore*>(corpo->Components(0)), nullptr);
    EXPECT_EQ(corpo->Components(3), corpo->Timer());
    EXPECT_NE(dynamic_cast<TFunctionVett*>(corpo->Components(4)), nullptr);

    // A running body freed by its owner takes its vectors and timer with it.
    TComponent finestra;
    auto* posseduto = new TVettAniCtrls(&finestra);
    posseduto->Timer()->SetInterval(10);
    posseduto->SetStart(true);
    ASSERT_EQ(finestra.ComponentCount(), 1);
    finestra.DestroyComponents();
    EXPECT_EQ(finestra.ComponentCount(), 0);
}

} // namespace

// The kit's pop-ups in the real boot scene: the root puts one of each into
// the scene as it is created, and a later boot adds none.
#include "kit/core/LNMain.h"
#include "kit/core/LumenoSDK.h"
#include "kit/services/LNDebugConsoleBuilder.h"
#include "kit/services/LNNoInternetPopup.h"
#include "kit/services/LNUpdatePopup.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using Lumeno::Core::LNMain;
using Lumeno::Core::LNNoInternetPopup;
using Lumeno::Core::LNUpdatePopup;
using Lumeno::Debug::LNDebugConsoleBuilder;

class BootPopupsTest : public testing::LevelFlowFixture {
protected:
    template <class T>
    std::vector<T*> Live() const {
        return engine.FindObjectsOfType<T>(true);
    }
    void ExpectOneOfEachUnderTheRoot() const {
        const engine::Transform& root = LNMain::Instance().transform();
        ASSERT_EQ(Live<LNDebugConsoleBuilder>().size(), 1u);
        ASSERT_EQ(Live<LNNoInternetPopup>().size(), 1u);
        ASSERT_EQ(Live<LNUpdatePopup>().size(), 1u);
        EXPECT_EQ(Live<LNDebugConsoleBuilder>()[0]->transform().parent(), &root);
        EXPECT_EQ(Live<LNNoInternetPopup>()[0]->transform().parent(), &root);
        EXPECT_EQ(Live<LNUpdatePopup>()[0]->transform().parent(), &root);
    }
};

TEST_F(BootPopupsTest, TheRootPutsOneOfEachPopupIntoTheSceneAndALaterBootAddsNone) {
    engine.LoadScene("Boot");
    engine.Step(testing::kFrame);
    ExpectOneOfEachUnderTheRoot();

    // Shipped content: the no-internet pop-up is switched off remotely and the remote version is the
    // application's own, so neither shows; the run is offline and the kit knows it.
    Run(0.5f);
    EXPECT_FALSE(Lumeno::Core::LumenoSDK::IsConnectedToInternet());
    EXPECT_FALSE(Live<LNNoInternetPopup>()[0]->IsShown());
    EXPECT_FALSE(Live<LNUpdatePopup>()[0]->IsShown());

    engine.LoadScene("Boot");
    engine.Step(testing::kFrame);
    engine.Step(testing::kFrame);  // the second root and what it held are gone at the end of the frame
    ExpectOneOfEachUnderTheRoot();
}

}  // namespace
}  // namespace game

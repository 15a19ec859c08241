/*
 * Checks that a modal layer keeps touches from the menu beneath it while its own buttons work. The
 * fixture puts a button with tag 1 under the layer, and most tests add one with tag 2 to the
 * layer's sub menu. Presses land in one list of tags, which tells the two apart.
 */
#include "ToolkitTest.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kBelowAt{320, 200};
constexpr Point kOwnAt{320, 600};

class ModalLayer : public ToolkitTest {
protected:
    ModalLayer() {
        addMenu(scene())->add(button(kGreenButton, recorder()), {.at = kBelowAt, .tag = 1});
        modal = addModal(scene(), 1);
    }

    void addOwnButton() {
        modal->addSubMenu()->add(button(kRedButton, recorder()), {.at = kOwnAt, .tag = 2});
    }

    Ref<GLModeLayer> modal;
};

TEST_F(ModalLayer, LetsOnlyItsSubMenuWorkUntilSwitchedOff) {
    addOwnButton();
    tap(kBelowAt);
    tap(kOwnAt);
    // The finger goes down on the upper button and lifts over the lower one, which must press
    // neither.
    stroke({kOwnAt, kBelowAt});
    EXPECT_THAT(tapped, ElementsAre(2));

    modal->setTouchEnable(false);
    tap(kBelowAt);
    EXPECT_THAT(tapped, ElementsAre(2, 1));
}

TEST_F(ModalLayer, ASecondFingerDoesNotCutOffTheFirst) {
    addOwnButton();
    finger().began(kOwnAt, 0);
    // The second finger touches the blocked button while the first still holds its own; the block
    // must swallow it without cancelling the first.
    finger().began(kBelowAt, 1);
    finger().ended(kBelowAt, 1);
    finger().ended(kOwnAt, 0);
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(ModalLayer, CanCloseItselfOnATapBesideItsButtons) {
    addOwnButton();
    modal->IsClearMySelf();
    tap(kOwnAt);
    EXPECT_TRUE(modal->running());
    // The tap that closes the layer is used up by it: the button beneath lies at this very point
    // and still records nothing.
    tap(kBelowAt);
    EXPECT_FALSE(modal->running());
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(ModalLayer, BlocksBeforeItsSpinnerShows) {
    modal->AddLoading();
    // The touch is blocked at once, although the spinner appears only between 0.6 and 0.65 seconds
    // after the call.
    stroke({kBelowAt});
    wait(0.6);
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_FALSE(shows("loading.png"));
    EXPECT_FALSE(shows("run1.png"));
    wait(0.05);
    EXPECT_TRUE(shows("loading.png"));
    EXPECT_TRUE(shows("run1.png"));
    wait(0.15);
    EXPECT_TRUE(shows("run2.png"));
}

}  // namespace
}  // namespace vaskor

#include <functional>
#include <utility>
#include <vector>

#include "GLItem.h"
#include "GLListSpriteChoose.h"
#include "PagedListView.h"
#include "ToolkitTest.h"
#include "engine/Assets.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kOnButton{110, 310};

enum class Kind { Item, ListSprite, NodeButton };

/// Each kind of button at (100, 300), covering `kOnButton`, with the tag 7.
class EveryButton : public ToolkitTest, public testing::WithParamInterface<Kind> {
protected:
    Ref<TapButton> build(bool withDisabledLook = true) {
        const Ref<Node> disabled = withDisabledLook ? disabledLook : nullptr;
        switch (GetParam()) {
            case Kind::Item: return GLItem::create(base, pressedLook, disabled, recorder());
            case Kind::ListSprite: return GLListSprite::create(base, pressedLook, disabled, recorder());
            default: return GLSprite::create(base, pressedLook, disabled, recorder());
        }
    }

    Ref<TapButton> addTo(Node& parent, bool withDisabledLook = true) {
        return parent.add(build(withDisabledLook), {.at = Point{100, 300}, .anchor = kLowerLeft, .tag = 7});
    }

    const bool isRow = GetParam() != Kind::NodeButton;
    const Ref<Sprite> base = picture(kListRow.normal);
    const Ref<Node> pressedLook = make<Node>();
    const Ref<Node> disabledLook = make<Node>();
};

TEST_P(EveryButton, TellsATapFromADrag) {
    addTo(scene());
    const float limit = isRow ? 10 : 30;

    finger().began(kOnButton);
    EXPECT_TRUE(pressedLook->visible());
    finger().moved(kOnButton + Point{limit, limit});
    EXPECT_EQ(pressedLook->visible(), !isRow);
    finger().ended(kOnButton + Point{limit, limit});
    EXPECT_THAT(tapped, ElementsAre(7));
    EXPECT_EQ(clicks(), 1);

    stroke({kOnButton, kOnButton + Point{limit + 0.5, 0}, kOnButton});
    stroke({kOnButton, kOnButton - Point{0, limit + 0.5}});
    EXPECT_THAT(tapped, ElementsAre(7));
    EXPECT_EQ(clicks(), isRow ? 1 : 3);
    EXPECT_FALSE(pressedLook->visible());
}

// The button keeps one point of landing: a second finger that it is offered and misses moves it.
TEST_P(EveryButton, ASecondFingerThatMissesItMovesThePointThatTheFirstIsMeasuredFrom) {
    addTo(scene());
    finger().began(kOnButton, 0);
    finger().began(kOnButton + Point{0, 200}, 1);
    finger().moved(kOnButton + Point{1, 0}, 0);
    finger().ended(kOnButton + Point{1, 0}, 0);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_P(EveryButton, ACancelledTouchEndsThePressedLook) {
    addTo(scene());
    finger().began(kOnButton);
    finger().cancelled();
    EXPECT_FALSE(pressedLook->visible());
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_P(EveryButton, DisabledIsOnlyALook) {
    const auto button = addTo(scene());
    button->setEnable(false);
    tap(kOnButton);
    EXPECT_TRUE(disabledLook->visible());
    EXPECT_THAT(tapped, ElementsAre(7));

    button->setEnable(true);
    EXPECT_FALSE(disabledLook->visible());
}

TEST_P(EveryButton, DisablingWhilePressedEndsThePressedLookOnlyWhereADisabledLookTakesItsPlace) {
    for (const bool withDisabledLook : {false, true}) {
        const auto button = addTo(scene(), withDisabledLook);
        finger().began(kOnButton);
        button->setEnable(false);
        const bool replaced = withDisabledLook && GetParam() != Kind::ListSprite;
        EXPECT_EQ(pressedLook->visible(), !replaced) << withDisabledLook;
        if (withDisabledLook) EXPECT_TRUE(disabledLook->visible());
        finger().ended(kOnButton);
        button->removeFromParent();
    }
}

TEST_P(EveryButton, APressCutShortEndsAtRestWithoutATap) {
    const std::vector<std::pair<const char*, std::function<void(Node & holder, TapButton & button)>>> cuts{
        {"touch switched off", [](Node&, TapButton& button) { button.setTouch(false); }},
        {"hidden", [](Node& holder, TapButton&) { holder.setVisible(false); }},
        {"left the scene",
         [](Node& holder, TapButton&) {
             const auto parent = holder.parent()->ref();
             holder.detach();
             parent->add(holder.ref());
         }},
    };
    for (const auto& [cut, cutShort] : cuts) {
        const auto holder = scene().add(make<Node>());
        const auto button = addTo(*holder);
        finger().began(kOnButton);
        cutShort(*holder, *button);
        finger().ended(kOnButton);
        EXPECT_FALSE(pressedLook->visible()) << cut;
        if (!isRow) EXPECT_TRUE(base->visible()) << cut;
        holder->removeFromParent();
    }
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_P(EveryButton, RefusesWhileOffHiddenOrOutsideItsRectangle) {
    const auto holder = scene().add(make<Node>());
    const auto button = addTo(*holder);
    button->setTouch(false);
    tap(kOnButton);
    button->setTouch(true);
    holder->setVisible(false);
    tap(kOnButton);
    holder->setVisible(true);
    button->setListRect({0, 320, 640, 100});
    tap(kOnButton);
    EXPECT_THAT(tapped, IsEmpty());

    button->setListRect({0, 320, 640, 0});
    tap(kOnButton);
    EXPECT_THAT(tapped, ElementsAre(7));
}

TEST_P(EveryButton, TakesNoTapsOutsideTheWindowOfItsList) {
    const auto list = scene().add(PagedListView::create());
    addTo(*list);
    tap(kOnButton);
    EXPECT_THAT(tapped, IsEmpty());

    list->setViewSize(kDesignSize);
    tap(kOnButton);
    EXPECT_THAT(tapped, ElementsAre(7));
}

TEST_P(EveryButton, OnlyAPlainRowWakesUpAfterEnteringWithItsTouchOff) {
    const auto holder = make<Node>();
    const auto button = addTo(*holder);
    button->setTouch(false);
    scene().add(holder);
    button->setTouch(true);
    tap(kOnButton);
    EXPECT_EQ(tapped.size(), GetParam() == Kind::ListSprite ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryButton, testing::Values(Kind::Item, Kind::ListSprite, Kind::NodeButton));

using Buttons = ToolkitTest;

TEST_F(Buttons, ANodeButtonIsHitAroundItsPosition) {
    scene().add(GLSprite::create(block(100, 40), recorder()), {200, 300});
    for (const Point outside : {Point{149, 300}, {251, 300}, {200, 279}, {200, 321}}) stroke({outside});
    EXPECT_THAT(tapped, IsEmpty());
    for (const Point corner : {Point{150, 280}, {250, 320}}) stroke({corner});
    EXPECT_EQ(tapped.size(), 2u);
}

TEST_F(Buttons, ADisabledNodeButtonThatIsTappedShowsItsNormalFaceAgainUnderTheDisabledOne) {
    const Ref<Node> normal = block(100, 40), selected = block(100, 40), disabled = block(100, 40);
    const auto button = scene().add(GLSprite::create(normal, selected, disabled, recorder()), {200, 300});
    button->setEnable(false);
    EXPECT_FALSE(normal->visible());
    finger().began({200, 300});
    EXPECT_TRUE(selected->visible());
    EXPECT_TRUE(disabled->visible());
    finger().ended({200, 300});
    EXPECT_TRUE(normal->visible());
    EXPECT_FALSE(selected->visible());
    EXPECT_TRUE(disabled->visible());
    EXPECT_EQ(tapped.size(), 1u);

    button->setEnable(true);
    EXPECT_TRUE(normal->visible());
    EXPECT_FALSE(disabled->visible());
}

TEST_F(Buttons, AChoiceRowLeavesItsTickToTheOwner) {
    const auto row =
        scene().add(GLListSpriteChoose::create(recorder()), {.at = Point{50, 300}, .anchor = kLowerLeft});
    tap(kOnButton);
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_FALSE(shows("勾.png"));

    row->setSelect(true);
    EXPECT_TRUE(row->selected());
    EXPECT_TRUE(shows("勾.png"));
}

TEST_F(Buttons, ARowWithoutAHandlerServesAsTheFaceOfAMenuItem) {
    const auto row = GLItem::create(picture(kListRow.normal), nullptr, nullptr, nullptr);
    addModal(scene(), 0)->addSubMenu()->add(button(row, recorder()), {.at = kScreenCentre, .tag = 3});
    tap(kScreenCentre - Point{200, 40});
    EXPECT_THAT(tapped, ElementsAre(3));
}

TEST_F(Buttons, AMissingPictureIsReportedAndMakesAButtonThatCannotBeHit) {
    allowMissing("nothing.png");
    scene().add(GLListSprite::create("nothing.png", recorder()), kScreenCentre);
    scene().add(GLSprite::create("nothing.png", recorder()), kScreenCentre);
    addMenu(scene())->add(button("nothing.png", recorder()), kScreenCentre);
    tap(kScreenCentre);
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_THAT(assets::missing(), testing::Contains("nothing.png"));
}

}  // namespace
}  // namespace vaskor

#include "HeroHandbookView.h"

#include <algorithm>

#include "GLListSprite.h"
#include "GLRes.h"
#include "GameData.h"
#include "HeroPictures.h"
#include "HubLayers.h"
#include "Paging.h"
#include "ShowHero.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Rect kGridWindow{40, 140, 578, 580};
constexpr float kRowHeight = 140;
constexpr float kRowScale = 1.1f;
constexpr Point kRowOffset{0, 30};
constexpr std::size_t kColumns = 5;
constexpr Point kColumnStep{105, 0};
constexpr Point kNameAt{46, -15};
constexpr Point kEmptyNoticeAt{320, 300};
constexpr int kIconsFrameTag = 10009;

// Every icon has a cover that would grey it out. It stays hidden: collected or not, all heroes look alike.
constexpr Color kCoverColor{0, 0, 0, 128};
constexpr int kCoverTag = 1000;

}  // namespace

Ref<HeroHandbookView> HeroHandbookView::create() {
    return makeScreen<HeroHandbookView>(VIEW_HANDBOOK);
}

bool HeroHandbookView::GetIn() {
    createInfo("图鉴title.png", backButton({this, &HeroHandbookView::returnSel}));
    if (gameData.baseHeroList.empty()) {
        add(label("没有可查看英雄！", 30), kEmptyNoticeAt, 1);
        return true;
    }
    shown_ = gameData.baseHeroList;
    std::erase_if(shown_, [](const auto& card) { return card->sort == 0; });

    GLRes::loadRes("res.icon.rzp");
    addList(kGridWindow.origin);
    listView->setItemHeight(kRowHeight);
    listView->BindSelector(kGridWindow.size, shown_.size(),
                           {this, &HeroHandbookView::pullScrollViewDataForHeroHandbookView});
    return true;
}

void HeroHandbookView::returnSel() {
    leaveFor(VIEW_SYSTEM);
}

void HeroHandbookView::pullScrollViewDataForHeroHandbookView(PagedListView& list, int page) {
    showPage(page, shown_.size());
    const std::span<const Ref<BaseHeroData>> cards = shown_;
    for (const std::size_t index : rowsOfPage(page, cards.size())) {
        if (index % kColumns == 0)
            addGridRow(list, cards.subspan(index, std::min(kColumns, cards.size() - index)));
    }
}

// The frames and the icons each stand on a frame of their own, which covers the row's first place.
void HeroHandbookView::addGridRow(PagedListView& list, std::span<const Ref<BaseHeroData>> cards) {
    const auto frames = elementFrame("金");
    const auto icons = elementFrame(cards.front()->five_e);
    frames->setPosition(kRowOffset);
    frames->setScale(kRowScale);
    icons->setScale(kRowScale);
    icons->setTag(kIconsFrameTag);

    Point at;
    for (const auto& card : cards) {
        frames->add(elementFrame(card->five_e), {.at = at, .anchor = kLowerLeft});
        icons->add(iconOf(*card), {.at = at, .anchor = kLowerLeft});
        at = at + kColumnStep;
    }
    list.addRow(frames, icons);
}

Ref<Node> HeroHandbookView::iconOf(const BaseHeroData& card) {
    auto icon = GLListSprite::create(GameData::getCardIconFilename(card.filesign),
                                     {this, &HeroHandbookView::getHeroDetail});
    icon->setTag(card.id);
    icons_.push_back(icon);
    icon->add(shadowLabel(card.short_name, 20), kNameAt);
    icon->add(make<ColorLayer>(kCoverColor, icon->size()), {.tag = kCoverTag, .visible = false});
    return icon;
}

void HeroHandbookView::getHeroDetail(Node& icon) {
    const auto card = findById(shown_, icon.tag());
    if (!card) return;
    closedViewEnabled();
    GLListSprite::goCardDetailView(*this, showHeroOf(*card));
}

// The grid stays in sight under the detail, and so does the bottom bar, which only stops taking taps.
void HeroHandbookView::setViewEnabled(bool enabled) {
    for (const auto& icon : icons_) icon->setTouch(enabled);
    // A drag on the detail would turn the page beneath, whose new icons would then take taps through it.
    if (listView) listView->setTouchEventState(enabled);
    leftButton->setEnabled(enabled);
    if (enabled) setbelowMenuVisible(true);
    setbelowMenuEnabled(enabled);
    setUpMenuEnabled(enabled);
}

}  // namespace vaskor

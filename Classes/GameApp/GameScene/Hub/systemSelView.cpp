/*
 * Builds the list of sound switches and carries out a tap on one. The table systemSelItem drives
 * both halves: pullScrollViewDataForsystemSel makes rows from it and puts the table index in the
 * row's tag, and itemSelected uses that tag to find the same entry again. A tap changes the row,
 * the flag in GLSound and the stored slot in one go.
 */
#include "systemSelView.h"

#include "GLListSpriteChoose.h"
#include "GLSound.h"
#include "GLUserData.h"

namespace vaskor {
namespace {

constexpr float kCaptionLeft = 50;

struct Setting {
    const char* caption;
    SettingsSlot slot;
    // Points to the GLSound flag that the switch turns, so one handler serves both rows.
    bool GLSound::*isOn;
};

constexpr Setting systemSelItem[] = {
    {"系统设置-游戏音效.png", SLOT_EFFECTS, &GLSound::effectOn},
    {"系统设置-背景音乐.png", SLOT_MUSIC, &GLSound::musicOn},
};

}  // namespace

Ref<systemSelView> systemSelView::create() {
    return makeScreen<systemSelView>(VIEW_SETTINGS);
}

bool systemSelView::GetIn() {
    createInfo("系统设置title.png", backTo(VIEW_SYSTEM));
    addList(std::size(systemSelItem), FirstRow::Lowest,
            {this, &systemSelView::pullScrollViewDataForsystemSel});
    return true;
}

void systemSelView::pullScrollViewDataForsystemSel(PagedListView& list, int page) {
    list.SetCanRollPage(false);
    for (const int index : rowsOfPage(page, std::size(systemSelItem))) {
        const Setting& setting = systemSelItem[index];
        const auto row = GLListSpriteChoose::create(&itemSelected);
        row->setTag(index);
        // A stored "1" shows as on; any other text shows as off.
        row->setSelect(GLUserData::load(setting.slot) == "1");
        const auto caption = picture(setting.caption);
        caption->setPosition({kCaptionLeft, kCaptionY - caption->height() / 2});
        list.addRow(row, caption);
    }
}

void systemSelView::itemSelected(Node& row) {
    // The cast holds because pullScrollViewDataForsystemSel puts nothing but GLListSpriteChoose
    // rows into this list.
    auto& choice = static_cast<GLListSpriteChoose&>(row);
    choice.setSelect(!choice.selected());

    const Setting& setting = systemSelItem[row.tag()];
    GLSound& sound = GLSound::shareGLSound();
    bool& on = sound.*setting.isOn;
    on = !on;
    GLUserData::save(setting.slot, on ? "1" : "0");
    // The track runs on in silence, so that it can come back without starting over.
    if (setting.slot == SLOT_MUSIC) sound.setMusicVol(on ? 1 : 0);
}

}  // namespace vaskor

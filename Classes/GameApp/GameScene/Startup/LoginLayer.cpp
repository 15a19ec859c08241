/*
 * Carries a player from an accepted login into the game. `keepLoginAnswer` must run first, since
 * the notice board and the server face draw on what it stores. Choosing a server, by default or
 * from the list, sets the id and url in `GameKit`, and `Login` refuses to go on without a url.
 * `LoginFinish` then replaces the scene with the opening for a new player or the main scene for a
 * known one.
 */
#include "LoginLayer.h"

#include <algorithm>

#include "DataRobot.h"
#include "GLListSprite.h"
#include "GLSys.h"
#include "GLUserData.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "NoticeBoardView.h"
#include "OpeningView.h"
#include "PagedListView.h"
#include "SceneMessage.h"
#include "Sheets.h"
#include "Tags.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr const char* kVersion = "2.0.1";
constexpr Point kVersionAt{10, 920};
constexpr Point kServerBoxAt{322, 175};
constexpr int kNoticeBoardZ = 9;

constexpr Color kServerListDim{0, 0, 0, 128};
constexpr Point kServerListAt{120, 290};
constexpr Size kServerListMargins{80, 200};
constexpr float kServerRowHeight = 80;
constexpr Point kServerRowNameAt{30, 19};
constexpr Point kCloseButtonAt{320, 232};
// The list has a single page, so servers beyond the twentieth are not offered.
constexpr std::size_t kRowsForOnePage = 10;
constexpr std::size_t kMaxNameBytes = 127;

constexpr ButtonArt kNormalServerRow{"选择服务器-正常底框1.png", "选择服务器-正常底框2.png"};
constexpr ButtonArt kBusyServerRow{"选择服务器-火爆底框1.png", "选择服务器-火爆底框2.png"};

bool isBusy(JsonView server) {
    return server["state"].integer() != 0;
}

/// An overlong name is cut between two characters.
std::string nameOf(JsonView server) {
    // With characters of three bytes, 42 fit into 126 bytes; the 43rd would end at 129 and is
    // dropped whole.
    return std::string(GLSys::utf8Prefix(server["name"].text(), kMaxNameBytes));
}

// Sets the id and the url together and leaves the storage alone, which suits a server that was
// just found by its saved id.
void select(JsonView server) {
    GameKit::selected_server_id = server["id"].integer();
    GameKit::server_url = server["url"].text();
}

void selectAndSave(JsonView server) {
    select(server);
    // Only the id is stored. The url is taken from the server list again at the next login, so a
    // server may change its address and still be found.
    GLUserData::save(SLOT_SERVER, std::to_string(GameKit::selected_server_id));
}

}  // namespace

void LoginLayer::addStartPicture() {
    GameKit::playLogin();
    loadSheet("res.start");
    gameData.battleTimeUnit = 0.35f;
    gameData.exploreHeroId = -1;
    add(picture("startbg.jpg"), kScreenCentre);
    add(label(fmt::format("Ver:{}", kVersion), 24), {.at = kVersionAt, .anchor = kMiddleLeft});
}

void LoginLayer::keepLoginAnswer(const Answer& answer) {
    servers = answer["servers"].raw();
    gameData.noticeFlag = answer["noti_data"]["code_v1"].integer();
    gameData.noticeUrl = answer["noti_data"]["code_v2"].text();
}

void LoginLayer::showNotice() {
    // `noticeShown` is set before the flag is looked at, so even a first call without a notice
    // uses up the one chance of this scene.
    if (std::exchange(noticeShown, true) || gameData.noticeFlag == 0) return;
    add(NoticeBoardView::create(), {.z = kNoticeBoardZ});
}

// The server face

void LoginLayer::addServerFace(WhenAllBusy fallback) {
    serverBox = add(GLSprite::create("服务器选择小框.png", {this, &LoginLayer::chooseServer}),
                    {.at = kServerBoxAt, .z = 1, .tag = kServerBoxTag});
    // Building the label also makes the default choice, with its effects on `GameKit` and the
    // storage.
    serverNameLabel = serverBox->add(label(chooseDefaultServer(fallback)["name"].text(), 21, kGreen),
                                     {.z = 4, .tag = kServerNameTag});
    enterButton = add(GLSprite::create("进入游戏按钮1.png", "进入游戏按钮2.png", {this, &LoginLayer::Login}),
                      {.at = kMainButtonAt, .z = 3, .tag = kEnterButtonTag});
    enterButton->run(pulsing());
}

// A saved server that is still listed wins, even when busy. Otherwise the first server that is not
// busy is taken, and the last one only if nothing was saved and the caller allows it. Take servers
// 1 busy, 2 normal, 3 busy: saved 3 gives 3, while nothing saved, or an unlisted 9, gives 2 and
// stores it. Were all three busy, nothing saved gives 3 under `ChooseLast`, and saved 9 gives
// null.
JsonView LoginLayer::chooseDefaultServer(WhenAllBusy fallback) const {
    const JsonView listed = servers;
    const std::string saved = GLUserData::load(SLOT_SERVER);
    if (!saved.empty()) {
        GameKit::selected_server_id = GLJson::leadingInteger(saved);
        for (const JsonView server : listed) {
            if (server["id"].integer() != GameKit::selected_server_id) continue;
            select(server);
            return server;
        }
    }

    JsonView chosen;
    if (const auto normal = std::find_if_not(listed.begin(), listed.end(), isBusy); normal != listed.end()) {
        chosen = *normal;
    } else if (saved.empty() && fallback == WhenAllBusy::ChooseLast) {
        chosen = listed[listed.size() - 1];
    }
    if (!chosen.isNull()) selectAndSave(chosen);
    return chosen;
}

void LoginLayer::setServerListOpen(bool open) {
    serverBox->setVisible(!open);
    enterButton->setVisible(!open);
}

// The server list

void LoginLayer::chooseServer() {
    setServerListOpen(true);
    // Dimming, frame, list and close button all hang from this one node, so `closeSel` can remove
    // the whole list by a single tag.
    const auto overlay = add(make<ColorLayer>(kServerListDim), {.tag = DIALOG_SERVER_LIST});
    loadSheet("res.start");
    const auto frame = overlay->add(picture("选择服务器.png"), kScreenCentre);

    const auto list = overlay->add(PagedListView::create(), kServerListAt, 1);
    list->setItemHeight(kServerRowHeight);
    list->loadRes("res.start.list.plist", "res.start.list.png");
    list->BindSelector(
        {frame->width() - kServerListMargins.width, frame->height() - kServerListMargins.height},
        kRowsForOnePage, {this, &LoginLayer::pullScrollViewDataForServer});

    const auto close = GLSprite::create(kRedButton.normal, kRedButton.normal, {this, &LoginLayer::closeSel});
    close->add(shadowLabel("关闭", 34));
    overlay->add(close, kCloseButtonAt);
}

void LoginLayer::pullScrollViewDataForServer(PagedListView& list, int page) {
    const JsonView listed = servers;
    list.SetCanRollPage(false);
    for (const int i : rowsOfPage(page, static_cast<std::size_t>(listed.size()))) {
        const auto row = GLListSprite::create(isBusy(listed[i]) ? kBusyServerRow : kNormalServerRow,
                                              {this, &LoginLayer::checkItem});
        // The tag is the index into `servers`, by which `checkItem` finds the server again, so
        // `servers` must not change while the list is open.
        row->setTag(i);
        const auto name = label(nameOf(listed[i]), 28);
        name->setPosition(kServerRowNameAt);
        list.addRow(row, name);
    }
}

void LoginLayer::checkItem(Node& row) {
    // The tag is read before `closeSel`, which removes the overlay that holds the row.
    const JsonView server = JsonView(servers)[row.tag()];
    closeSel();
    serverNameLabel->setText(nameOf(server));
    selectAndSave(server);
}

void LoginLayer::closeSel() {
    removeChildByTag(DIALOG_SERVER_LIST);
    setServerListOpen(false);
}

// The entry

void LoginLayer::Login() {
    GameKit::playClickSound();
    if (GameKit::server_url.empty()) return showSceneMessage(*this, "提示", "请选择服务器");
    // The account comes from the storage, not from an input box, so whatever signs the player in
    // has to save it there beforehand.
    DataRobot::shareDataRobot().game_in(GLUserData::load(SLOT_ACCOUNT), GLUserData::load(SLOT_PASSWORD),
                                        {this, &LoginLayer::LoginFinish});
}

// A refusal leaves the scene as it was, so the player can choose another server or tap again. For
// a new player the answer goes to the opening scene, and `createLoginData` is not called here.
void LoginLayer::LoginFinish(const Answer& answer) {
    if (!answer.ok()) return showSceneMessage(*this, "提示", answer.msg());
    GLRes::unloadPlist("res.start.rzp", "res.start.plist", "res.start.png");
    if (answer["new_player"].flag()) return director().replaceScene(OpeningView::scene(answer));

    gameData.createLoginData(answer.json());
    GLRes::unloadAllTexture();
    GLRes::unloadPlist("res.start.rzp", "res.start.list.plist", "res.start.list.png");
    director().replaceScene(MainFrameScene::scene());
}

}  // namespace vaskor

/*
 * Lists the player's tasks and turns finished ones into rewards. GetIn binds a list whose rows are
 * built from gameData.getTaskBySort(), and a finished row sends its task id to recevieTask. The
 * answer comes back to finishRecevieTask or, for the claim of all tasks, to recevieTaskOnceFinish.
 * Both merge it into gameData through collectRewards and delete the claimed tasks there, after
 * which removeTips has to refresh the list.
 */
#include "taskView.h"

#include "DataRobot.h"
#include "GLListSprite.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "IconSprite.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "PagedListView.h"
#include "RewardArt.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kListAt{54, 130};
constexpr Size kListSize{538, 570};

// In a row
constexpr Point kIconFrameAt{1, 11.5f};
constexpr Point kTitleAt{100, 60};
constexpr Point kIntroAt{100, 20};
constexpr Point kStampAt{425, 60};
constexpr Color kIntroColor{0, 255, 0};

// In the icon's frame
constexpr Point kEquipmentAt{5, 5};
constexpr float kEquipmentScale = 0.75f;

// How long a claimed task stays in the list.
constexpr float kLingerSeconds = 0.55f;

Ref<Sprite> equipmentPicture(const std::string& filesign) {
    if (filesign.empty()) return picture("任务_武器.png");
    auto sprite = picture(filesign + ".png");
    sprite->setPosition(kEquipmentAt);
    sprite->setScale(kEquipmentScale);
    return sprite;
}

Ref<Sprite> itemPicture(const std::string& catalogueId) {
    // The id arrives as text and is turned into a number for the lookup; an id absent from the
    // property list gives null.
    const auto item = findById(gameData.mainPropertyList, GLJson::leadingInteger(catalogueId));
    return item ? picture(item->filesign + ".png") : nullptr;
}

Ref<Node> createRowContent(const TaskData& task) {
    auto content = make<Node>();
    content->add(shadowLabel(task.title, 28, kWhite, kLowerLeft), kTitleAt);
    content->add(shadowLabel(task.intro, 21, kIntroColor, kLowerLeft), kIntroAt);
    const auto frame = content->add(picture("银方框.png"), {.at = kIconFrameAt, .anchor = kLowerLeft});
    frame->add(taskView::getIcon(task), {.anchor = kLowerLeft});
    return content;
}

// Serves the single claim and the claim of all, so either answer has to use these keys. Call it
// for a successful answer only: it announces success before it reads anything.
void collectRewards(const Answer& answer) {
    MessageBox::showMsg("提示-领取成功.png");
    gameData.addHeroList(answer["hero_data"]);
    gameData.addChipList(answer["chip_data"]);
    gameData.addEquip(answer["equip_data"]);
    gameData.updateProperty(answer["property_data"]);
    MainFrameScene::updatePlayerData(answer["player_data"], true);
}

}  // namespace

Ref<taskView> taskView::create() {
    return makeScreen<taskView>(VIEW_TASKS);
}

bool taskView::GetIn() {
    GLRes::loadRes("res.icon.rzp");
    createInfo("奖励title.png", backTo(VIEW_MAIN),
               navButton("一键领取按钮", {this, &taskView::ClickedTaskAll}));
    GameKit::playInTask();

    listView = addPagedList(*this, kListAt);
    listView->BindSelector(kListSize, gameData.getTaskBySort().size(),
                           {this, &taskView::pullScrollViewDataForTask});
    return true;
}

// All tasks stand on one page, however many there are.
void taskView::pullScrollViewDataForTask(PagedListView& list, int /*page*/) {
    list.SetCanRollPage(false);
    for (const auto& task : gameData.getTaskBySort()) {
        if (task->state != TASK_NOT_DONE) busy = false;
        list.addRow(createRow(*task), createRowContent(*task));
    }
}

Ref<Node> taskView::createRow(const TaskData& task) {
    const bool done = task.state != TASK_NOT_DONE;
    // Only a finished task gets a handler; an unfinished one gets the disabled picture alone, so a
    // tap on it claims nothing.
    const auto row = done ? GLListSprite::create(kListRow.normal, {this, &taskView::recevieTask})
                          : GLListSprite::create(kDimmableListRow.disabled);
    row->setTag(task.id);
    row->add(picture(done ? "未领取印章.png" : "未完成印章.png"), kStampAt);
    return row;
}

Ref<Sprite> taskView::getIcon(const TaskData& task) {
    // std::ssize is signed, so the comparison with the int is between signed values. With four
    // words, say, 0 to 3 pass, while -1 and 4 give null.
    if (task.reward < 0 || task.reward >= std::ssize(kRewardWords)) return nullptr;
    // Which of the task's r fields count depends on the kind: a card reads r4 and r5, a chip r3
    // and r5, equipment r4, an item r1. Other kinds read none of them and get amountPicture.
    const std::string kind = kRewardWords[task.reward];
    if (kind == REWARD_CARD) return IconSprite::create(task.r4, task.r5);
    if (kind == REWARD_CHIP) return IconSprite::createChip(task.r3, task.r5);
    if (kind == REWARD_EQUIP) return equipmentPicture(task.r4);
    if (kind == REWARD_ITEM) return itemPicture(task.r1);
    return amountPicture(kind);
}

void taskView::removeTips() {
    listView->refresh(gameData.getTaskBySort().size());
}

void taskView::recevieTask(Node& row) {
    listView->setTouchEventState(false);
    if (busy) return;
    busy = true;
    // finishRecevieTask needs the id to delete the task. There is room for one id only, hence the
    // busy flag.
    taskId = row.tag();
    DataRobot::shareDataRobot().recevieTask(taskId, {this, &taskView::finishRecevieTask});
}

void taskView::finishRecevieTask(const Answer& answer) {
    busy = false;
    if (answer.ok()) {
        GLRes::loadRes("res.main.rzp");
        gameData.delTaskList(taskId);
        // The task is already gone from gameData here, while its row stays in view for another
        // 0.55 seconds.
        after(kLingerSeconds, &taskView::removeTips);
        collectRewards(answer);
    }
    // Stands outside the check because recevieTask switched touch off before the outcome was
    // known.
    listView->setTouchEventState(true);
}

void taskView::ClickedTaskAll(Node& /*sender*/) {
    GameKit::playClickSound();
    DataRobot::shareDataRobot().recevieTaskOnce({this, &taskView::recevieTaskOnceFinish});
}

void taskView::recevieTaskOnceFinish(const Answer& answer) {
    busy = false;
    if (!answer.ok()) return showRefusal(answer);
    collectRewards(answer);
    for (const auto& task : gameData.getTaskBySort()) {
        if (task->state == TASK_NOT_DONE) continue;
        gameData.delTaskList(task->id);
        removeTips();
    }
    if (Guide::active()) MainFrameScene::toMainViewForBegunnersGuide();
}

}  // namespace vaskor

/*
 * Shows a gate's chat from a table shared by all gates, DimenGateTalkData. The node itself keeps
 * just a cursor, gateTalkShown, into the table's rows. One scheduled tick does two independent
 * jobs: it asks for news when the interval has run out, and it reveals the next known row. Answers
 * add to the table and never draw anything themselves.
 */
#include "GateChat.h"

#include <algorithm>

#include "DataRobot.h"
#include "GateTables.h"
#include "IconSprite.h"
#include "MessageBox.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr float kTickSeconds = 1.5f;
constexpr int kLongestInterval = 20;
// A longer history is not replayed from its beginning.
constexpr int kMostRowsReplayed = 6;

constexpr float kNewestLineY = 150;
constexpr float kLinePitch = 38;
constexpr Point kIconAt{55, 20};
constexpr Point kNameAt{90, 0};
constexpr float kNameGap = 5;
constexpr float kTextSize = 26;
constexpr Color kNameColor{74, 240, 255};

DimenGateTalkData& table() {
    return DimenGateTalkData::shareCreate();
}

}  // namespace

// Six known rows are replayed from the first. With seven the cursor starts at 2, and the last five
// come in one per tick.
GateChat::GateChat(int gateId) : gateId_(gateId) {
    if (rowCount() > kMostRowsReplayed) gateTalkShown = rowCount() - kLines;
}

void GateChat::start() {
    request();
    schedule("talk", kTickSeconds, &GateChat::DimenTalk);
}

void GateChat::requestIfEmpty() {
    if (rowCount() == 0) request();
}

// A table that holds another gate's talk counts as empty, which keeps foreign rows from being
// shown or indexed.
int GateChat::rowCount() const {
    return table().talkGateId == gateId_ ? static_cast<int>(table().getArray().size()) : 0;
}

void GateChat::request() {
    DataRobot::shareDataRobot().getDimenTalk(gateId_, table().getlastid(gateId_),
                                             {this, &GateChat::DimenTalkFin});
}

void GateChat::DimenTalk() {
    // After an answer the first poll is due on tick 4, or 6 seconds, the next on tick 5, and so on
    // up to tick 21. The ticks go back to 0 with an answer, not with a request, so while one is
    // outstanding each further tick past the interval asks again.
    if (++gateTalkTicks > gateTalkInterval) {
        gateTalkInterval = std::min(gateTalkInterval + 1, kLongestInterval);
        request();
    }
    if (rowCount() <= gateTalkShown) return;
    ++gateTalkShown;
    for (int i = 0; i < std::min(kLines, gateTalkShown); ++i) {
        showLine(i, *table().getArray()[gateTalkShown - i - 1]);
    }
}

void GateChat::DimenTalkFin(const Answer& answer) {
    // By now the table may belong to another gate.
    if (!running()) return;
    // Reset for failed answers too, so that a refusal is followed by a full interval of waiting.
    gateTalkTicks = 0;
    if (resender_.handled(answer, {this, &GateChat::request})) return;
    // After the last resend the chat says why; its ticks ask again before long.
    if (!answer.ok()) return MessageBox::SearchMsg(*this, answer.msg());

    // Requests that overlap bring the same rows.
    Json::Value news(Json::arrayValue);
    for (const JsonView row : answer["other_player_msg"]) {
        if (rowCount() == 0 || row["id"].integer() > table().getlastid(gateId_)) news.append(row.raw());
    }
    table().createData(news, gateId_);
}

void GateChat::showLine(int index, const _DimenGateTalkData& row) {
    if (row.player_name.empty()) return;
    auto& line = lines_[index];
    if (line) line->removeFromParent();
    line = add(make<Node>(), Point{0, kNewestLineY + kLinePitch * static_cast<float>(index)});
    line->add(IconSprite::create(row.filesign, row.five_e), {.at = kIconAt, .scale = 0.38f});
    const auto name = line->add(shadowLabel(row.player_name, kTextSize, kNameColor, kLowerLeft), kNameAt);
    // Starts where the name ends, so its place depends on the width of the name just drawn.
    line->add(shadowLabel(row.remark, kTextSize, kWhite, kLowerLeft),
              kNameAt + Point{name->width() + kNameGap, 0});
}

}  // namespace vaskor

// The shared chat of a dimension gate on the exploration screen. It polls the server ever more rarely, and
// reveals one new line per tick, the newest at the bottom.
#pragma once

#include <array>

#include "Common.h"
#include "Resender.h"

namespace vaskor {

struct _DimenGateTalkData;

class GateChat : public Node {
public:
    explicit GateChat(int gateId);

    void start();
    void requestIfEmpty();

private:
    static constexpr int kLines = 5;

    // How many rows of this gate are known.
    int rowCount() const;
    void request();
    void DimenTalk();
    void DimenTalkFin(const Answer& answer);
    void showLine(int index, const _DimenGateTalkData& row);

    int gateId_;
    int gateTalkTicks = 0;     // since the last answer
    int gateTalkInterval = 3;  // in ticks
    int gateTalkShown = 0;     // the rows revealed so far
    std::array<Ref<Node>, kLines> lines_;
    Resender resender_;
};

}  // namespace vaskor

// The records of the battles against a team boss, with placeholder values.
#pragma once

#include "BossRosterView.h"

namespace vaskor {

class BossBattleNoteView : public BossRosterView {
public:
    static Ref<BossBattleNoteView> create(Ref<HeroData> boss);

    explicit BossBattleNoteView(Ref<HeroData> boss) : hero(std::move(boss)) {}

    bool GetIn() override;

private:
    void addRow(PagedListView& list, const HeroData& attacker) override;
    void returnSel();

    Ref<HeroData> hero;  // the boss, for the way back
};

}  // namespace vaskor

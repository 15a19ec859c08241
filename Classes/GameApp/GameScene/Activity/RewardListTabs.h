// The three tabs that list an event's rewards: a row for each level or number of days that has any, stamped
// once the server has issued them.
#pragma once

#include <string_view>
#include <vector>

#include "Record.h"
#include "RiskTab.h"

namespace vaskor {

class PagedListView;
struct EventReward;

class RewardListTab : public RiskTab {
public:
    bool GetIn() override;

protected:
    // The row count that the list is bound with. Whichever it is, every step lies on the first page, which
    // is the only one that the list shows.
    enum class BoundRows { None, OneMoreThanTheSteps };

    // A hundred steps from `firstStep` on are listed. The "{}" of `heading` stands for the step.
    RewardListTab(const Records<EventReward>& table, int firstStep, std::string_view heading,
                  BoundRows boundRows);

private:
    void pullScrollViewData(PagedListView& list, int page);
    Ref<Node> rowContent(const Records<EventReward>& group) const;

    std::vector<Records<EventReward>> groups_;  // by ascending step; none is empty
    std::string_view heading_;
    BoundRows boundRows_;
};

class RiskUpgradeActivateView : public RewardListTab {
public:
    RiskUpgradeActivateView();
    static Ref<RiskUpgradeActivateView> create() {
        return makeScreen<RiskUpgradeActivateView>(TAG_VIEW_DEFAULT);
    }
};

// For logins on consecutive days.
class RiskLoginAgainView : public RewardListTab {
public:
    RiskLoginAgainView();
    static Ref<RiskLoginAgainView> create() { return makeScreen<RiskLoginAgainView>(TAG_VIEW_DEFAULT); }
};

// For the total of login days.
class RiskLoginCountView : public RewardListTab {
public:
    RiskLoginCountView();
    static Ref<RiskLoginCountView> create() { return makeScreen<RiskLoginCountView>(TAG_VIEW_DEFAULT); }
};

}  // namespace vaskor

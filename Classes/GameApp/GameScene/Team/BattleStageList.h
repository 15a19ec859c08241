// What the stage lists of the normal and the elite battlefield share: a chosen stage goes through the entry
// checks, and the list then waits, hidden, under the ally choice.
#pragma once

#include "DupListView.h"

namespace vaskor {

class BattleStageList : public DupListView {
public:
    // `title` is the area's name.
    explicit BattleStageList(std::string title) : titleText(std::move(title)) {}

    // Opens the ally choice.
    void setScene();
    // Opens it with the allies of an ally-list answer.
    void LoadFan(const Answer& answer);
    // Closes the list without opening another screen.
    void returnButton();

protected:
    static constexpr Color kWarWillColor{255, 30, 0};

    // Draws the frame and the stages of that area. A row is tagged with its index in `stages`.
    void addStages(int areaId, const NavButton& back, PageTurn turn);
    // Chooses the stage at `index`, and notes it in the two hand-over values.
    void diffMenuSelect(int index, int& chosenId, std::string& chosenName);

    Records<DupItem> stages;

private:
    std::string titleText;
};

}  // namespace vaskor

// The player's tasks. A tap on a finished one claims its reward; the right button claims them all.
#pragma once

#include "GlobalView.h"

namespace vaskor {

class PagedListView;
struct TaskData;

class taskView : public GlobalView {
public:
    static Ref<taskView> create();

    bool GetIn() override;

    void ClickedTaskAll(Node& sender);

    // Null for an unknown kind of reward or an unknown item.
    static Ref<Sprite> getIcon(const TaskData& task);

private:
    void pullScrollViewDataForTask(PagedListView& list, int page);
    Ref<Node> createRow(const TaskData& task);
    void removeTips();

    // Claims the task whose id is the row's tag.
    void recevieTask(Node& row);
    void finishRecevieTask(const Answer& answer);
    void recevieTaskOnceFinish(const Answer& answer);

    Ref<PagedListView> listView;
    // Whether a single claim is in flight, and for which task.
    bool busy = false;
    int taskId = 0;
};

}  // namespace vaskor

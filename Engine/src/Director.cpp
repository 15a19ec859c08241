/*
 * Runs the frame: posted work, a pending scene change, actions, timers, newly started actions, and
 * last the release of removed nodes. Nodes with something scheduled are held weakly in busy_,
 * while removed nodes are kept alive until the step ends.
 */
#include "engine/Director.h"

#include "Schedule.h"
#include "engine/MainThread.h"

namespace engine {

Director& director() {
    static Director instance;
    return instance;
}

void Director::replaceScene(Ref<Scene> scene) {
    nextScene_ = std::move(scene);
}

void Director::step() {
    if (paused_) return;
    runPostedWork();
    // The pending scene is taken out first, so one requested from onEnter() waits for the next
    // step and is not lost.
    if (nextScene_) switchTo(std::exchange(nextScene_, nullptr));

    // These strong references keep the nodes alive while callbacks remove them.
    const std::vector<Ref<Node>> busy = busyNodes();
    for (const auto& node : busy) node->schedule_->advanceActions(*node, kStepSeconds);
    for (const auto& node : busy) node->schedule_->advanceTimers(*node, kStepSeconds);
    // An action started in this frame may open with "hide" or a fade from 0, which must hold before it is
    // drawn.
    for (const auto& node : busyNodes()) node->schedule_->beginNewActions(*node);
    releaseRemoved();
}

void Director::draw(Canvas& canvas) {
    if (scene_) scene_->visit(canvas, {});
}

void Director::shutDown() {
    touches_.cancelAll();
    switchTo(nullptr);
    nextScene_.reset();
    // Works on a copy, since stopping nodes may change the list.
    for (const auto& entry : std::vector(busy_)) {
        if (const auto node = entry.lock()) node->stopSubtree();
    }
    releaseRemoved();
    frameSize_ = kDesignSize;
    paused_ = false;
    animating_ = true;
}

// Drops dead and idle entries from the list. Nodes that are busy but not running stay on it, yet
// are not returned.
std::vector<Ref<Node>> Director::busyNodes() {
    std::vector<Ref<Node>> running;
    std::erase_if(busy_, [&running](const WeakRef<Node>& entry) {
        Ref<Node> node = entry.lock();
        if (!node) return true;
        const bool idle = node->schedule_->idle();
        node->schedule_->enlisted = !idle;
        if (!idle && node->running()) running.push_back(std::move(node));
        return idle;
    });
    return running;
}

void Director::switchTo(Ref<Scene> scene) {
    if (scene_) {
        scene_->onExit();
        scene_->stopSubtree();
        keepUntilFrameEnds(scene_);
    }
    scene_ = std::move(scene);
    if (scene_) scene_->onEnter();
}

void Director::releaseRemoved() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

}  // namespace engine

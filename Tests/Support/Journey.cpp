/*
 * Builds the steps of a whole game session from the driver's commands, each launch going further
 * than the one before: start, login face, home map. The caller is handed down through the steps,
 * so a failure is reported at the line of the test.
 */
#include "Journey.h"

#include <fmt/format.h>

#include "GLUserData.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "SignIn.h"

namespace vaskor {

void Journey::launch(const std::string& user) {
    // A game that still runs is ended first, and the user is set before the start, which signs
    // that user in.
    quit();
    activity().setUser(user);
    device().launch();
    step();
}

void Journey::launchToLoginFace(const std::string& user, driver::Caller caller) {
    launch(user);
    driver::reachLoginFace(*this, caller);
}

void Journey::loginAs(const std::string& user, driver::Caller caller) {
    // Called for its effect on the server; the result is not needed.
    server().account(user);
    launchToLoginFace(user, caller);
    driver::enterHub(*this, caller);
}

Ref<Node> Journey::awaitView(int viewId, driver::Caller caller) {
    if (!runUntil([&] { return view(viewId) != nullptr; }, kPatience)) {
        fail(fmt::format("view {} did not open", viewId), caller);
    }
    return view(viewId);
}

Json::Value Journey::lastRequest(const std::string& command, driver::Caller caller) {
    const auto requests = server().requests(command);
    if (requests.empty()) fail(command + " was never sent", caller);
    return requests.back().values;
}

void Journey::fightToResult(driver::Caller caller) {
    expectView(VIEW_FORMATION_CONFIRM, caller);
    // Saved before the button is pressed, so that the battle starts with auto fight on.
    GLUserData::save(SLOT_AUTO_FIGHT, "true");
    press("确认战斗按钮", caller);
    expect("战斗结算-底", 300, caller);
    wait(3);
}

void Journey::answerAfterTheScreenIsReplaced(const std::string& command, const std::function<void()>& ask,
                                             std::function<std::string(const std::string&)> rewrite,
                                             driver::Caller caller) {
    // The hold must be in place before ask() sends the command, or the answer could arrive while
    // the old screen is still there.
    server().holdAnswer(command, 1, std::move(rewrite));
    ask();
    MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
    expectView(VIEW_MAIN, caller);
    server().releaseAnswers();
    // Gives the late answer time to do its work, so that a view it opened would show in the check
    // below.
    wait(2);
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_MAIN)) << "from " << caller.file << ":" << caller.line;
}

}  // namespace vaskor

// The end of the tutorial.
#include "Catalogue.h"
#include "CommandTable.h"
#include "Forms.h"
#include "Progress.h"

namespace sandbox {
namespace {

/// A client whose answer was lost asks again, and gets the same.
Json::Value endTutorial(Context& context) {
    Account& account = context.account;
    account.inTutorial = false;
    sendDueMilestones(account);
    return object({
        {"dup_data", areasJson(account, catalogue().battlefield)},
        {"explore_data", areasJson(account, catalogue().exploration)},
        {"explore", explorationJson(account)},
    });
}

}  // namespace

CommandFamily tutorialCommands() {
    return {{"10048", endTutorial}};
}

}  // namespace sandbox

// The payment wrapper's way to the platform's payment page on the Java side.
#include "BareDevice.h"
#include "Kp27Pay.h"

namespace vaskor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kReady = "ready show alipay";

class Kp27Payment : public BareDevice {
protected:
    void pay() { Kp27Pay().payment({"2013759", "300元宝", "充值300元宝", 30, "http://example.com/paid"}); }

    void offerThePage() {
        java->define({kJNIPakageName, "kp27_pay",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V"},
                     [this](const engine::java::Arguments& arguments) {
                         linesBeforeThePage = logged.lines;
                         amount = arguments.at(3).real();
                         return engine::java::Value();
                     });
    }

    std::vector<std::string> linesBeforeThePage;
    float amount = 0;
};

TEST_F(Kp27Payment, ThePageIsAnnouncedJustBeforeItOpensAndNeverWhenItCannot) {
    pay();
    java->remove(kJNIPakageName, "getInstance");
    offerThePage();
    pay();
    EXPECT_THAT(logged.lines, Not(Contains(kReady)));
    EXPECT_THAT(logged.lines, Contains(HasSubstr("2013759")));
    EXPECT_TRUE(linesBeforeThePage.empty());

    java->defineInstanceGetter(kJNIPakageName, "getInstance");
    logged.lines.clear();
    pay();
    EXPECT_THAT(linesBeforeThePage, ElementsAre(HasSubstr("2013759"), kReady));
    EXPECT_EQ(logged.lines, linesBeforeThePage);
    EXPECT_EQ(amount, 30.0F);
}

}  // namespace
}  // namespace vaskor

// The account binding: it gives the player's account a chosen name and a new password, with which the account
// login can sign in from then on.
#pragma once

#include <string>

#include "GlobalView.h"
#include "engine/EditBox.h"

namespace vaskor {

class systemSetAccountsView : public GlobalView {
public:
    static Ref<systemSetAccountsView> create();

    bool GetIn() override;

private:
    void addInputBoxes();
    void addBindButton();

    void submitInfo();
    void submitInfoFinish(const Answer& answer, const std::string& account, const std::string& password);

    /// The boxes are off the screen while the message is up.
    void showMessage(const std::string& text);
    void removeInput();
    void resetInput();

    Ref<GLLabelShadow> accountLabel_;
    Ref<EditBox> accountBox_;
    Ref<EditBox> passwordBox_;
    Ref<EditBox> repeatBox_;
};

}  // namespace vaskor

// The question before a sale: a message box with the goods as a grid of icons and the coins that they fetch.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "Common.h"
#include "Record.h"

namespace vaskor {

struct EquipData;
struct HeroData;

class SellConfirmation {
public:
    SellConfirmation() = delete;

    /// Neighbouring records with the same picture share one icon. "确定" clicks, closes the box and calls
    /// `okHandler` with the button, which carries `userData`; "取消" only closes it.
    static void AskMsg(std::string title, std::string text, const Records<HeroData>& heroes,
                       std::int64_t coins, Handler okHandler, std::any userData = {});
    static void AskMsg(std::string title, std::string text, const Records<EquipData>& equipment,
                       std::int64_t coins, Handler okHandler, std::any userData = {});
};

}  // namespace vaskor

// What the equipment slots are called on screen and in picture names.
#pragma once

#include <iterator>
#include <string>

namespace vaskor {

// Empty for a number that is no EquipSlot.
inline std::string slotWord(int slot) {
    constexpr const char* kWords[] = {"武器", "防具", "坐骑", "秘笈"};
    return slot >= 0 && slot < std::ssize(kWords) ? kWords[slot] : "";
}

}  // namespace vaskor

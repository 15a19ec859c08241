/*
 * Finds the arena title for a merit by scanning the whole list, keeping the last match.
 */
#include "SysData.h"

namespace vaskor {

std::shared_ptr<_SysDataStructPvpTitle> SysData::pvpTitleFor(int exploit) const {
    std::shared_ptr<_SysDataStructPvpTitle> reached;
    for (const auto& title : pvp_title) {
        if (title->val <= exploit) reached = title;
    }
    return reached;
}

}  // namespace vaskor

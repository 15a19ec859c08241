/*
 * Brings the exploration screen's stamina gauge to the player record, skipping the parts that no
 * longer exist.
 */
#include "ExploreGauges.h"

#include <fmt/core.h>

#include "GLBMFont.h"
#include "GameData.h"
#include "GaugeButton.h"

namespace vaskor {

void ExploreGauges::refresh() const {
    const PlayerData& player = gameData.playerData;
    // Each part is locked by itself, so a screen that is gone or only partly filled in does no
    // harm.
    if (const auto bar = phypro.lock()) {
        bar->run(act::progressTo(kGaugeSeconds, percentOf(player.phy_strength, player.phy_strength_limit)));
    }
    if (const auto limit = phylimitlabel.lock())
        limit->setText(fmt::format("/{}", player.phy_strength_limit));
    if (const auto value = phylabel.lock()) value->setString(player.phy_strength);
}

}  // namespace vaskor

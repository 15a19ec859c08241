// The profile panel: the player's own values, the arena title, and stamina and war will with the time to
// their next point and to a full bar.
#pragma once

#include "Common.h"
#include "Regeneration.h"

namespace vaskor {

class GLBMFont;
class GLModeLayer;

class playerDataView : public Layer {
public:
    // For the dialog layer.
    static Ref<playerDataView> create();

    // Shows the player record in everything that changes with time.
    void updateData();
    void closePlayerData();

private:
    // One regenerating resource.
    struct Gauge {
        bool belowLimit() const;
        void update() const;

        const Regeneration::Resource* resource = nullptr;
        Ref<ProgressBar> bar;
        Ref<GLBMFont> valueLabel;
        Ref<BitmapLabel> limitLabel;
        Ref<BitmapLabel> nextLabel;
        Ref<BitmapLabel> fullLabel;
    };
    struct GaugeLook;

    void init();
    void addPlayerValues(Node& frame);
    static Gauge addGauge(Node& frame, const Regeneration::Resource& resource, const GaugeLook& look);
    void addButtons(GLModeLayer& modal);
    void PlayerDataClicked(Node& sender);

    Ref<GLBMFont> ingotLabel;
    Ref<GLBMFont> coinLabel;
    Gauge warWill_;
    Gauge stamina_;
};

}  // namespace vaskor

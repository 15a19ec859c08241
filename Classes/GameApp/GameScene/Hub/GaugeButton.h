// The round button in the middle of the bottom bar, which shows the player's war will and stamina.
#pragma once

#include "Common.h"

namespace vaskor {

class GLPngFont;

// How long a gauge takes to reach a new value.
constexpr float kGaugeSeconds = 0.1f;

class GaugeButton : public MenuItem {
public:
    static Ref<GaugeButton> getMainBtn(Handler handler);

    // Moves the gauges and the numbers to the values of the player record.
    void refresh();

private:
    struct Gauge {
        void show(int value, int limit) const;

        Ref<ProgressBar> bar;
        Ref<GLPngFont> valueLabel;
        Ref<GLPngFont> limitLabel;
    };
    struct GaugeLook;

    Gauge addGauge(const GaugeLook& look, int value, int limit);

    Gauge stamina_;
    Gauge warWill_;
};

}  // namespace vaskor

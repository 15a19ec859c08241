// The panel after an exploration stage's boss has fallen: back to the stages, on to the next, or the same
// again. It reads the last battle's result, `MainFrameScene::EndJson`.
#pragma once

namespace vaskor {

class StageCompletePanel {
public:
    StageCompletePanel() = delete;

    // Slides the panel into the dialog layer.
    static void show();

    // Whether the last battle was won against the boss of a stage.
    static bool stageBossBeaten();
    // Whether that victory names a stage to go on with.
    static bool hasNextStage();
    // Ends the exploration in progress and shows the stages of its area.
    static void openStageList();

    // The three buttons: back, continue and again.
    static void backToSearchDupList();
    static void NextFin();
    static void ThisFin();
};

}  // namespace vaskor

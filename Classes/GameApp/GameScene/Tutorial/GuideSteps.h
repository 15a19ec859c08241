// The script of the tutorial: what each step shows and where it leads.
#pragma once

#include "BeginnersGuide.h"

namespace vaskor {

// Lays the step over `screen`, which is null when it has gone. False when the step has nothing to show.
bool buildGuideStep(GuideStep step, Node* screen);

}  // namespace vaskor

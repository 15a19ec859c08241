// A goal that the server tracks, with its reward.
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct TaskData {
    void read(JsonView object);

    int id = 0;
    std::string title;
    std::string intro;
    int state = 0;   // a TaskState
    int reward = 0;  // the kind, as an index into kRewardWords
    // The reward's values; what they mean depends on its kind.
    std::string r1, r2, r3, r4, r5, r6, r7, r8, r9;

    // Kept as the server sends them.
    int level = 0, type = 0, sort = 0;
    std::string t1, t2, t3, t4, t5, t6, t7, t8, t9;
};

}  // namespace vaskor

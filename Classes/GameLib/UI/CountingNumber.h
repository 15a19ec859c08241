// The base of the numbers that count to a new value in a few quick steps instead of jumping to it.
#pragma once

#include "Common.h"

namespace vaskor {

class CountingNumber : public Node {
protected:
    /// Replaces a running count. With nothing to count, `to` is shown at once.
    void count(int from, int to);
    void stopCounting();

    virtual void showNumber(int value) = 0;
    /// Called once `value`, the end of a count, is shown.
    virtual void countEnded(int value) {}

private:
    void tick();
    void finish();

    int from_ = 0;
    int to_ = 0;
    int step_ = 0;
};

}  // namespace vaskor

#pragma once

#include "Variant.h"

// A For loop over a form-level VARIANT counter:
//
//     for (CountedLoop loop(counter, Integer(0), bound, Integer(1)); loop.running(); loop.next())
//
// The counter takes the start; bound and step are copied once, so changing what
// they were read from inside the loop changes nothing. A pass runs while the
// counter is not above the bound, so a bound below the start runs no pass.
class CountedLoop {
public:
    CountedLoop(VARIANT& counter, const VARIANT& start, const VARIANT& bound, const VARIANT& step)
        : counter_(counter), bound_(bound), step_(step)
    {
        counter_ = start;
    }

    bool running() const { return !(counter_ > bound_); }
    // Never fails: a whole counter past the Integer range widens.
    void next() { counter_ = counter_ + step_; }

private:
    VARIANT& counter_;
    const VARIANT bound_;
    const VARIANT step_;
};

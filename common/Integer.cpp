/*
 * Both functions test the range before they store or return anything, so a call that throws leaves
 * its operand unchanged.
 */
#include "Integer.h"

#include "RuntimeError.h"
#include "Variant.h"

#include <cmath>
#include <limits>

Integer NarrowedToInteger(const VARIANT& value)
{
    // nearbyint follows the default rounding mode, round-half-to-even.
    const double rounded = std::nearbyint(value.toDouble());
    // Negated so that a NaN, for which both comparisons are false, also fails.
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        throw RuntimeError::Overflow();
    return static_cast<Integer>(rounded);
}

void Increment(Integer& value)
{
    if (value == std::numeric_limits<Integer>::max())
        throw RuntimeError::Overflow();
    ++value;
}

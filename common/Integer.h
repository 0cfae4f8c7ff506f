#pragma once

#include <cstdint>

// The 16-bit signed whole number of the form-level result fields and counts.
using Integer = std::int16_t;

class VARIANT;

// Rounds to the nearest whole number, halves to the even one, and fails with an
// overflow when the rounded value does not fit -32768..32767.
Integer NarrowedToInteger(const VARIANT& value);

// Adds 1; fails with an overflow instead of wrapping past 32767.
void Increment(Integer& value);

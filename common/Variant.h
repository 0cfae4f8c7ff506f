#pragma once

#include "Integer.h"
#include "RuntimeError.h"

#include <cmath>

// The value type of the problem quantities and loop counters: Empty, a 16-bit
// Integer, a Double, or the Boolean that a comparison builds (True is -1).
//
// Every kind keeps its number in one double: the Integer and Boolean values are
// exact there, and the operations below stay a handful of instructions, which the
// long searches of the solvers depend on.
class VARIANT {
public:
    enum class Type { Empty, Integer, Double, Boolean };

    VARIANT() = default;
    // Implicit on purpose: an Integer value or constant takes part as an Integer VARIANT.
    VARIANT(Integer value) : type_(Type::Integer), value_(value) {}
    VARIANT(double value) : type_(Type::Double), value_(value) {}

    static VARIANT Boolean(bool value)
    {
        VARIANT result;
        result.type_ = Type::Boolean;
        result.value_ = value ? -1.0 : 0.0;
        return result;
    }

    Type type() const { return type_; }
    // The number the value takes part with: Empty as 0, True as -1, False as 0.
    double toDouble() const { return value_; }
    // Taken as a condition: True (any value other than 0) holds, False and Empty do not.
    bool holds() const { return value_ != 0.0; }

    friend VARIANT operator+(const VARIANT& a, const VARIANT& b) { return arithmetic(a, b, a.value_ + b.value_); }
    friend VARIANT operator-(const VARIANT& a, const VARIANT& b) { return arithmetic(a, b, a.value_ - b.value_); }
    friend VARIANT operator*(const VARIANT& a, const VARIANT& b) { return arithmetic(a, b, a.value_ * b.value_); }

    // The tests for a branch: numeric and exact, with no tolerance.
    friend bool operator==(const VARIANT& a, const VARIANT& b) { return a.value_ == b.value_; }
    friend bool operator>(const VARIANT& a, const VARIANT& b) { return a.value_ > b.value_; }

private:
    static VARIANT arithmetic(const VARIANT& a, const VARIANT& b, double result)
    {
        if (a.type_ == Type::Double || b.type_ == Type::Double) {
            if (!std::isfinite(result))
                throw RuntimeError::Overflow();
            return VARIANT(result);
        }
        // Whole operands: a result beyond the Integer range widens (exactly, as the
        // operands are small) instead of failing. Within it the double already
        // holds the Integer exactly; only the type changes.
        VARIANT whole(result);
        if (result >= -32768.0 && result <= 32767.0)
            whole.type_ = Type::Integer;
        return whole;
    }

    Type type_ = Type::Empty;
    double value_ = 0.0;
};

// The VARIANT equality: a Boolean VARIANT, where the equality test gives a bool.
inline VARIANT Equality(const VARIANT& a, const VARIANT& b)
{
    return VARIANT::Boolean(a == b);
}

// Logical And of two conditions; True only where both sides are True. Numbers
// other than Booleans take part by their whole-number bits, so the result is an
// Integer there.
inline VARIANT And(const VARIANT& a, const VARIANT& b)
{
    if (a.type() == VARIANT::Type::Boolean && b.type() == VARIANT::Type::Boolean)
        return VARIANT::Boolean(a.holds() && b.holds());
    return VARIANT(static_cast<Integer>(NarrowedToInteger(a) & NarrowedToInteger(b)));
}

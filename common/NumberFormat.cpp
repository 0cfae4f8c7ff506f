#include "NumberFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>

std::string PrintedNumber(double value)
{
    // to_chars, unlike printf, ignores the process locale, which Qt sets from
    // the environment: a Russian locale would otherwise print a decimal comma.
    char digits[64];
    const double magnitude = std::fabs(value);  // also folds -0 into 0
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::general, 15).ptr;
    std::string printed(1, value < 0 ? '-' : ' ');
    for (const char* c = digits; c != end; ++c)
        printed += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    printed += ' ';
    return printed;
}

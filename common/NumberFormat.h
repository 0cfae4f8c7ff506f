#pragma once

#include <string>

// A number as PrintLine writes it: one blank in front (the minus sign takes its
// place for a negative number) and one blank behind; up to 15 significant digits
// with trailing zeros removed, and an exponent ("1E+20") only where plain digits
// would need more than that.
std::string PrintedNumber(double value);

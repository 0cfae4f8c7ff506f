#pragma once

#include <string_view>

// The number at the start of a text, as a Double. Blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits, "." as the only
// decimal separator and an optional exponent are read up to the first character
// that cannot continue the number; "&H" and "&O" read hexadecimal and octal
// digits. A text without a number gives 0. A number beyond the Double range fails
// with an overflow; one too small for it gives 0.
double NumberFromText(std::u16string_view text);

#include "NumberFromText.h"

#include "RuntimeError.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

bool isSkipped(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text without the characters that reading skips, with every character that
// cannot be part of a number folded to one that stops the reading.
std::string withoutSkipped(std::u16string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (const char16_t c : text) {
        if (!isSkipped(c))
            kept.push_back(c < 0x80 ? static_cast<char>(c) : '\x01');
    }
    return kept;
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool isHexDigit(char c) { return isDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

template <typename IsDigit>
std::string_view digitsAt(std::string_view s, std::size_t& at, IsDigit isDigit)
{
    const std::size_t begin = at;
    while (at < s.size() && isDigit(s[at]))
        ++at;
    return s.substr(begin, at - begin);
}

std::string_view withoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

double parsed(const std::string& canonical, std::chars_format format, bool valueIsLarge)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value, format);
    if (error == std::errc::result_out_of_range) {
        if (valueIsLarge)
            throw RuntimeError::Overflow();
        return 0.0;  // too small for a Double: nearer to 0 than to anything else
    }
    return value;
}

double wholeNumberInBase16(std::string_view hexDigits)
{
    const std::string_view significant = withoutLeadingZeros(hexDigits);
    if (significant.empty())
        return 0.0;
    return parsed(std::string(significant), std::chars_format::hex, true);
}

// Octal digits regrouped as hexadecimal ones, so that the conversion rounds once.
std::string octalAsHex(std::string_view octalDigits)
{
    static constexpr char hexDigit[] = "0123456789abcdef";
    std::string reversed;
    unsigned pending = 0;
    int pendingBits = 0;
    for (auto it = octalDigits.rbegin(); it != octalDigits.rend(); ++it) {
        pending |= static_cast<unsigned>(*it - '0') << pendingBits;
        pendingBits += 3;
        while (pendingBits >= 4) {
            reversed.push_back(hexDigit[pending & 0xF]);
            pending >>= 4;
            pendingBits -= 4;
        }
    }
    if (pendingBits > 0)
        reversed.push_back(hexDigit[pending & 0xF]);
    return std::string(reversed.rbegin(), reversed.rend());
}

double decimalNumber(std::string_view s)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
        negative = s[at] == '-';
        ++at;
    }
    const std::string_view whole = digitsAt(s, at, isDecimalDigit);
    std::string_view fraction;
    if (at < s.size() && s[at] == '.') {
        ++at;
        fraction = digitsAt(s, at, isDecimalDigit);
    }
    if (whole.empty() && fraction.empty())
        return 0.0;

    // An exponent counts only with at least one digit; "2e" and "2e+" read as 2.
    long long exponent = 0;
    if (at < s.size() && (s[at] == 'E' || s[at] == 'e')) {
        std::size_t digitsFrom = at + 1;
        bool exponentNegative = false;
        if (digitsFrom < s.size() && (s[digitsFrom] == '+' || s[digitsFrom] == '-')) {
            exponentNegative = s[digitsFrom] == '-';
            ++digitsFrom;
        }
        const std::string_view exponentDigits = digitsAt(s, digitsFrom, isDecimalDigit);
        // Saturates far beyond any Double exponent, so a long run of digits cannot overflow.
        for (const char digit : exponentDigits)
            exponent = exponent < 100'000'000 ? exponent * 10 + (digit - '0') : exponent;
        if (exponentNegative)
            exponent = -exponent;
    }

    const std::string_view significantWhole = withoutLeadingZeros(whole);
    std::string canonical(significantWhole.empty() ? std::string_view("0") : significantWhole);
    if (!fraction.empty()) {
        canonical += '.';
        canonical += fraction;
    }
    canonical += 'e';
    canonical += std::to_string(exponent);

    // Where the first significant digit stands, in powers of ten: from 1 up the
    // number is at least 1, so falling out of range means too large.
    long long leadingPower = static_cast<long long>(significantWhole.size());
    if (significantWhole.empty()) {
        const std::size_t firstSignificant = fraction.find_first_not_of('0');
        if (firstSignificant == std::string_view::npos)
            return 0.0;
        leadingPower = -static_cast<long long>(firstSignificant);
    }
    const double magnitude = parsed(canonical, std::chars_format::general, leadingPower + exponent > 0);
    return negative ? -magnitude : magnitude;
}

}  // namespace

double NumberFromText(std::u16string_view text)
{
    const std::string s = withoutSkipped(text);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        std::size_t at = 2;
        return wholeNumberInBase16(digitsAt(s, at, isHexDigit));
    }
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o')) {
        std::size_t at = 2;
        return wholeNumberInBase16(octalAsHex(digitsAt(s, at, isOctalDigit)));
    }
    return decimalNumber(s);
}

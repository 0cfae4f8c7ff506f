// Feeds arbitrary box texts to NumberFromText and checks what must hold for
// every one of them, whatever number it reads.

#include "NumberFormat.h"
#include "NumberFromText.h"
#include "RuntimeError.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The reading of a text: a finite number, or nothing for an overflow.
using Reading = std::optional<double>;

Reading read(std::u16string_view text)
{
    try {
        const double value = NumberFromText(text);
        if (!std::isfinite(value)) {
            std::fprintf(stderr, "NumberFromText gave a number that is not finite: %a\n", value);
            std::abort();
        }
        return value;
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::string described(const Reading& reading)
{
    if (!reading)
        return "overflow";
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", *reading, *reading);
    return text;
}

std::string ascii(std::u16string_view text)
{
    std::string shown;
    for (const char16_t c : text.substr(0, 200))
        shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    if (text.size() > 200)
        shown += "...";
    return shown;
}

void expectSame(const char* what, std::u16string_view text, const Reading& got, const Reading& expected)
{
    if (got == expected)
        return;
    std::fprintf(stderr, "%s: \"%s\" read as %s, expected %s\n", what, ascii(text).c_str(), described(got).c_str(),
                 described(expected).c_str());
    std::abort();
}

// Bytes below 0x80 stand for themselves; every other byte for a Cyrillic
// letter, which, like any character beyond ASCII, ends a number.
std::u16string textOf(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(data[i] < 0x80 ? char16_t(data[i]) : char16_t(0x0400 + (data[i] & 0x7F)));
    return text;
}

bool isSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutSkipped(std::u16string_view text)
{
    std::string kept;
    for (const char16_t c : text) {
        if (!isSkipped(c))
            kept.push_back(c < 0x80 ? static_cast<char>(c) : '\x7F');
    }
    return kept;
}

// The C library's reading of a number it accepts in full: HUGE_VAL with ERANGE
// is an overflow; a result too small for a Double comes back as 0 or a
// subnormal number, and stands.
Reading byStrtod(const std::string& number)
{
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::fabs(value) == HUGE_VAL)
        return std::nullopt;
    return value;
}

Reading decimalReference(std::string_view s)
{
    std::size_t at = 0;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        ++at;
    std::size_t digits = 0;
    while (at < s.size() && isDigit(s[at]))
        ++at, ++digits;
    if (at < s.size() && s[at] == '.') {
        ++at;
        while (at < s.size() && isDigit(s[at]))
            ++at, ++digits;
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = at;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        if (at < s.size() && (s[at] == '+' || s[at] == '-'))
            ++at;
        if (at < s.size() && isDigit(s[at])) {
            while (at < s.size() && isDigit(s[at]))
                ++at;
            end = at;
        }
    }
    return byStrtod(std::string(s.substr(0, end)));
}

// Hexadecimal digits read by strtod's own "0x" form, which rounds correctly.
Reading hexReference(std::string_view hexDigits)
{
    if (hexDigits.empty())
        return 0.0;
    return byStrtod("0x" + std::string(hexDigits));
}

std::string octalAsHex(std::string_view octalDigits)
{
    std::string bits;
    for (const char digit : octalDigits) {
        const int value = digit - '0';
        for (int bit = 2; bit >= 0; --bit)
            bits += (value >> bit) & 1 ? '1' : '0';
    }
    while (bits.size() % 4 != 0)
        bits.insert(bits.begin(), '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4)
        hex += "0123456789abcdef"[std::stoi(bits.substr(i, 4), nullptr, 2)];
    return hex;
}

Reading reference(std::u16string_view text)
{
    const std::string s = withoutSkipped(text);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        std::size_t end = 2;
        while (end < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[end])) : s[end] >= '0' && s[end] <= '7'))
            ++end;
        const std::string_view digits = std::string_view(s).substr(2, end - 2);
        return hexReference(hex ? std::string(digits) : octalAsHex(digits));
    }
    return decimalReference(s);
}

// Blanks, tabs and line feeds strewn through the text, where its own bytes say.
std::u16string withBlanksStrewn(std::u16string_view text, const std::uint8_t* data)
{
    static constexpr char16_t blanks[] = u" \t\n";
    std::u16string strewn;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const unsigned key = i < text.size() ? data[i] + i : text.size();
        if (key % 3 == 0)
            strewn.append(1 + key % 4, blanks[key / 3 % 3]);
        if (i < text.size())
            strewn.push_back(text[i]);
    }
    return strewn;
}

bool startsWithDigitOrPoint(std::u16string_view text)
{
    const std::string s = withoutSkipped(text);
    return !s.empty() && (isDigit(s[0]) || s[0] == '.');
}

std::u16string widened(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = textOf(data, size);
    const Reading reading = read(text);

    expectSame("against strtod", text, reading, reference(text));
    expectSame("with blanks strewn", text, read(withBlanksStrewn(text, data)), reading);
    // Nothing after a character that cannot continue a number counts.
    expectSame("with more after a comma", text, read(text + u",5e9"), reading);
    expectSame("with more after a letter", text, read(text + u"\u0436" + text), reading);

    if (startsWithDigitOrPoint(text)) {
        const Reading negated = reading ? Reading(-*reading) : std::nullopt;
        expectSame("after a minus sign", text, read(u"-" + text), negated);
        expectSame("after a plus sign", text, read(u"+" + text), reading);
    }

    if (reading) {
        // What PrintLine would draw for the number reads back as a number that
        // draws the same. The one exception: the largest Doubles draw, rounded to
        // 15 digits, a number just beyond the Double range.
        const std::string printed = PrintedNumber(*reading);
        const Reading again = read(widened(printed));
        const bool beyondWhenRounded = printed.substr(1) == "1.79769313486232E+308 ";
        if (again ? PrintedNumber(*again) != printed : !beyondWhenRounded) {
            std::fprintf(stderr, "\"%s\" reads as %s, which prints as \"%s\", which reads as %s\n", ascii(text).c_str(),
                         described(reading).c_str(), printed.c_str(), described(again).c_str());
            std::abort();
        }
    }
    return 0;
}

/*
 * Checks how a number is read from the start of a text, with one table of texts and expected
 * doubles and another of texts whose number is too large and must raise the overflow error. Each
 * text goes through both overloads of NumberFromText, the one taking a QString and the one taking
 * a UTF-16 view. The call on the QString is timed, because some rows are a million characters long
 * and a reader that rescans or copies at each step would be too slow.
 */
#include "NumberFromText.h"
#include "RuntimeError.h"
#include "TextBox.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <limits>
#include <string_view>

namespace {

// The view borrows the string's buffer, so the string must outlive it and stay unchanged. The
// length is passed along rather than found by a terminator, so a NUL inside the text remains part
// of it.
std::u16string_view viewOf(const QString& text)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

// The count is of pieces, not characters: "9 " taken 400 times gives 800 characters. The piece is
// read as UTF-8, so a Cyrillic letter works as well.
QString repeated(const char* piece, int times)
{
    return QString::fromUtf8(piece).repeated(times);
}

// A text box can hold any amount; reading it must stay a matter of milliseconds.
constexpr qint64 quickMilliseconds = 1000;
// 1048576, used as a number of repetitions.
constexpr int megabyte = 1 << 20;

}  // namespace

class NumberFromTextTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheNumberAtTheStart_data();
    void readsTheNumberAtTheStart();
    void numberBeyondTheDoubleRangeFails_data();
    void numberBeyondTheDoubleRangeFails();
};

// Reading takes the longest start of the text that forms a number and ignores what follows; a text
// with no number at its start gives 0 and no error. The expected values are exact doubles, since
// the test compares with ==.
void NumberFromTextTest::readsTheNumberAtTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Plain numbers, as typed into the boxes.
    QTest::newRow("8") << "8" << 8.0;
    QTest::newRow("38") << "38" << 38.0;
    QTest::newRow("3400") << "3400" << 3400.0;
    QTest::newRow("0") << "0" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("32767") << "32767" << 32767.0;
    QTest::newRow("32768") << "32768" << 32768.0;
    QTest::newRow("-32768") << "-32768" << -32768.0;
    QTest::newRow("-32769") << "-32769" << -32769.0;
    // 2^53 + 1 lies halfway between two doubles, and the tie goes to the one with the even last
    // bit, 2^53.
    QTest::newRow("2^53 + 1 rounds to even") << "9007199254740993" << 9007199254740992.0;

    // Blanks, tabs and line feeds are skipped wherever they stand.
    QTest::newRow("blank inside") << "1 2" << 12.0;
    QTest::newRow("tab and line feed around") << " \t8\n" << 8.0;
    // With the blanks dropped this is 34.5e1, which is 345.
    QTest::newRow("blanks between all") << " 3 4 . 5 e 1 " << 345.0;
    QTest::newRow("blank after sign") << "- 5" << -5.0;
    QTest::newRow("line feed inside") << "1\n0\t0" << 100.0;
    QTest::newRow("carriage return stops") << "1\r2" << 1.0;
    QTest::newRow("no-break space stops") << "1\u00a02" << 1.0;
    QTest::newRow("only blanks") << " \t\n " << 0.0;
    // The literal is split so that the 2 is not read as part of the octal escape, and the length 3
    // keeps the text from ending at the NUL.
    QTest::newRow("NUL stops") << QStringView(u"1\0" u"2", 3).toString() << 1.0;

    // Signs.
    QTest::newRow("+5") << "+5" << 5.0;
    QTest::newRow("-5") << "-5" << -5.0;
    QTest::newRow("-.5") << "-.5" << -0.5;
    // One sign is allowed; a second one means that there is no number at all.
    QTest::newRow("+-5") << "+-5" << 0.0;
    QTest::newRow("--5") << "--5" << 0.0;
    QTest::newRow("5-3") << "5-3" << 5.0;
    // == treats -0 and 0 as equal, so this row accepts either sign of zero.
    QTest::newRow("-0") << "-0" << 0.0;

    // Decimals: "." is the only separator.
    QTest::newRow(".5") << ".5" << 0.5;
    QTest::newRow("5.") << "5." << 5.0;
    QTest::newRow("2.5") << "2.5" << 2.5;
    QTest::newRow("3.14159") << "3.14159" << 3.14159;
    QTest::newRow("0.1") << "0.1" << 0.1;
    QTest::newRow("00012.50") << "00012.50" << 12.5;
    QTest::newRow("8,5 stops at the comma") << "8,5" << 8.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;

    // Exponents.
    QTest::newRow("1e3") << "1e3" << 1000.0;
    QTest::newRow("1E+3") << "1E+3" << 1000.0;
    QTest::newRow("2.5e-1") << "2.5e-1" << 0.25;
    QTest::newRow(".5e1") << ".5e1" << 5.0;
    QTest::newRow("5.e1") << "5.e1" << 50.0;
    QTest::newRow("1e03") << "1e03" << 1000.0;
    QTest::newRow("1E-0") << "1E-0" << 1.0;
    // An exponent mark without digits after it is left unread, together with its sign, and the
    // number before it stands.
    QTest::newRow("2e") << "2e" << 2.0;
    QTest::newRow("2e+") << "2e+" << 2.0;
    QTest::newRow("2e-") << "2e-" << 2.0;
    QTest::newRow("2ex") << "2ex" << 2.0;
    QTest::newRow("1ee3") << "1ee3" << 1.0;
    QTest::newRow("1e+-3") << "1e+-3" << 1.0;
    QTest::newRow("1e3.5 stops at the point") << "1e3.5" << 1000.0;
    QTest::newRow("e5 alone") << "e5" << 0.0;
    QTest::newRow("-e5") << "-e5" << 0.0;
    QTest::newRow(".e5") << ".e5" << 0.0;

    // Text after the number.
    QTest::newRow("3 раза") << "3 раза" << 3.0;
    QTest::newRow("8 лет") << "8 лет" << 8.0;
    QTest::newRow("38лет") << "38лет" << 38.0;
    QTest::newRow("12abc") << "12abc" << 12.0;
    QTest::newRow("5 and an emoji") << "5\U0001F600" << 5.0;

    // No number at the start.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("abc") << "abc" << 0.0;
    QTest::newRow("-") << "-" << 0.0;
    QTest::newRow("+") << "+" << 0.0;
    QTest::newRow(".") << "." << 0.0;
    QTest::newRow("-.") << "-." << 0.0;
    QTest::newRow("раз") << "раз" << 0.0;
    QTest::newRow("abc5") << "abc5" << 0.0;
    QTest::newRow("&") << "&" << 0.0;
    QTest::newRow("&X10") << "&X10" << 0.0;
    QTest::newRow("&10") << "&10" << 0.0;

    // Letters and digits of other scripts neither start nor continue a number.
    QTest::newRow("Cyrillic е as exponent") << "2е3" << 2.0;
    QTest::newRow("Cyrillic Н after &") << "&Н10" << 0.0;
    QTest::newRow("Cyrillic О after &") << "&О17" << 0.0;
    QTest::newRow("fullwidth digits") << "１２" << 0.0;
    QTest::newRow("Arabic-Indic digit") << "٣" << 0.0;
    QTest::newRow("Cyrillic letter before digits") << "ж12" << 0.0;

    // Hexadecimal and octal, as unsigned whole numbers.
    QTest::newRow("&H10") << "&H10" << 16.0;
    QTest::newRow("&hff") << "&hff" << 255.0;
    QTest::newRow("&HFfFf") << "&HFfFf" << 65535.0;
    // The result is unsigned and is not folded into 16 bits: 65535 rather than -1, and likewise
    // 32768 for &H8000.
    QTest::newRow("&HFFFF") << "&HFFFF" << 65535.0;
    QTest::newRow("&H7FFF") << "&H7FFF" << 32767.0;
    QTest::newRow("&H8000") << "&H8000" << 32768.0;
    // Among hexadecimal digits e is worth 14 and starts no exponent: 4096 + 14 * 16 + 2 = 4322.
    QTest::newRow("&H10e2: e is a digit") << "&H10e2" << 4322.0;
    QTest::newRow("&H1G") << "&H1G" << 1.0;
    QTest::newRow("&Hff.5") << "&Hff.5" << 255.0;
    QTest::newRow("&H with blanks") << "& H 1 0" << 16.0;
    QTest::newRow("&H leading zeros") << "&H00000000000000000001" << 1.0;
    // 2^64 - 1 needs 64 bits and a double holds 53, so it rounds up to 2^64. The same happens to
    // 255 digits F, which give 2^1020, and to 19 octal sevens, which give 2^57.
    QTest::newRow("&H 64 bits rounded") << "&HFFFFFFFFFFFFFFFF" << 18446744073709551616.0;
    QTest::newRow("&H-1") << "&H-1" << 0.0;
    // A sign goes only with decimal numbers; after one, & starts nothing and the result is 0.
    QTest::newRow("-&H10") << "-&H10" << 0.0;
    QTest::newRow("&H") << "&H" << 0.0;
    QTest::newRow("&H 1020 bits") << "&H" + repeated("F", 255) << std::ldexp(1.0, 1020);
    QTest::newRow("&O17") << "&O17" << 15.0;
    QTest::newRow("&o777") << "&o777" << 511.0;
    QTest::newRow("&O0") << "&O0" << 0.0;
    QTest::newRow("&O177777") << "&O177777" << 65535.0;
    QTest::newRow("&O78 stops at 8") << "&O78" << 7.0;
    QTest::newRow("&O8") << "&O8" << 0.0;
    QTest::newRow("&O") << "&O" << 0.0;
    // Each octal digit is 3 bits, so a 1 with 100 zeros is 2^300.
    QTest::newRow("&O 2^300") << "&O1" + repeated("0", 100) << std::ldexp(1.0, 300);
    QTest::newRow("&O 57 one-bits rounded") << "&O" + repeated("7", 19) << std::ldexp(1.0, 57);

    // Near the ends of the Double range.
    QTest::newRow("1e308") << "1e308" << 1e308;
    QTest::newRow("-1e308") << "-1e308" << -1e308;
    QTest::newRow("largest Double") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("308 digits") << "1" + repeated("0", 308) << 1e308;
    QTest::newRow("smallest normal") << "2.2250738585072014e-308" << std::numeric_limits<double>::min();
    QTest::newRow("1e-300") << "1e-300" << 1e-300;
    // A number too small for a double becomes 0 quietly; only the upper end of the range is an
    // error.
    QTest::newRow("1E-400") << "1E-400" << 0.0;
    QTest::newRow("-1E-400") << "-1E-400" << 0.0;
    QTest::newRow("400 zeros after the point") << "0." + repeated("0", 400) << 0.0;
    QTest::newRow("1 after 400 zeros") << "0." + repeated("0", 400) + "1" << 0.0;
    // The digits alone would overflow, at 10^399, yet with the exponent the value is 1. Digits and
    // exponent must therefore be weighed together before the range is judged; the next row does
    // the same from the small side, 10^-401 * 10^401.
    QTest::newRow("400 digits times 1e-399") << "1" + repeated("0", 399) + "e-399" << 1.0;
    QTest::newRow("1 after 400 zeros times 1e401") << "0." + repeated("0", 400) + "1e401" << 1.0;
    // Zero stays zero whatever the exponent, so a large exponent alone is no reason to fail.
    QTest::newRow("0e400") << "0e400" << 0.0;
    QTest::newRow("0.000e99999") << "0.000e99999" << 0.0;
    // The exponent has more digits than a 64-bit integer can hold, so reading it must not wrap
    // round into a small or positive one.
    QTest::newRow("huge negative exponent") << "5e-99999999999999999999" << 0.0;

    // Texts far longer than any typed number.
    QTest::newRow("megabyte of digits after a letter") << "x" + repeated("9", megabyte) << 0.0;
    QTest::newRow("megabyte of blanks then 7") << repeated(" ", megabyte) + "7" << 7.0;
    // The piece has three characters, hence the division by 3 to keep the length near a million.
    QTest::newRow("megabyte of mixed blanks then 7") << repeated(" \t\n", megabyte / 3) + "7" << 7.0;
    QTest::newRow("7 then a megabyte of letters") << "7" + repeated("я", megabyte) << 7.0;
    QTest::newRow("megabyte of zeros then 7") << repeated("0", megabyte) + "7" << 7.0;
    QTest::newRow("0.5 then a megabyte of zeros") << "0.5" + repeated("0", megabyte) << 0.5;
    QTest::newRow("megabyte of zeros after the point") << "0." + repeated("0", megabyte) + "1" << 0.0;
    QTest::newRow("megabyte-long negative exponent") << "1e-" + repeated("9", megabyte) << 0.0;
    QTest::newRow("digits split by a megabyte of blanks") << "1" + repeated(" ", megabyte) + "2" << 12.0;
}

void NumberFromTextTest::readsTheNumberAtTheStart()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    QElapsedTimer timer;
    timer.start();
    const double read = NumberFromText(text);
    // Taken straight after the call, so the checks below are not counted. The long texts were
    // built earlier, in the data function.
    const qint64 elapsed = timer.elapsed();

    // QCOMPARE on doubles is fuzzy; a reading must be right to the last bit.
    QVERIFY2(read == expected,
             QByteArray::number(read, 'g', 17) + " instead of " + QByteArray::number(expected, 'g', 17));
    QVERIFY2(elapsed < quickMilliseconds, QByteArray::number(elapsed) + " ms");

    // The text-box overload and the plain one agree to the bit.
    const double direct = NumberFromText(viewOf(text));
    QVERIFY(direct == read);
    // == cannot tell -0 from 0, so the signs of the two readings are compared separately.
    QCOMPARE(std::signbit(direct), std::signbit(read));
}

// The sign makes no difference: too large in either direction fails, with no infinity returned.
// The long rows must also fail quickly.
void NumberFromTextTest::numberBeyondTheDoubleRangeFails_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("1e309") << "1e309";
    QTest::newRow("-1e309") << "-1e309";
    QTest::newRow("1E+400") << "1E+400";
    // The value lies just past the halfway point between the largest double and 2^1024, so
    // rounding to nearest leaves the range, while the same number ending in 57 is the largest
    // double itself.
    QTest::newRow("rounds up to infinity") << "1.7976931348623159e308";
    QTest::newRow("0.1e310") << "0.1e310";
    QTest::newRow("309 digits") << "1" + repeated("0", 309);
    QTest::newRow("400 digits") << repeated("9", 400);
    QTest::newRow("-400 digits") << "-" + repeated("9", 400);
    QTest::newRow("400 digits with blanks") << repeated("9 ", 400);
    QTest::newRow("huge exponent") << "5e99999999999999999999";
    QTest::newRow("&H 2^1024") << "&H1" + repeated("0", 256);
    // 256 digits F are 2^1024 - 1, which is below the limit as a whole number but rounds up to
    // 2^1024. The check has to follow the rounding.
    QTest::newRow("&H rounds up to 2^1024") << "&H" + repeated("F", 256);
    QTest::newRow("&O 2^1026") << "&O1" + repeated("0", 342);
    QTest::newRow("megabyte of digits") << "1" + repeated("0", megabyte);
    QTest::newRow("megabyte-long exponent") << "1e" + repeated("9", megabyte);
    QTest::newRow("megabyte of hex digits") << "&H" + repeated("F", megabyte);
}

void NumberFromTextTest::numberBeyondTheDoubleRangeFails()
{
    QFETCH(QString, text);

    QElapsedTimer timer;
    timer.start();
    try {
        NumberFromText(text);
        // Reached only if the call returned a number; the test ends here as failed.
        QFAIL("no failure");
    } catch (const RuntimeError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Переполнение"));
    }
    QVERIFY2(timer.elapsed() < quickMilliseconds, QByteArray::number(timer.elapsed()) + " ms");
    QVERIFY_THROWS_EXCEPTION(RuntimeError, NumberFromText(viewOf(text)));
}

QTEST_APPLESS_MAIN(NumberFromTextTest)
#include "tst_number_from_text.moc"

/*
 * Checks the text that numbers and other items turn into when printed, and that the locale of the
 * process has no say in it. Qt Test runs each test row once under the plain locale and once under
 * the Russian one; init sets the locale before a row and cleanup goes back to the plain one after
 * it. One table checks PrintedNumber directly and through a PrintItem, the other covers the kinds
 * of PrintItem. The locale is state of the whole process, so rows must not run side by side.
 */
#include "Integer.h"
#include "NumberFormat.h"
#include "PrintItem.h"
#include "Variant.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <functional>
#include <limits>

using MakeItem = std::function<PrintItem()>;
// A row stores a function that makes the item, not the item. The item is thus built inside the
// test, after init has set the locale, and each row can choose its own PrintItem constructor.
Q_DECLARE_METATYPE(MakeItem)

namespace {

// The locales each case runs under: the plain C one, and a Russian one, whose
// decimal separator is a comma where the system has it installed.
const char* const plain = "C";
const char* const russian = "Russian";

// The first Russian locale the system knows, else a UTF-8 one.
QByteArray russianLocaleName()
{
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "ru_RU"}) {
        if (std::setlocale(LC_ALL, name)) {
            std::setlocale(LC_ALL, "C");
            return name;
        }
    }
    return "C.UTF-8";
}

}  // namespace

class PrintedNumberTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void printedNumber_data();
    void printedNumber();
    void printItem_data();
    void printItem();
    void aPlainDoubleKeepsItsFraction();

private:
    void putLocaleInPlace(const QString& locale);

    // Filled in by initTestCase, which runs before the first init needs it.
    QByteArray russianName_;
};

// Every case runs once under each locale.
void PrintedNumberTest::initTestCase_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow(plain) << plain;
    QTest::newRow(russian) << russian;
}

void PrintedNumberTest::initTestCase()
{
    russianName_ = russianLocaleName();
    std::setlocale(LC_ALL, russianName_.constData());
    // localeconv describes the locale now in force, so it must be called between the two setlocale
    // calls. The message shows whether a comma was really tested.
    qInfo("Russian cases run under %s, decimal point \"%s\"", russianName_.constData(),
          std::localeconv()->decimal_point);
    std::setlocale(LC_ALL, "C");
}

void PrintedNumberTest::init()
{
    // Fetches from the global table; a plain QFETCH would look in the test's own one.
    QFETCH_GLOBAL(QString, locale);
    putLocaleInPlace(locale);
}

void PrintedNumberTest::cleanup()
{
    putLocaleInPlace(plain);
}

// The C library and Qt keep separate locales, and number formatting could go through either, so
// both are switched together. Setting only one would let a dependence on the other go unnoticed.
void PrintedNumberTest::putLocaleInPlace(const QString& locale)
{
    if (locale == russian) {
        QVERIFY(std::setlocale(LC_ALL, russianName_.constData()));
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    } else {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
}

// A printed number begins with a minus or, for zero and above, a blank in its place, and ends with
// a blank. Negative zero counts as zero and gets the blank.
void PrintedNumberTest::printedNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("printed");

    // Whole values as plain digits, up to 15 of them.
    QTest::newRow("7") << 7.0 << " 7 ";
    QTest::newRow("0") << 0.0 << " 0 ";
    QTest::newRow("-0") << -0.0 << " 0 ";
    QTest::newRow("-5") << -5.0 << "-5 ";
    QTest::newRow("32767") << 32767.0 << " 32767 ";
    QTest::newRow("32768") << 32768.0 << " 32768 ";
    QTest::newRow("-32768") << -32768.0 << "-32768 ";
    QTest::newRow("-32769") << -32769.0 << "-32769 ";
    QTest::newRow("40000") << 40000.0 << " 40000 ";
    QTest::newRow("65536") << 65536.0 << " 65536 ";
    QTest::newRow("1000000") << 1e6 << " 1000000 ";
    QTest::newRow("123456789012345") << 123456789012345.0 << " 123456789012345 ";
    QTest::newRow("999999999999999") << 999999999999999.0 << " 999999999999999 ";
    QTest::newRow("-999999999999999") << -999999999999999.0 << "-999999999999999 ";

    // From 10^15 on, the 15-digit form with an exponent.
    QTest::newRow("1e15") << 1e15 << " 1E+15 ";
    QTest::newRow("-1e15") << -1e15 << "-1E+15 ";
    // The choice of form follows the rounding to 15 digits: this value becomes 10^15 and takes an
    // exponent, whereas 999999999999999.4 rounds down and stays plain.
    QTest::newRow("999999999999999.5 rounds up") << 999999999999999.5 << " 1E+15 ";
    // The 16 digits are cut to 15 with rounding, so ...3456 ends as ...346.
    QTest::newRow("1234567890123456") << 1234567890123456.0 << " 1.23456789012346E+15 ";
    QTest::newRow("1e20") << 1e20 << " 1E+20 ";
    QTest::newRow("1.5e20") << 1.5e20 << " 1.5E+20 ";
    QTest::newRow("-1.5e20") << -1.5e20 << "-1.5E+20 ";
    QTest::newRow("1e100") << 1e100 << " 1E+100 ";
    QTest::newRow("largest Double") << std::numeric_limits<double>::max() << " 1.79769313486232E+308 ";

    // Fractions: a 0 before the point, up to 15 significant digits, no trailing zeros.
    QTest::newRow("2.5") << 2.5 << " 2.5 ";
    QTest::newRow("0.5") << 0.5 << " 0.5 ";
    QTest::newRow("-0.5") << -0.5 << "-0.5 ";
    QTest::newRow("0.1") << 0.1 << " 0.1 ";
    // The sum is really 0.30000000000000004; at 15 digits the tail disappears, and the zeros left
    // behind are dropped.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << " 0.3 ";
    QTest::newRow("3 * 0.1") << 3 * 0.1 << " 0.3 ";
    QTest::newRow("1/3") << 1.0 / 3 << " 0.333333333333333 ";
    QTest::newRow("2/3") << 2.0 / 3 << " 0.666666666666667 ";
    QTest::newRow("-1/3") << -1.0 / 3 << "-0.333333333333333 ";
    QTest::newRow("100/3") << 100.0 / 3 << " 33.3333333333333 ";
    QTest::newRow("123456789.125") << 123456789.125 << " 123456789.125 ";
    QTest::newRow("999999999999999.4") << 999999999999999.4 << " 999999999999999 ";
    QTest::newRow("1.23456789012345678") << 1.23456789012345678 << " 1.23456789012346 ";
    QTest::newRow("0.0001") << 0.0001 << " 0.0001 ";
    // The zeros after the point are not counted among the 15 significant digits, so all of
    // 123456789012345 is shown.
    QTest::newRow("0.000123456789012345") << 0.000123456789012345 << " 0.000123456789012345 ";

    // Tiny numbers with an exponent.
    QTest::newRow("1e-5") << 1e-5 << " 1E-05 ";
    QTest::newRow("-1e-5") << -1e-5 << "-1E-05 ";
    QTest::newRow("1.5e-10") << 1.5e-10 << " 1.5E-10 ";
    QTest::newRow("1e-100") << 1e-100 << " 1E-100 ";
    QTest::newRow("1/3 * 1e-7") << 1.0 / 3 * 1e-7 << " 3.33333333333333E-08 ";
    // The 15 digits are 2.22507385850720, and the final zero is dropped.
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << " 2.2250738585072E-308 ";
}

void PrintedNumberTest::printedNumber()
{
    QFETCH(double, value);
    QFETCH(QString, printed);

    QCOMPARE(QString::fromStdString(PrintedNumber(value)), printed);
    // A number reaches PrintLine as a VARIANT Double the same way.
    QCOMPARE(PrintItem(VARIANT(value)).text(), printed);
}

// Only numbers get the leading and trailing blank; strings, Booleans and Empty do not.
void PrintedNumberTest::printItem_data()
{
    QTest::addColumn<MakeItem>("item");
    QTest::addColumn<QString>("text");

    // Strings go through unchanged, blanks and all.
    QTest::newRow("Cyrillic string") << MakeItem([] { return PrintItem("лет дочери будет"); }) << "лет дочери будет";
    QTest::newRow("string with blanks") << MakeItem([] { return PrintItem("Фазанов - "); }) << "Фазанов - ";
    QTest::newRow("empty string") << MakeItem([] { return PrintItem(""); }) << "";
    QTest::newRow("QString") << MakeItem([] { return PrintItem(QStringLiteral(" 5 ")); }) << " 5 ";
    // A string that looks like a number stays a string and gets no blanks.
    QTest::newRow("digits in a string") << MakeItem([] { return PrintItem("2.5"); }) << "2.5";

    // Integers.
    QTest::newRow("Integer 7") << MakeItem([] { return PrintItem(Integer(7)); }) << " 7 ";
    QTest::newRow("Integer 0") << MakeItem([] { return PrintItem(Integer(0)); }) << " 0 ";
    QTest::newRow("Integer -5") << MakeItem([] { return PrintItem(Integer(-5)); }) << "-5 ";
    QTest::newRow("Integer 32767") << MakeItem([] { return PrintItem(Integer(32767)); }) << " 32767 ";
    QTest::newRow("Integer -32768") << MakeItem([] { return PrintItem(Integer(-32768)); }) << "-32768 ";

    // VARIANTs of every kind.
    QTest::newRow("VARIANT Integer") << MakeItem([] { return PrintItem(VARIANT(Integer(45))); }) << " 45 ";
    QTest::newRow("VARIANT Integer -1") << MakeItem([] { return PrintItem(VARIANT(Integer(-1))); }) << "-1 ";
    QTest::newRow("VARIANT Double 2.5") << MakeItem([] { return PrintItem(VARIANT(2.5)); }) << " 2.5 ";
    QTest::newRow("VARIANT Double -0.5") << MakeItem([] { return PrintItem(VARIANT(-0.5)); }) << "-0.5 ";
    QTest::newRow("VARIANT Double whole") << MakeItem([] { return PrintItem(VARIANT(15.0)); }) << " 15 ";
    QTest::newRow("VARIANT widened sum")
        << MakeItem([] { return PrintItem(VARIANT(Integer(32767)) + VARIANT(Integer(1))); }) << " 32768 ";
    QTest::newRow("VARIANT Double 1e20") << MakeItem([] { return PrintItem(VARIANT(1e20)); }) << " 1E+20 ";
    // Empty prints as nothing, not as 0.
    QTest::newRow("Empty") << MakeItem([] { return PrintItem(VARIANT()); }) << "";
    QTest::newRow("True") << MakeItem([] { return PrintItem(VARIANT::Boolean(true)); }) << "True";
    QTest::newRow("False") << MakeItem([] { return PrintItem(VARIANT::Boolean(false)); }) << "False";
    // An Integer 3 equals a Double 3, and the result of the comparison prints as a word, not as
    // -1.
    QTest::newRow("Equality") << MakeItem([] { return PrintItem(Equality(VARIANT(Integer(3)), VARIANT(3.0))); })
                              << "True";
}

void PrintedNumberTest::printItem()
{
    QFETCH(MakeItem, item);
    QFETCH(QString, text);
    // The stored function is called here, which builds the item under the locale of this run.
    QCOMPARE(item().text(), text);
}

// A double handed straight to PrintLine is a number like any other and must not
// lose its fraction on the way.
void PrintedNumberTest::aPlainDoubleKeepsItsFraction()
{
    QCOMPARE(PrintItem(2.5).text(), QStringLiteral(" 2.5 "));
    QCOMPARE(PrintItem(-0.5).text(), QStringLiteral("-0.5 "));
    // 40000 is above the Integer limit of 32767, so this one would also show a double being
    // squeezed through an Integer on its way.
    QCOMPARE(PrintItem(40000.0).text(), QStringLiteral(" 40000 "));
}

QTEST_APPLESS_MAIN(PrintedNumberTest)
#include "tst_printed_number.moc"

/*
 * Checks how a VARIANT is narrowed to a 16-bit Integer and how an Integer counts up.
 * NarrowedToInteger is fed tables of values that must round to a given whole number and others
 * that must throw RuntimeError. Increment is tried from chosen starting points, at the upper limit
 * and over the whole way from 0 to 32767. The tests share no state, and compare as int so that a
 * wrapped result would show as a wrong number.
 */
#include "Integer.h"
#include "RuntimeError.h"
#include "Variant.h"

#include <QTest>

#include <cmath>
#include <limits>

// Lets Qt's meta-type system carry a VARIANT, so that it can be a column of test data.
Q_DECLARE_METATYPE(VARIANT)

class IntegerTest : public QObject {
    Q_OBJECT
private slots:
    void narrowingRoundsHalvesToEven_data();
    void narrowingRoundsHalvesToEven();
    void narrowingOutsideTheRangeFails_data();
    void narrowingOutsideTheRangeFails();
    void incrementAddsOne_data();
    void incrementAddsOne();
    void incrementPast32767FailsAndKeepsTheValue();
    void incrementReaches32767FromZero();
};

// The rows hold the values just inside the limits, while their neighbours just outside are in the
// failing table. Rounding comes before the range check: -32768.5 lies below the smallest Integer,
// yet its even neighbour is -32768, so it is accepted.
void IntegerTest::narrowingRoundsHalvesToEven_data()
{
    QTest::addColumn<VARIANT>("value");
    QTest::addColumn<int>("expected");

    // Halves go to the even neighbour, in both directions.
    QTest::newRow("0.5") << VARIANT(0.5) << 0;
    QTest::newRow("1.5") << VARIANT(1.5) << 2;
    QTest::newRow("2.5") << VARIANT(2.5) << 2;
    QTest::newRow("3.5") << VARIANT(3.5) << 4;
    QTest::newRow("-0.5") << VARIANT(-0.5) << 0;
    QTest::newRow("-1.5") << VARIANT(-1.5) << -2;
    QTest::newRow("-2.5") << VARIANT(-2.5) << -2;
    QTest::newRow("-3.5") << VARIANT(-3.5) << -4;
    QTest::newRow("32766.5") << VARIANT(32766.5) << 32766;
    QTest::newRow("-32768.5") << VARIANT(-32768.5) << -32768;
    QTest::newRow("-32767.5") << VARIANT(-32767.5) << -32768;
    // Everything else to the nearest.
    QTest::newRow("2.4") << VARIANT(2.4) << 2;
    QTest::newRow("2.6") << VARIANT(2.6) << 3;
    // nextafter gives the closest double in the given direction. These two rows catch a rounding
    // that treats values very near a half as halves.
    QTest::newRow("just below 2.5") << VARIANT(std::nextafter(2.5, 0.0)) << 2;
    QTest::newRow("just above 2.5") << VARIANT(std::nextafter(2.5, 3.0)) << 3;
    QTest::newRow("-2.6") << VARIANT(-2.6) << -3;
    // The sum is 0.30000000000000004 as a double, which still rounds to 0.
    QTest::newRow("0.3 from 0.1 + 0.2") << VARIANT(0.1) + VARIANT(0.2) << 0;
    QTest::newRow("32767.4") << VARIANT(32767.4) << 32767;
    QTest::newRow("-32768.4") << VARIANT(-32768.4) << -32768;
    QTest::newRow("just below 32767.5") << VARIANT(std::nextafter(32767.5, 0.0)) << 32767;
    // The limits themselves, and values of every kind.
    QTest::newRow("Double 32767") << VARIANT(32767.0) << 32767;
    QTest::newRow("Double -32768") << VARIANT(-32768.0) << -32768;
    QTest::newRow("Integer 32767") << VARIANT(Integer(32767)) << 32767;
    QTest::newRow("Integer -32768") << VARIANT(Integer(-32768)) << -32768;
    // 32767 + 1 is held as 32768 by the widened VARIANT, and taking 1 away brings it back into
    // range. Only the final value counts for narrowing, not the steps before it.
    QTest::newRow("widened sum back in range") << VARIANT(Integer(32767)) + VARIANT(Integer(1)) - VARIANT(Integer(1)) << 32767;
    QTest::newRow("Empty") << VARIANT() << 0;
    // True is -1, not 1, when read as a number.
    QTest::newRow("True") << VARIANT::Boolean(true) << -1;
    QTest::newRow("False") << VARIANT::Boolean(false) << 0;
    QTest::newRow("-0") << VARIANT(-0.0) << 0;
}

void IntegerTest::narrowingRoundsHalvesToEven()
{
    QFETCH(VARIANT, value);
    QFETCH(int, expected);
    QCOMPARE(int(NarrowedToInteger(value)), expected);
}

// The upper limit is tighter than the lower one at the halves: 32767.5 goes to the even 32768 and
// fails, whereas on the negative side a value must lie beyond -32768.5 to fail.
void IntegerTest::narrowingOutsideTheRangeFails_data()
{
    QTest::addColumn<VARIANT>("value");

    QTest::newRow("32767.5 rounds to 32768") << VARIANT(32767.5);
    QTest::newRow("32768") << VARIANT(32768.0);
    QTest::newRow("widened 32767 + 1") << VARIANT(Integer(32767)) + VARIANT(Integer(1));
    QTest::newRow("-32768.6") << VARIANT(-32768.6);
    QTest::newRow("just below -32768.5") << VARIANT(std::nextafter(-32768.5, -32769.0));
    QTest::newRow("-32769") << VARIANT(-32769.0);
    // Keeping only the low 16 bits would turn 65536 into 0 and 98304, which is 65536 + 32768, into
    // -32768. Both look like valid results, so a check made after the cast would miss them.
    QTest::newRow("65536 would wrap to 0") << VARIANT(65536.0);
    QTest::newRow("98304 would wrap to -32768") << VARIANT(98304.0);
    // The product of two Integers is 40000; it is the narrowing, not the multiplication, that must
    // fail.
    QTest::newRow("200 * 200") << VARIANT(Integer(200)) * VARIANT(Integer(200));
    QTest::newRow("1e300") << VARIANT(1e300);
    QTest::newRow("-1e300") << VARIANT(-1e300);
    QTest::newRow("largest Double") << VARIANT(std::numeric_limits<double>::max());
}

void IntegerTest::narrowingOutsideTheRangeFails()
{
    QFETCH(VARIANT, value);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, NarrowedToInteger(value));
}

// The starts cover the step across zero, the lower limit, the carry from 255 to 256 and the last
// start that can succeed.
void IntegerTest::incrementAddsOne_data()
{
    QTest::addColumn<int>("start");

    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("-32768") << -32768;
    QTest::newRow("255") << 255;
    QTest::newRow("32766") << 32766;
}

void IntegerTest::incrementAddsOne()
{
    QFETCH(int, start);
    Integer value = static_cast<Integer>(start);
    Increment(value);
    // start + 1 is worked out in int, so the expected value itself cannot wrap.
    QCOMPARE(int(value), start + 1);
}

// The value has to be looked at after the exception: an Increment that stored first and checked
// later would leave something other than 32767 behind.
void IntegerTest::incrementPast32767FailsAndKeepsTheValue()
{
    Integer value = 32767;
    try {
        Increment(value);
        // Reached only when Increment returns normally; it records the failure and leaves the
        // test.
        QFAIL("no failure");
    } catch (const RuntimeError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Переполнение"));
    }
    QCOMPARE(int(value), 32767);
    // Failing again changes nothing either.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, Increment(value));
    QCOMPARE(int(value), 32767);
}

// The year and ticket counters count up one at a time: every step to 32767 works.
void IntegerTest::incrementReaches32767FromZero()
{
    Integer value = 0;
    // Runs 32767 times, so the last pass goes from 32766 to 32767 and the next call must throw.
    for (int step = 0; step < 32767; ++step)
        Increment(value);
    QCOMPARE(int(value), 32767);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, Increment(value));
}

QTEST_APPLESS_MAIN(IntegerTest)
#include "tst_integer.moc"

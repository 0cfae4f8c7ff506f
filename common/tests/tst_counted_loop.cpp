/*
 * Checks CountedLoop as the head of a for statement, where it steps a VARIANT counter from a start
 * to an inclusive bound. A table of starts and bounds fixes which values the passes see, and the
 * value and type the counter is left with. The other tests change the sources of bound and step
 * while the loop runs, and take the counter past 32767, where it is expected to go on as a Double.
 * Each loop body also limits its passes, so a loop that never ends fails instead of hanging.
 */
#include "CountedLoop.h"
#include "Variant.h"
#include "VariantText.h"

#include <QList>
#include <QTest>

// Qt Test carries column values through the meta-type system, so both types must be declared to it
// before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(VARIANT)
Q_DECLARE_METATYPE(VARIANT::Type)

namespace {

VARIANT integer(int value)
{
    // The cast picks the constructor: a plain int converts equally well to Integer and to double,
    // which would be ambiguous. Values must fit -32768..32767.
    return VARIANT(static_cast<Integer>(value));
}

// Enough for every table row; a loop that never ends stops here and fails.
constexpr int passLimit = 1000;

}  // namespace

class CountedLoopTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot with the _data suffix first, then runs its namesake once for each
    // row.
    void passesWhileTheCounterIsNotAboveTheBound_data();
    void passesWhileTheCounterIsNotAboveTheBound();
    void boundIsCopiedOnce();
    void stepIsCopiedOnce();
    void counterCrossing32767WidensWithoutFailing();
    void longLoopPastTheIntegerRange();
};

void CountedLoopTest::passesWhileTheCounterIsNotAboveTheBound_data()
{
    QTest::addColumn<VARIANT>("start");
    QTest::addColumn<VARIANT>("bound");
    QTest::addColumn<QList<double>>("passes");
    QTest::addColumn<double>("after");
    QTest::addColumn<VARIANT::Type>("afterType");

    const VARIANT zero = integer(0);
    constexpr auto Int = VARIANT::Type::Integer;
    constexpr auto Dbl = VARIANT::Type::Double;

    // The counter ends one step past the last pass: from 0 to 3 there are four passes, and 4 is
    // what remains.
    QTest::newRow("bound Integer 3") << zero << integer(3) << QList<double>{0, 1, 2, 3} << 4.0 << Int;
    // A Double bound is only compared with, so the counter is still expected to be an Integer.
    QTest::newRow("bound Double 3") << zero << VARIANT(3.0) << QList<double>{0, 1, 2, 3} << 4.0 << Int;
    QTest::newRow("bound 2.5") << zero << VARIANT(2.5) << QList<double>{0, 1, 2} << 3.0 << Int;
    // The largest double below 3 must already shut out the pass for 3, as the comparison has no
    // tolerance.
    QTest::newRow("bound just below 3") << zero << VARIANT(std::nextafter(3.0, 0.0)) << QList<double>{0, 1, 2} << 3.0 << Int;
    QTest::newRow("bound 0") << zero << integer(0) << QList<double>{0} << 1.0 << Int;
    QTest::newRow("bound 0.5") << zero << VARIANT(0.5) << QList<double>{0} << 1.0 << Int;
    // Empty, like False in the next row, counts as 0, which equals the start and so allows one
    // pass.
    QTest::newRow("bound Empty") << zero << VARIANT() << QList<double>{0} << 1.0 << Int;
    QTest::newRow("bound False") << zero << VARIANT::Boolean(false) << QList<double>{0} << 1.0 << Int;
    // Below the start: no pass, and the counter still holds the start.
    QTest::newRow("bound -1") << zero << integer(-1) << QList<double>{} << 0.0 << Int;
    QTest::newRow("bound -0.5") << zero << VARIANT(-0.5) << QList<double>{} << 0.0 << Int;
    // True counts as -1, so this row must behave like the bound -1.
    QTest::newRow("bound True") << zero << VARIANT::Boolean(true) << QList<double>{} << 0.0 << Int;
    QTest::newRow("bound -32768") << zero << integer(-32768) << QList<double>{} << 0.0 << Int;
    // Near the top of the Integer range the counter widens after the last pass.
    QTest::newRow("bound 32767") << integer(32765) << integer(32767) << QList<double>{32765, 32766, 32767} << 32768.0 << Dbl;
    QTest::newRow("bound 32769") << integer(32766) << VARIANT(32769.0) << QList<double>{32766, 32767, 32768, 32769}
                                 << 32770.0 << Dbl;
    QTest::newRow("start -32768") << integer(-32768) << integer(-32766) << QList<double>{-32768, -32767, -32766}
                                  << -32765.0 << Int;
}

void CountedLoopTest::passesWhileTheCounterIsNotAboveTheBound()
{
    QFETCH(VARIANT, start);
    QFETCH(VARIANT, bound);
    QFETCH(QList<double>, passes);
    QFETCH(double, after);
    QFETCH(VARIANT::Type, afterType);

    // Whatever the counter held before, the loop starts it afresh.
    VARIANT counter = VARIANT(99.5);
    QList<double> seen;
    for (CountedLoop loop(counter, start, bound, integer(1)); loop.running(); loop.next()) {
        seen.append(counter.toDouble());
        // A failed QVERIFY returns from the test function, which is what ends a runaway loop.
        QVERIFY(seen.size() <= passLimit);
    }
    QCOMPARE(seen, passes);
    QCOMPARE(counter.toDouble(), after);
    // Compared by name so that a failure shows readable types.
    QCOMPARE(TypeName(counter.type()), TypeName(afterType));
}

// The source of the bound becomes -5 after the first pass, which would end a loop that read it
// live, and 100 after the second, which would carry such a loop past 3. Four passes show that the
// original 3 was kept.
void CountedLoopTest::boundIsCopiedOnce()
{
    VARIANT heads = integer(3);
    VARIANT counter;
    QList<double> seen;
    for (CountedLoop loop(counter, integer(0), heads, integer(1)); loop.running(); loop.next()) {
        seen.append(counter.toDouble());
        // Neither raising nor lowering the bound's source reaches the running loop.
        heads = seen.size() % 2 ? integer(-5) : integer(100);
        QVERIFY(seen.size() <= passLimit);
    }
    QCOMPARE(seen, (QList<double>{0, 1, 2, 3}));
    QCOMPARE(counter.toDouble(), 4.0);
}

void CountedLoopTest::stepIsCopiedOnce()
{
    VARIANT step = integer(1);
    VARIANT counter;
    QList<double> seen;
    for (CountedLoop loop(counter, integer(0), integer(4), step); loop.running(); loop.next()) {
        seen.append(counter.toDouble());
        // Read live, a step of 3 would give the passes 0 and 3 and then leave at 6.
        step = integer(3);
        QVERIFY(seen.size() <= passLimit);
    }
    QCOMPARE(seen, (QList<double>{0, 1, 2, 3, 4}));
    QCOMPARE(counter.toDouble(), 5.0);
}

void CountedLoopTest::counterCrossing32767WidensWithoutFailing()
{
    VARIANT counter;
    QList<VARIANT::Type> types;
    QList<double> seen;
    // The sum of these two Integers does not fit the type, so the bound arrives as the Double
    // 32769.
    for (CountedLoop loop(counter, integer(32766), integer(32767) + integer(2), integer(1)); loop.running(); loop.next()) {
        seen.append(counter.toDouble());
        types.append(counter.type());
        QVERIFY(seen.size() <= passLimit);
    }
    QCOMPARE(seen, (QList<double>{32766, 32767, 32768, 32769}));
    QCOMPARE(TypeName(types[0]), QStringLiteral("Integer"));
    QCOMPARE(TypeName(types[1]), QStringLiteral("Integer"));
    // This pass has the counter at 32768, the first value that needs a Double.
    QCOMPARE(TypeName(types[2]), QStringLiteral("Double"));
    QCOMPARE(TypeName(types[3]), QStringLiteral("Double"));
    QCOMPARE(counter.toDouble(), 32770.0);
}

// As the solvers run it: from the Integer 0 by Integer 1 up to a bound far
// beyond 32767; every pass comes, in order, and nothing fails.
void CountedLoopTest::longLoopPastTheIntegerRange()
{
    VARIANT counter;
    double expected = 0;
    bool inOrder = true;
    for (CountedLoop loop(counter, integer(0), VARIANT(100000.0), integer(1)); loop.running(); loop.next()) {
        // Once a value is out of order the flag stays false, so one check after the loop covers
        // all passes.
        inOrder = inOrder && counter.toDouble() == expected;
        expected += 1;
        // After the pass for 100000 expected is 100001, the highest value allowed; one more pass
        // would fail here.
        QVERIFY(expected <= 100001.0);
    }
    QVERIFY(inOrder);
    QCOMPARE(expected, 100001.0);
    QCOMPARE(counter.toDouble(), 100001.0);
}

// The APPLESS form creates no application object, which these tests of plain values do not need.
QTEST_APPLESS_MAIN(CountedLoopTest)
#include "tst_counted_loop.moc"

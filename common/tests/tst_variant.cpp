/*
 * Checks the VARIANT value type through its public operators: which type a value or result has,
 * which number it converts to, and when it counts as true. The table-driven tests come as pairs, a
 * _data slot that fills named columns and a slot of the same name that Qt Test runs once per row,
 * reading the columns back with QFETCH. Type and number are checked separately, because the same
 * number can be held as an Integer or as a Double. Numbers are compared with plain ==, so a
 * rounding difference in the last bit fails a row. Operands come from a few shared constants and
 * the integer() helper, and none of the tests depends on another having run.
 */
#include "RuntimeError.h"
#include "Variant.h"
#include "VariantText.h"

#include <QTest>

#include <limits>

// Qt Test keeps table cells as type-erased values, so a type used with addColumn and QFETCH has to
// be known to the meta-type system.
Q_DECLARE_METATYPE(VARIANT)
Q_DECLARE_METATYPE(VARIANT::Type)

namespace {

enum class Operation { Add, Subtract, Multiply };

// Turns the operation column of a table into a real operator call, so one test body serves all
// three operators. Each enumerator returns from the switch; a new one needs its own case, or
// control runs into Q_UNREACHABLE, which is undefined behaviour in a release build.
VARIANT applied(Operation operation, const VARIANT& a, const VARIANT& b)
{
    switch (operation) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    }
    Q_UNREACHABLE();
}

// The cast picks the Integer constructor, so the operand's type does not hang on how a plain int
// literal would convert. Keep the argument within -32768..32767, the range the tables treat as
// Integer; larger numbers are written as VARIANT(32768.0).
VARIANT integer(int value)
{
    return VARIANT(static_cast<Integer>(value));
}

const VARIANT empty;
const VARIANT yes = VARIANT::Boolean(true);
const VARIANT no = VARIANT::Boolean(false);
// The last finite double: adding 0 to it must still succeed, while multiplying it by 2 must fail.
constexpr double largest = std::numeric_limits<double>::max();

}  // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope, and before the first addColumn<Operation>.
Q_DECLARE_METATYPE(Operation)

// QCOMPARE on doubles is fuzzy; these values must match to the last bit.
#define COMPARE_EXACTLY(actual, expected)                                                            \
    do {                                                                                             \
        const double actualValue = (actual);                                                         \
        const double expectedValue = (expected);                                                     \
        QVERIFY2(actualValue == expectedValue,                                                       \
                 QByteArray::number(actualValue, 'g', 17) + " instead of "                          \
                     + QByteArray::number(expectedValue, 'g', 17));                                  \
    } while (false)

class VariantTest : public QObject {
    Q_OBJECT
private slots:
    void constructionGivesTheType_data();
    void constructionGivesTheType();
    void arithmetic_data();
    void arithmetic();
    void arithmeticBeyondTheDoubleRangeFails_data();
    void arithmeticBeyondTheDoubleRangeFails();
    void widenedSumsStayExactAcrossManySteps();
    void comparison_data();
    void comparison();
    void andOfBooleans_data();
    void andOfBooleans();
    void andOfComparisons();
    void holdsAsACondition_data();
    void holdsAsACondition();
};

void VariantTest::constructionGivesTheType_data()
{
    QTest::addColumn<VARIANT>("value");
    QTest::addColumn<VARIANT::Type>("type");
    QTest::addColumn<double>("number");

    QTest::newRow("default is Empty") << VARIANT() << VARIANT::Type::Empty << 0.0;
    QTest::newRow("Integer constant") << integer(-32768) << VARIANT::Type::Integer << -32768.0;
    QTest::newRow("Double") << VARIANT(2.5) << VARIANT::Type::Double << 2.5;
    // The type follows from how the value was built, not from whether it is whole: 3.0 is not
    // narrowed to Integer.
    QTest::newRow("whole Double stays Double") << VARIANT(3.0) << VARIANT::Type::Double << 3.0;
    QTest::newRow("True") << yes << VARIANT::Type::Boolean << -1.0;
    QTest::newRow("False") << no << VARIANT::Type::Boolean << 0.0;
}

void VariantTest::constructionGivesTheType()
{
    QFETCH(VARIANT, value);
    QFETCH(VARIANT::Type, type);
    QFETCH(double, number);
    // Comparing type names rather than enumerators lets a failing row report readable types.
    QCOMPARE(TypeName(value.type()), TypeName(type));
    COMPARE_EXACTLY(value.toDouble(), number);
}

// Each row streams its cells in the order of the addColumn calls, and the cell types must match
// exactly. The type column matters as much as the result: 38 - 8 gives 30 as an Integer, while
// 38.0 - 8 gives 30 as a Double.
void VariantTest::arithmetic_data()
{
    QTest::addColumn<VARIANT>("a");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<VARIANT>("b");
    QTest::addColumn<VARIANT::Type>("type");
    QTest::addColumn<double>("result");

    constexpr auto add = Operation::Add;
    constexpr auto subtract = Operation::Subtract;
    constexpr auto multiply = Operation::Multiply;
    constexpr auto Int = VARIANT::Type::Integer;
    constexpr auto Dbl = VARIANT::Type::Double;

    // Empty takes part as 0, as a whole number.
    QTest::newRow("Empty + Empty") << empty << add << empty << Int << 0.0;
    QTest::newRow("Empty + Integer") << empty << add << integer(7) << Int << 7.0;
    QTest::newRow("Integer - Empty") << integer(7) << subtract << empty << Int << 7.0;
    QTest::newRow("Empty - Integer") << empty << subtract << integer(7) << Int << -7.0;
    QTest::newRow("Empty * Integer") << empty << multiply << integer(300) << Int << 0.0;
    QTest::newRow("Empty + Double") << empty << add << VARIANT(2.5) << Dbl << 2.5;
    QTest::newRow("Double * Empty") << VARIANT(2.5) << multiply << empty << Dbl << 0.0;

    // Integer with Integer inside the range.
    QTest::newRow("8 + 7") << integer(8) << add << integer(7) << Int << 15.0;
    QTest::newRow("38 - 8") << integer(38) << subtract << integer(8) << Int << 30.0;
    QTest::newRow("8 * 3") << integer(8) << multiply << integer(3) << Int << 24.0;
    QTest::newRow("32766 + 1") << integer(32766) << add << integer(1) << Int << 32767.0;
    QTest::newRow("-32767 - 1") << integer(-32767) << subtract << integer(1) << Int << -32768.0;
    QTest::newRow("-1 * 32767") << integer(-1) << multiply << integer(32767) << Int << -32767.0;
    // The largest square that still fits: 182 * 182 would be 33124, past 32767.
    QTest::newRow("181 * 181") << integer(181) << multiply << integer(181) << Int << 32761.0;

    // Integer with Integer leaving -32768..32767: widened exactly, never failing.
    QTest::newRow("32767 + 1") << integer(32767) << add << integer(1) << Dbl << 32768.0;
    QTest::newRow("32767 + 32767") << integer(32767) << add << integer(32767) << Dbl << 65534.0;
    QTest::newRow("-32768 - 1") << integer(-32768) << subtract << integer(1) << Dbl << -32769.0;
    QTest::newRow("-32768 + -32768") << integer(-32768) << add << integer(-32768) << Dbl << -65536.0;
    QTest::newRow("32767 - -32768") << integer(32767) << subtract << integer(-32768) << Dbl << 65535.0;
    QTest::newRow("200 * 200") << integer(200) << multiply << integer(200) << Dbl << 40000.0;
    // The range is not symmetric: -32768 is an Integer but its negation, 32768, is not, so even a
    // product with -1 can widen.
    QTest::newRow("-1 * -32768") << integer(-1) << multiply << integer(-32768) << Dbl << 32768.0;
    // The largest magnitude two Integers can produce, 2^30, which a double holds exactly.
    QTest::newRow("-32768 * -32768") << integer(-32768) << multiply << integer(-32768) << Dbl << 1073741824.0;
    QTest::newRow("32767 * -32768") << integer(32767) << multiply << integer(-32768) << Dbl << -1073709056.0;

    // Integer with Double, or Double with Double: a Double, even where it is whole.
    QTest::newRow("Integer + Double") << integer(1) << add << VARIANT(0.5) << Dbl << 1.5;
    QTest::newRow("Double - Integer") << VARIANT(38.0) << subtract << integer(8) << Dbl << 30.0;
    QTest::newRow("Integer * Double") << integer(3) << multiply << VARIANT(8.0) << Dbl << 24.0;
    // The expected value is the same double expression, not the literal 0.3: 3 * 0.1 gives
    // 0.30000000000000004, so 0.3 would fail the exact comparison.
    QTest::newRow("3 * 0.1") << integer(3) << multiply << VARIANT(0.1) << Dbl << 3 * 0.1;
    QTest::newRow("0.1 + 0.2") << VARIANT(0.1) << add << VARIANT(0.2) << Dbl << 0.1 + 0.2;
    // Widening is one-way: the result 32767 would fit an Integer again, yet the type stays Double.
    QTest::newRow("widened 32768 - 1 stays Double") << VARIANT(32768.0) << subtract << integer(1) << Dbl << 32767.0;
    QTest::newRow("Double 0 * Integer") << VARIANT(0.0) << multiply << integer(5) << Dbl << 0.0;
    QTest::newRow("Double beyond Integer") << VARIANT(1e10) << multiply << integer(32767) << Dbl << 1e10 * 32767;
    QTest::newRow("largest Double + 0") << VARIANT(largest) << add << integer(0) << Dbl << largest;
    QTest::newRow("largest Double - largest") << VARIANT(largest) << subtract << VARIANT(largest) << Dbl << 0.0;
    // The true product, 1e-400, lies below the smallest double. Underflow is expected to give 0
    // quietly, unlike overflow, which must fail.
    QTest::newRow("tiny product becomes 0") << VARIANT(1e-200) << multiply << VARIANT(1e-200) << Dbl << 0.0;

    // Booleans take part as -1 and 0, whole numbers.
    QTest::newRow("True + Integer") << yes << add << integer(5) << Int << 4.0;
    QTest::newRow("True + True") << yes << add << yes << Int << -2.0;
    QTest::newRow("False * Integer") << no << multiply << integer(5) << Int << 0.0;
    // Subtracting True adds one: 32767 - (-1) = 32768, which leaves the Integer range and widens.
    QTest::newRow("Integer - True") << integer(32767) << subtract << yes << Dbl << 32768.0;
    QTest::newRow("True * Double") << yes << multiply << VARIANT(2.5) << Dbl << -2.5;
}

void VariantTest::arithmetic()
{
    QFETCH(VARIANT, a);
    QFETCH(Operation, operation);
    QFETCH(VARIANT, b);
    QFETCH(VARIANT::Type, type);
    QFETCH(double, result);

    const VARIANT outcome = applied(operation, a, b);
    QCOMPARE(TypeName(outcome.type()), TypeName(type));
    COMPARE_EXACTLY(outcome.toDouble(), result);
}

// All operands here are finite, but the results pass about 1.8e308 in either direction: 1e200 *
// 1e200 would be 1e400. The last two rows show that a mixed Integer and Double operation has to
// fail the same way.
void VariantTest::arithmeticBeyondTheDoubleRangeFails_data()
{
    QTest::addColumn<VARIANT>("a");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<VARIANT>("b");

    QTest::newRow("1e200 * 1e200") << VARIANT(1e200) << Operation::Multiply << VARIANT(1e200);
    QTest::newRow("1e200 * -1e200") << VARIANT(1e200) << Operation::Multiply << VARIANT(-1e200);
    QTest::newRow("1.7e308 + 1.7e308") << VARIANT(1.7e308) << Operation::Add << VARIANT(1.7e308);
    QTest::newRow("-1.7e308 - 1.7e308") << VARIANT(-1.7e308) << Operation::Subtract << VARIANT(1.7e308);
    QTest::newRow("largest Double * Integer 2") << VARIANT(largest) << Operation::Multiply << integer(2);
    QTest::newRow("Integer -32768 * largest Double") << integer(-32768) << Operation::Multiply << VARIANT(largest);
}

void VariantTest::arithmeticBeyondTheDoubleRangeFails()
{
    QFETCH(VARIANT, a);
    QFETCH(Operation, operation);
    QFETCH(VARIANT, b);

    try {
        applied(operation, a, b);
        // Reached only if the operator returned normally; QFAIL then records the failure and
        // leaves the function. An exception of a type other than RuntimeError is not caught here.
        QFAIL("no failure");
    } catch (const RuntimeError& error) {
        // The message text is part of what is checked, decoded as UTF-8, so rewording it in the
        // code under test breaks these rows.
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Переполнение"));
    }
}

// A counter that walks far past the Integer range by Integer steps must still
// land on exact whole numbers.
void VariantTest::widenedSumsStayExactAcrossManySteps()
{
    // The sum stays an Integer for 767 steps, up to 32767. Step 768 widens it to 32768, and the
    // remaining 99232 steps add an Integer to a Double.
    VARIANT sum = integer(32000);
    for (int step = 0; step < 100'000; ++step)
        sum = sum + integer(1);
    QCOMPARE(TypeName(sum.type()), TypeName(VARIANT::Type::Double));
    COMPARE_EXACTLY(sum.toDouble(), 132000.0);

    // Runs through -200, 40000, -8000000 and 1600000000; the second step is the one that leaves
    // the Integer range.
    VARIANT product = integer(1);
    for (int step = 0; step < 4; ++step)
        product = product * integer(-200);
    COMPARE_EXACTLY(product.toDouble(), 1.6e9);
}

// There is no column for less-than: a row with both flags false means a is the smaller operand.
void VariantTest::comparison_data()
{
    QTest::addColumn<VARIANT>("a");
    QTest::addColumn<VARIANT>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("greater");

    QTest::newRow("Integer = Integer") << integer(45) << integer(45) << true << false;
    QTest::newRow("Integer > Integer") << integer(38) << integer(24) << false << true;
    QTest::newRow("Integer < Integer") << integer(24) << integer(38) << false << false;
    // Guards against comparing by a 16-bit difference: -32768 - 32767 is -65535, which would wrap
    // to 1 and make a look greater.
    QTest::newRow("-32768 vs 32767") << integer(-32768) << integer(32767) << false << false;
    QTest::newRow("32767 vs -32768") << integer(32767) << integer(-32768) << false << true;
    QTest::newRow("Double = Integer") << VARIANT(3.0) << integer(3) << true << false;
    QTest::newRow("widened Double > Integer") << integer(32767) + integer(1) << integer(32767) << false << true;
    QTest::newRow("Double 2.5 > Integer 2") << VARIANT(2.5) << integer(2) << false << true;
    // Exact: no tolerance hides the last bit.
    QTest::newRow("0.1 + 0.2 vs 0.3") << VARIANT(0.1) + VARIANT(0.2) << VARIANT(0.3) << false << true;
    QTest::newRow("0.3 vs 0.1 + 0.2") << VARIANT(0.3) << VARIANT(0.1) + VARIANT(0.2) << false << false;
    QTest::newRow("3 * 0.1 vs 0.3") << integer(3) * VARIANT(0.1) << VARIANT(0.3) << false << true;
    // Near 2.5 neighbouring doubles lie 2^-51 apart, about 4.4e-16, so even a very small tolerance
    // would hide this difference.
    QTest::newRow("1 ulp above 2.5") << VARIANT(std::nextafter(2.5, 3.0)) << VARIANT(2.5) << false << true;
    // These fractions are sums of powers of two, so the addition is exact and equality holds
    // without a tolerance.
    QTest::newRow("0.5 + 0.25 = 0.75") << VARIANT(0.5) + VARIANT(0.25) << VARIANT(0.75) << true << false;
    // Empty takes part as 0, True as -1, False as 0.
    QTest::newRow("Empty = Integer 0") << empty << integer(0) << true << false;
    QTest::newRow("Empty = Empty") << empty << empty << true << false;
    QTest::newRow("Empty > -0.5") << empty << VARIANT(-0.5) << false << true;
    QTest::newRow("Empty vs 0.5") << empty << VARIANT(0.5) << false << false;
    QTest::newRow("True = -1") << yes << integer(-1) << true << false;
    QTest::newRow("False = Empty") << no << empty << true << false;
    QTest::newRow("False > True") << no << yes << false << true;
}

// Equality is checked in both operand orders, since mixed types may take different paths.
// Equality() must then agree with == while returning a VARIANT of type Boolean, whose number is -1
// or 0 rather than 1 or 0.
void VariantTest::comparison()
{
    QFETCH(VARIANT, a);
    QFETCH(VARIANT, b);
    QFETCH(bool, equal);
    QFETCH(bool, greater);

    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a > b, greater);

    const VARIANT built = Equality(a, b);
    QCOMPARE(TypeName(built.type()), TypeName(VARIANT::Type::Boolean));
    COMPARE_EXACTLY(built.toDouble(), equal ? -1.0 : 0.0);
    QCOMPARE(built.holds(), equal);
}

void VariantTest::andOfBooleans_data()
{
    QTest::addColumn<VARIANT>("a");
    QTest::addColumn<VARIANT>("b");
    QTest::addColumn<bool>("result");

    QTest::newRow("True And True") << yes << yes << true;
    QTest::newRow("True And False") << yes << no << false;
    QTest::newRow("False And True") << no << yes << false;
    QTest::newRow("False And False") << no << no << false;
}

// Checks the type and number as well as the truth value, because And returns a VARIANT that can go
// on into further expressions.
void VariantTest::andOfBooleans()
{
    QFETCH(VARIANT, a);
    QFETCH(VARIANT, b);
    QFETCH(bool, result);

    const VARIANT both = And(a, b);
    QCOMPARE(TypeName(both.type()), TypeName(VARIANT::Type::Boolean));
    COMPARE_EXACTLY(both.toDouble(), result ? -1.0 : 0.0);
    QCOMPARE(both.holds(), result);
}

// The form the solvers use: two equalities joined, taken as the branch condition.
void VariantTest::andOfComparisons()
{
    // With 35 heads and 23 pheasants there are 12 rabbits, and 23 * 2 + 12 * 4 = 94 legs, so both
    // equalities hold.
    const VARIANT heads = integer(35);
    const VARIANT legs = integer(94);
    const VARIANT pheasants = integer(23);
    const VARIANT rabbits = heads - pheasants;
    const VARIANT legsNow = pheasants * integer(2) + rabbits * integer(4);

    QVERIFY(And(Equality(pheasants + rabbits, heads), Equality(legsNow, legs)).holds());
    // Here only the second equality fails, 94 against 96; in the next check only the first does,
    // as 0.1 + 0.2 is not exactly 0.3. Between them, neither side can be ignored.
    QVERIFY(!And(Equality(pheasants + rabbits, heads), Equality(legsNow, legs + integer(2))).holds());
    QVERIFY(!And(Equality(VARIANT(0.1) + VARIANT(0.2), VARIANT(0.3)), Equality(legsNow, legs)).holds());
}

// A value holds when its number is not zero, whatever its type. So Integer 1 holds although True
// is -1, and 0.5 holds, which it would not if it were first cut to a whole number.
void VariantTest::holdsAsACondition_data()
{
    QTest::addColumn<VARIANT>("value");
    QTest::addColumn<bool>("holds");

    QTest::newRow("True") << yes << true;
    QTest::newRow("False") << no << false;
    QTest::newRow("Empty") << empty << false;
    QTest::newRow("Integer 0") << integer(0) << false;
    QTest::newRow("Integer 1") << integer(1) << true;
    QTest::newRow("Integer -32768") << integer(-32768) << true;
    QTest::newRow("Double 0") << VARIANT(0.0) << false;
    // Negative zero compares equal to 0.0 but has its sign bit set, so a test on the raw bits
    // would wrongly take it as true.
    QTest::newRow("Double -0") << VARIANT(-0.0) << false;
    QTest::newRow("Double 0.5") << VARIANT(0.5) << true;
    QTest::newRow("Equality of equals") << Equality(integer(3), VARIANT(3.0)) << true;
    QTest::newRow("Equality of unequals") << Equality(integer(3), VARIANT(3.5)) << false;
}

void VariantTest::holdsAsACondition()
{
    QFETCH(VARIANT, value);
    QFETCH(bool, holds);
    QCOMPARE(value.holds(), holds);
}

// Runs the slots without creating a Qt application object, which suffices since these tests use no
// event loop or GUI. The .moc include after it is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_APPLESS_MAIN(VariantTest)
#include "tst_variant.moc"

/*
 * Runs the solver through the window and compares the printed lines, the recorded errors, the
 * print position and the values left in the form. Each _data function supplies the rows for the
 * test it is named after, which runs once for each row on a new AgesWindow. Covered are single
 * solves that print a line, two solves in a row on one window, and inputs that end in an overflow
 * without an answer. The expected counts follow from one relation: the gap mother - ratio *
 * daughter shrinks by ratio - 1 each year.
 */
#include "AgesWindow.h"
#include "FormProbe.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

const QString statementAnswer = QStringLiteral("Через 7 лет дочери будет 15 лет, а матери 45 лет");
const QString alreadyPast = QStringLiteral("Такая ситуация уже была");

// Where the lines go: everything above the labels of the boxes.
QRect lineArea(const AgesWindow& window)
{
    // Ends at the top of Label1, which shares its top edge with Label2 and Label3.
    return QRect(0, 0, window.form().width(), window.form().control("Label1").geometry.top());
}

}  // namespace

class AgesSolveTest : public QObject {
    Q_OBJECT
private slots:
    void solveDrawsOneLine_data();
    void solveDrawsOneLine();
    void secondSolveDrawsBelowTheFirst_data();
    void secondSolveDrawsBelowTheFirst();
    void noYearMatches_data();
    void noYearMatches();
};

void AgesSolveTest::solveDrawsOneLine_data()
{
    QTest::addColumn<QString>("daughter");
    QTest::addColumn<QString>("mother");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("line");
    // The form-level values that solve leaves.
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("daughterAge");
    QTest::addColumn<double>("motherAge");
    QTest::addColumn<double>("ratioRead");

    // The gap 38 - 3 * 8 = 14 shrinks by 2 a year and closes after 7 years.
    QTest::newRow("the statement's problem") << "8" << "38" << "3" << statementAnswer << 7 << 15.0 << 45.0 << 3.0;
    QTest::newRow("equal at the start")
        << "10" << "30" << "3" << "Через 0 лет дочери будет 10 лет, а матери 30 лет" << 0 << 10.0 << 30.0 << 3.0;
    // 24 is above 20, so solve returns before counting: years stays 0 and the ages stay as read.
    QTest::newRow("product above the mother's age") << "8" << "20" << "3" << alreadyPast << 0 << 8.0 << 20.0 << 3.0;
    QTest::newRow("ratio 1, daughter older") << "40" << "38" << "1" << alreadyPast << 0 << 40.0 << 38.0 << 1.0;
    QTest::newRow("product equal to the mother's age")
        << "8" << "24" << "3" << "Через 0 лет дочери будет 8 лет, а матери 24 лет" << 0 << 8.0 << 24.0 << 3.0;
    QTest::newRow("ratio 1, equal ages")
        << "30" << "30" << "1" << "Через 0 лет дочери будет 30 лет, а матери 30 лет" << 0 << 30.0 << 30.0 << 1.0;
    // 0 * 0 is not above 0 but equal to it, so the loop body never runs and year 0 is the answer.
    QTest::newRow("empty boxes")
        << "" << "" << "" << "Через 0 лет дочери будет 0 лет, а матери 0 лет" << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("no number in the boxes")
        << "дочь" << "мать" << "раз" << "Через 0 лет дочери будет 0 лет, а матери 0 лет" << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("text after the numbers")
        << "8 лет" << "38 лет" << "3 раза" << statementAnswer << 7 << 15.0 << 45.0 << 3.0;
    // Reading stops at the comma, so the daughter counts as 8 and not 8.5, which gives the
    // statement's answer again.
    QTest::newRow("a comma ends the number") << "8,5" << "38" << "3" << statementAnswer << 7 << 15.0 << 45.0 << 3.0;
    // The gap 10 - 3 * -2 = 16 closes after 8 years, when the daughter's age has passed through
    // zero to 6.
    QTest::newRow("negative daughter")
        << "-2" << "10" << "3" << "Через 8 лет дочери будет 6 лет, а матери 18 лет" << 8 << 6.0 << 18.0 << 3.0;
    // A minus sign takes the place of the space that stands before a number without one, hence no
    // gap between the word and -5.
    QTest::newRow("negative ages")
        << "-5" << "-15" << "3" << "Через 0 лет дочери будет-5 лет, а матери-15 лет" << 0 << -5.0 << -15.0 << 3.0;
    // The gap 13 - 2.5 * 4 = 3 shrinks by 1.5 a year, so 2 years close it.
    QTest::newRow("fractional ratio")
        << "4" << "13" << "2.5" << "Через 2 лет дочери будет 6 лет, а матери 15 лет" << 2 << 6.0 << 15.0 << 2.5;
    QTest::newRow("halves")
        << "1.5" << "6.5" << "3" << "Через 1 лет дочери будет 2.5 лет, а матери 7.5 лет" << 1 << 2.5 << 7.5 << 3.0;
    // The Double nearest 0.1, times 3, lies above the Double nearest 0.3.
    QTest::newRow("tenths") << "0.1" << "0.3" << "3" << alreadyPast << 0 << 0.1 << 0.3 << 3.0;
    // The gap 32769 - 2 * 1 = 32767 shrinks by 1 a year, so the match comes at the last value
    // years can hold, just before an increment would fail.
    QTest::newRow("the largest count")
        << "1" << "32769" << "2" << "Через 32767 лет дочери будет 32768 лет, а матери 65536 лет" << 32767 << 32768.0
        << 65536.0 << 2.0;
}

// Checks one row from every side: no error, one line, the position below it, the boxes, and the
// values left in the form.
void AgesSolveTest::solveDrawsOneLine()
{
    QFETCH(QString, daughter);
    QFETCH(QString, mother);
    QFETCH(QString, ratio);
    QFETCH(QString, line);
    QFETCH(int, years);
    QFETCH(double, daughterAge);
    QFETCH(double, motherAge);
    QFETCH(double, ratioRead);

    AgesWindow window;
    QVERIFY(window.isShown());
    window.solve(daughter, mother, ratio);

    QCOMPARE(window.errors().size(), std::size_t(0));
    QCOMPARE(window.form().printedLines(), QStringList{line});
    QCOMPARE(window.form().textPositionY(), window.lineHeight());
    // Solve reads the boxes and leaves them as typed.
    QCOMPARE(FormProbe::textOf(window.form(), "Text1"), daughter);
    QCOMPARE(FormProbe::textOf(window.form(), "Text2"), mother);
    QCOMPARE(FormProbe::textOf(window.form(), "Text3"), ratio);

    QCOMPARE(int(window.form().years), years);
    QCOMPARE(Described(window.form().daughterAge), typedDouble(daughterAge));
    QCOMPARE(Described(window.form().motherAge), typedDouble(motherAge));
    QCOMPARE(Described(window.form().ratio), typedDouble(ratioRead));
}

void AgesSolveTest::secondSolveDrawsBelowTheFirst_data()
{
    // The first two columns each hold daughter, mother and ratio in the order that solve takes
    // them; the third holds all lines expected after both solves.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("lines");

    const QStringList statement{"8", "38", "3"};
    QTest::newRow("the same problem twice") << statement << statement << QStringList{statementAnswer, statementAnswer};
    QTest::newRow("an answer, then a moment in the past")
        << statement << QStringList{"8", "20", "3"} << QStringList{statementAnswer, alreadyPast};
    // The count starts from 0 again: carried over from 32767, it would overflow.
    QTest::newRow("the largest count, then a short one")
        << QStringList{"1", "32769", "2"} << statement
        << QStringList{"Через 32767 лет дочери будет 32768 лет, а матери 65536 лет", statementAnswer};
    QTest::newRow("nothing carried over from a past moment")
        << QStringList{"8", "20", "3"} << QStringList{"10", "30", "3"}
        << QStringList{alreadyPast, "Через 0 лет дочери будет 10 лет, а матери 30 лет"};
}

// Compares images taken after each solve, so that the place of the second line is checked in
// pixels as well as in the list of printed lines.
void AgesSolveTest::secondSolveDrawsBelowTheFirst()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, lines);

    AgesWindow window;
    QVERIFY(window.isShown());
    const int height = window.lineHeight();
    const QRect firstLine(0, 0, window.form().width(), height);
    const QRect secondLine(0, height, window.form().width(), height);

    window.solve(first[0], first[1], first[2]);
    const QImage afterFirst = window.image();
    window.solve(second[0], second[1], second[2]);
    const QImage afterSecond = window.image();

    QCOMPARE(window.errors().size(), std::size_t(0));
    QCOMPARE(window.form().printedLines(), lines);
    QCOMPARE(window.form().textPositionY(), 2 * height);
    // The first strip must stay the same and the second must change: together they show that the
    // second answer went below the first and not over it.
    QVERIFY(!FormProbe::differ(afterFirst, afterSecond, firstLine));
    QVERIFY(FormProbe::differ(afterFirst, afterSecond, secondLine));
}

void AgesSolveTest::noYearMatches_data()
{
    QTest::addColumn<QString>("daughter");
    QTest::addColumn<QString>("mother");
    QTest::addColumn<QString>("ratio");
    // What years holds when the solve breaks off: 32767 if the count ran out, 0 if it never began.
    QTest::addColumn<int>("years");

    // The gap 39 - 24 = 15 shrinks by 2 a year, so it goes from 1 in year 7 to -1 in year 8 and is
    // never 0.
    QTest::newRow("half a year short") << "8" << "39" << "3" << 32767;
    // The gap 32770 - 2 = 32768 needs one year more than years can count.
    QTest::newRow("one year past the largest count") << "1" << "32770" << "2" << 32767;
    // On paper year 1 matches, with 3 * 1.1 = 3.3. In Doubles the product comes out just above
    // 3.3, so the equality test misses it and the count goes on.
    QTest::newRow("tenths that miss by rounding") << "0.1" << "2.3" << "3" << 32767;
    // With ratio 1 both sides grow by 1 each year, so the gap of 1 never changes.
    QTest::newRow("ratio 1, unequal ages") << "30" << "31" << "1" << 32767;
    // The product stays 0 while the mother's age grows from 38.
    QTest::newRow("ratio 0") << "8" << "38" << "0" << 32767;
    // The product leaves the Double range already at the pre-check.
    QTest::newRow("beyond the Double range") << "1E200" << "1E200" << "1E200" << 0;
}

// The failing step leaves Command1_Click before it reaches PrintLine, so the window must still
// show just the answer printed beforehand, and must solve the next problem normally.
void AgesSolveTest::noYearMatches()
{
    QFETCH(QString, daughter);
    QFETCH(QString, mother);
    QFETCH(QString, ratio);
    QFETCH(int, years);

    AgesWindow window;
    QVERIFY(window.isShown());
    // Printed first, so that a failed solve which erased a line or moved the print position would
    // be noticed.
    const QString earlier = QStringLiteral("Через 0 лет дочери будет 10 лет, а матери 30 лет");
    window.solve("10", "30", "3");
    const QImage before = window.image();

    QElapsedTimer timer;
    timer.start();
    window.solve(daughter, mother, ratio);
    QVERIFY2(timer.elapsed() < 1000, "the count must stop at the end of the Integer range");

    QCOMPARE(window.errors().size(), std::size_t(1));
    // The report carries the form's caption as its title.
    QCOMPARE(window.errors().front().title, QStringLiteral("Задача1"));
    QCOMPARE(window.errors().front().message, QStringLiteral("Переполнение"));
    // Every year the Integer can hold was tested; the increment past it failed.
    QCOMPARE(int(window.form().years), years);
    QCOMPARE(window.form().printedLines(), QStringList{earlier});
    QCOMPARE(window.form().textPositionY(), window.lineHeight());
    // Just the area of the lines is compared, since the boxes below it now hold other text.
    QVERIFY(!FormProbe::differ(before, window.image(), lineArea(window)));

    // The window goes on working, and the next solve starts afresh.
    window.solve("8", "38", "3");
    QCOMPARE(window.form().printedLines(), (QStringList{earlier, statementAnswer}));
    QCOMPARE(int(window.form().years), 7);
    // Still the one error from the failed solve; the new one added none.
    QCOMPARE(window.errors().size(), std::size_t(1));
}

QTEST_MAIN(AgesSolveTest)
#include "tst_ages_solve.moc"

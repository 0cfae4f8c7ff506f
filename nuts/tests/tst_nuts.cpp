/*
 * Tests the nuts window from the outside: texts are typed into its boxes, its buttons are clicked,
 * and the printed lines, the public values of the form, the reported errors and the pixels are
 * compared with what is expected. Most of the solving tests go through solve(), and values() turns
 * the state of the form into one string, so that a single comparison covers it. The search and the
 * direct route are run on the same problems by changing the static pass limit of the form, which
 * SearchPassLimit puts back. The remaining tests cover layout, fonts, drawing and the keyboard.
 */
#include "Form1.h"
#include "FormProbe.h"
#include "VariantText.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace {

// The three pair sums count each boy twice, so 11, 12 and 13 give 36 / 2 = 18.
const QString matchLine18 = QStringLiteral("У мальчиков всего 18 орехов");
const QString noMatchLine = QStringLiteral("У мальчиков всего 0 орехов");
const QString noSolution = QStringLiteral("Задача не имеет решения!");
// A total of 0 prints both lines, in this order.
const QStringList noMatch{noMatchLine, noSolution};

// A value as a test can compare it: its kind and its number.
QString countersOf(const nuts::Form1& form)
{
    return Described(form.boy1) + ", " + Described(form.boy2) + ", " + Described(form.boy3);
}

// Every form-level value, in the declared order.
QString values(const nuts::Form1& form)
{
    // The total has to stay last: bothRoutesAgree() recognises a solve without a match by the
    // ending "; 0".
    return QStringList{Described(form.pair1), Described(form.pair2), Described(form.pair3), countersOf(form),
                       Described(form.pairSum), QString::number(form.total)}
        .join("; ");
}

// Can be called again on the same form: the tests rely on typeInto replacing the text of a box,
// not adding to it.
void solve(nuts::Form1& form, const QString& first, const QString& second, const QString& third)
{
    FormProbe::typeInto(form, "Text1", first);
    FormProbe::typeInto(form, "Text2", second);
    FormProbe::typeInto(form, "Text3", third);
    FormProbe::click(form, "Command2");
}

// Sets how many passes the full search may make, for as long as it lives.
class SearchPassLimit {
public:
    // The limit is a static member shared by every form, so the old value is kept here and put
    // back by the destructor, even when a failed check leaves the test early.
    explicit SearchPassLimit(double limit) : previous_(nuts::Form1::searchPassLimit)
    {
        nuts::Form1::searchPassLimit = limit;
    }
    ~SearchPassLimit() { nuts::Form1::searchPassLimit = previous_; }
    // A copy would put the old limit back a second time, perhaps while another limit is meant to
    // hold.
    SearchPassLimit(const SearchPassLimit&) = delete;
    SearchPassLimit& operator=(const SearchPassLimit&) = delete;

private:
    double previous_;
};

// No number of passes is greater than infinity, so the comparison in Command2_Click() picks the
// loops whatever is typed.
constexpr double fullSearchAlways = std::numeric_limits<double>::infinity();
constexpr double directRouteAlways = -1;  // below even the 0 passes of a negative pair sum

// What one solve leaves behind that anyone could see or check.
struct Outcome {
    // The lines of both solves, the earlier one included; the values are those after the second.
    QStringList lines;
    QString values;
    QStringList errors;
};

// A solve of 3, 4, 5 first, so that the counters hold something a later solve
// may or may not replace, then the solve under test.
Outcome solveAfterAnother(double passLimit, const QString& first, const QString& second, const QString& third)
{
    // Declared before the form and alive until the return, so both solves run under this limit.
    const SearchPassLimit limit(passLimit);
    FormProbe::ErrorRecorder recorder;
    nuts::Form1 form;
    // The marker alone would make both routes look equal; the empty values then fail the check of
    // the counters in bothRoutesAgree().
    if (!FormProbe::showAndActivate(form))
        return Outcome{{"(not shown)"}, {}, {}};
    // Prints one line with a total of 6 and leaves each counter at 13, one past the pair sum of
    // 12.
    solve(form, "3", "4", "5");
    solve(form, first, second, third);
    Outcome outcome{form.printedLines(), values(form), {}};
    for (const FormProbe::ReportedError& error : recorder.errors())
        outcome.errors.push_back(error.title + ": " + error.message);
    return outcome;
}

QImage picture()
{
    // The same pixel format for the picture as a whole lets its pixels be compared with those of
    // the window by value.
    return QImage(":/nuts/nuts.bmp").convertToFormat(QImage::Format_RGB32);
}

int lineHeight(const Form& form)
{
    // The height by which one printed line moves the text position down.
    return QFontMetrics(form.font()).height();
}

}  // namespace

// Each test builds its own window, so none depends on what another typed or drew. A slot ending in
// _data fills the table of rows for the slot of the same name, which runs once for each row.
class NutsTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyWithFocusOnClear();
    void solvesTypedProblems_data();
    void solvesTypedProblems();
    void solveReadsAndCountsIntoTheFormValues();
    void secondSolveGoesBelowTheFirst_data();
    void secondSolveGoesBelowTheFirst();
    void clearOnAFreshWindow();
    void clearEmptiesTheBoxesInOrder();
    void clearKeepsTheAnswersAndResetsTotal();
    void totalBeyondIntegerRangeFailsAndDrawsNothing();
    void bothRoutesAgree_data();
    void bothRoutesAgree();
    void largeInputsEndWithinASecond_data();
    void largeInputsEndWithinASecond();
    void controlsLieWhereTheirTwipsSay_data();
    void controlsLieWhereTheirTwipsSay();
    void windowAndCaptions();
    void fonts_data();
    void fonts();
    void labelCaptionsFit_data();
    void labelCaptionsFit();
    void pictureLiesUnderEverythingAndFillsTheWindow();
    void answersAreDrawnInTheForeColour();
    void exposeRemovesTheAnswerAndTheNextGoesBelow();
    void tabRound();
    void enterAndEscapePressNoButton();
};

// Before the first solve the Variants are Empty, not 0; only total starts as a number. Command1
// has the focus because its tab index is 0.
void NutsTest::startsEmptyWithFocusOnClear()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    for (const char* box : {"Text1", "Text2", "Text3"})
        QCOMPARE(FormProbe::textOf(form, box), QString());
    QCOMPARE(form.printedLines(), QStringList());
    QCOMPARE(values(form), QStringLiteral("Empty; Empty; Empty; Empty, Empty, Empty; Empty; 0"));
    QCOMPARE(form.focusWidget(), form.control("Command1").widget);
}

// The pair sums fix the counts. For 11, 12, 13 the first boy has (11 + 12 - 13) / 2 = 5, the
// second 6 and the third 7. These sums are small enough for the loops: 36 means 37 cubed, or 50653
// passes.
void NutsTest::solvesTypedProblems_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("total");
    QTest::newRow("the statement's problem") << "11" << "12" << "13" << QStringList{matchLine18} << 18;
    QTest::newRow("equal pairs") << "10" << "10" << "10" << QStringList{"У мальчиков всего 15 орехов"} << 15;
    QTest::newRow("two counts of 0") << "5" << "5" << "0" << QStringList{"У мальчиков всего 5 орехов"} << 5;
    // The sum of 37 is odd, so the total would have to be 18.5.
    QTest::newRow("odd pair sum") << "11" << "12" << "14" << noMatch << 0;
    QTest::newRow("fractional box") << "11.5" << "12" << "13" << noMatch << 0;
    // The first count would be (1 + 1 - 10) / 2 = -4, which the loops do not try.
    QTest::newRow("would need a negative count") << "1" << "1" << "10" << noMatch << 0;
    QTest::newRow("empty boxes") << "" << "" << "" << noMatch << 0;
    // The combination 0, 0, 0 does match, but its total of 0 cannot be told from no match, so the
    // second line is printed too.
    QTest::newRow("all 0") << "0" << "0" << "0" << noMatch << 0;
    // The pair sum of -3 lies below the start of the loops, so no pass is made.
    QTest::newRow("negative pair sum") << "-1" << "-1" << "-1" << noMatch << 0;
    // Reading stops at the comma and gives 11, unlike the point in the row "fractional box".
    QTest::newRow("comma ends the number") << "11,5" << "12" << "13" << QStringList{matchLine18} << 18;
    // A blank inside the number is skipped as well, so "1 2" is read as 12.
    QTest::newRow("blanks and signs") << " +11 " << "1 2" << "13" << QStringList{matchLine18} << 18;
}

void NutsTest::solvesTypedProblems()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, third);
    QFETCH(QStringList, lines);
    QFETCH(int, total);
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    solve(form, first, second, third);
    QCOMPARE(form.printedLines(), lines);
    QCOMPARE(int(form.total), total);
    // The text position starts at 0 and moves down one line height for each printed line, so two
    // lines leave it at twice the height.
    QCOMPARE(form.textPositionY(), int(lines.size()) * lineHeight(form));
    // Solve leaves the boxes as typed.
    QCOMPARE(FormProbe::textOf(form, "Text1"), first);
}

void NutsTest::solveReadsAndCountsIntoTheFormValues()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    solve(form, "11", "12", "13");
    // Every counter ends one past the bound, the whole part of 36.
    QCOMPARE(values(form),
             QStringLiteral("Double 11; Double 12; Double 13; Integer 37, Integer 37, Integer 37; Double 36; 18"));
    // The empty box counts as 0 and the pair sum is 1.5. The loops try 0 and 1 and stop at 2,
    // which replaces the 37 left by the solve before.
    solve(form, "", "2.5", "-1");
    QCOMPARE(values(form),
             QStringLiteral("Double 0; Double 2.5; Double -1; Integer 2, Integer 2, Integer 2; Double 1.5; 0"));
}

// The third box alone differs between the two solves, so the second row also shows that an
// unchanged problem is solved and printed again.
void NutsTest::secondSolveGoesBelowTheFirst_data()
{
    QTest::addColumn<QString>("third");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("match, then an odd sum") << "14" << QStringList{matchLine18, noMatchLine, noSolution};
    QTest::newRow("the same twice") << "13" << QStringList{matchLine18, matchLine18};
}

void NutsTest::secondSolveGoesBelowTheFirst()
{
    QFETCH(QString, third);
    QFETCH(QStringList, lines);
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    solve(form, "11", "12", "13");
    solve(form, "11", "12", third);
    QCOMPARE(form.printedLines(), lines);
    QCOMPARE(form.textPositionY(), int(lines.size()) * lineHeight(form));
    // Each solve sets total to 0 before it reads the boxes, so the 18 of the first does not
    // outlive a second one without a match.
    QCOMPARE(int(form.total), lines.last() == matchLine18 ? 18 : 0);
}

// Clear assigns only the boxes and total, so the Variants stay Empty and the window looks the same
// as before the click.
void NutsTest::clearOnAFreshWindow()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const QImage before = FormProbe::shown(form);
    FormProbe::click(form, "Command1");
    for (const char* box : {"Text1", "Text2", "Text3"})
        QCOMPARE(FormProbe::textOf(form, box), QString());
    QCOMPARE(values(form), QStringLiteral("Empty; Empty; Empty; Empty, Empty, Empty; Empty; 0"));
    QCOMPARE(form.printedLines(), QStringList());
    QVERIFY(!FormProbe::differ(before, FormProbe::shown(form), form.rect()));
}

void NutsTest::clearEmptiesTheBoxesInOrder()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    FormProbe::typeInto(form, "Text1", "11");
    FormProbe::typeInto(form, "Text2", "12");
    FormProbe::typeInto(form, "Text3", "13");
    QStringList emptied;
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        auto* box = qobject_cast<QLineEdit*>(form.control(name).widget);
        // The signal comes only when a text really changes, so the boxes are filled first.
        // Connecting after the typing keeps the typed texts out of the list.
        connect(box, &QLineEdit::textChanged, this, [&emptied, name](const QString& text) {
            emptied.push_back(QString::fromUtf8(name) + "=" + text);
        });
    }
    FormProbe::click(form, "Command1");
    QCOMPARE(emptied, (QStringList{"Text1=", "Text2=", "Text3="}));

    // Solving the emptied boxes gives a pair sum of 0: one pass at 0, 0, 0, after which each
    // counter stands at 1.
    FormProbe::click(form, "Command2");
    QCOMPARE(form.printedLines(), noMatch);
    QCOMPARE(values(form),
             QStringLiteral("Double 0; Double 0; Double 0; Integer 1, Integer 1, Integer 1; Double 0; 0"));
}

// Follows the picture through solve, clear and solve: the first answer stays on the window, and
// the next is drawn one line lower.
void NutsTest::clearKeepsTheAnswersAndResetsTotal()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const QImage blank = FormProbe::shown(form);
    // Printing starts at the top of the window, so the first answer falls in this strip and the
    // second in the one below.
    const QRect firstLine(0, 0, form.width(), lineHeight(form));
    const QRect secondLine = firstLine.translated(0, lineHeight(form));
    solve(form, "11", "12", "13");
    const QImage answered = FormProbe::shown(form);
    QVERIFY(FormProbe::differ(blank, answered, firstLine));

    FormProbe::click(form, "Command1");
    QCOMPARE(form.total, Integer(0));
    // Only total goes back; what solve read and counted stays.
    QCOMPARE(values(form),
             QStringLiteral("Double 11; Double 12; Double 13; Integer 37, Integer 37, Integer 37; Double 36; 0"));
    QCOMPARE(form.printedLines(), QStringList{matchLine18});
    const QImage cleared = FormProbe::shown(form);
    QVERIFY(!FormProbe::differ(answered, cleared, firstLine));

    // The text position was not reset by clear either, so the strip of the first answer must not
    // change here.
    solve(form, "10", "10", "10");
    QCOMPARE(form.printedLines(), (QStringList{matchLine18, "У мальчиков всего 15 орехов"}));
    const QImage again = FormProbe::shown(form);
    QVERIFY(!FormProbe::differ(cleared, again, firstLine));
    QVERIFY(FormProbe::differ(cleared, again, secondLine));
}

// The only match is 0, 0, 32768. Its total is one more than an Integer holds, so narrowing it
// fails and the solve ends before PrintLine. The solve before it leaves a line and a total of 18,
// which shows what the failed one replaces.
void NutsTest::totalBeyondIntegerRangeFailsAndDrawsNothing()
{
    FormProbe::ErrorRecorder recorder;
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    solve(form, "11", "12", "13");
    FormProbe::typeInto(form, "Text1", "0");
    FormProbe::typeInto(form, "Text2", "32768");
    FormProbe::typeInto(form, "Text3", "32768");
    // Taken after the typing, so that only the click on solve can make a difference.
    const QImage before = FormProbe::shown(form);
    FormProbe::click(form, "Command2");

    QCOMPARE(recorder.errors().size(), std::size_t(1));
    QCOMPARE(recorder.errors().front().title, QStringLiteral("Form1"));
    QCOMPARE(recorder.errors().front().message, QStringLiteral("Переполнение"));
    QCOMPARE(form.printedLines(), QStringList{matchLine18});
    // Above the boxes, where the answer would have gone, nothing has changed.
    QVERIFY(!FormProbe::differ(before, FormProbe::shown(form), QRect(0, 0, form.width(), 208)));
    // The solve ended at the match.
    QCOMPARE(values(form),
             QStringLiteral("Double 0; Double 32768; Double 32768; Integer 0, Integer 0, Double 32768; Double 65536; 0"));
    QVERIFY(form.isVisible());

    // The error ends that one solve, not the window: the next problem is answered on the second
    // line, and no further error is recorded.
    solve(form, "11", "12", "13");
    QCOMPARE(form.printedLines(), (QStringList{matchLine18, matchLine18}));
    QCOMPARE(form.total, Integer(18));
    QCOMPARE(recorder.errors().size(), std::size_t(1));
}

// The counters column gives what both routes must leave after the second solve. Without an error
// that is one past the whole part of the pair sum; with one, it is the match itself.
void NutsTest::bothRoutesAgree_data()
{
    // The solve before each of these, 3, 4, 5, leaves every counter at 13.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("counters");
    QTest::addColumn<bool>("fails");
    QTest::newRow("whole match") << "11" << "12" << "13" << "Integer 37, Integer 37, Integer 37" << false;
    QTest::newRow("two counts of 0") << "5" << "5" << "0" << "Integer 11, Integer 11, Integer 11" << false;
    QTest::newRow("match at 0") << "0" << "0" << "0" << "Integer 1, Integer 1, Integer 1" << false;
    QTest::newRow("all empty") << "" << "" << "" << "Integer 1, Integer 1, Integer 1" << false;
    QTest::newRow("odd sum") << "11" << "12" << "14" << "Integer 38, Integer 38, Integer 38" << false;
    QTest::newRow("fraction") << "11.5" << "12" << "13" << "Integer 37, Integer 37, Integer 37" << false;
    // The pair sum is a whole 7, yet the first count would be (1.5 + 2.5 - 3) / 2 = 0.5. So the
    // direct route has to check each count, not only the sum.
    QTest::newRow("fractions with whole sums") << "1.5" << "2.5" << "3" << "Integer 8, Integer 8, Integer 8"
                                               << false;
    // The whole part of 0.75 is 0, so one pass is made and the counters end at 1.
    QTest::newRow("sum below 1") << "0.25" << "0.25" << "0.25" << "Integer 1, Integer 1, Integer 1" << false;
    QTest::newRow("half counts") << "1" << "2" << "2" << "Integer 6, Integer 6, Integer 6" << false;
    QTest::newRow("negative count") << "1" << "1" << "10" << "Integer 13, Integer 13, Integer 13" << false;
    // A negative box alone does not stop the search: the sum is 8, so the loops run, but the
    // second count would be (4 - 6 - 2) / 2 = -2.
    QTest::newRow("negative box") << "4" << "6" << "-2" << "Integer 9, Integer 9, Integer 9" << false;
    // The outer loop sets its counter to 0 and then runs no pass, so the two inner counters keep
    // the 13 of the solve before.
    QTest::newRow("negative pair sum") << "-1" << "-1" << "-1" << "Integer 0, Integer 13, Integer 13" << false;
    QTest::newRow("pair sum just below 0") << "0" << "0" << "-0.5" << "Integer 0, Integer 13, Integer 13"
                                           << false;
    QTest::newRow("total beyond 32767") << "0" << "32768" << "32768" << "Integer 0, Integer 0, Double 32768"
                                        << true;
    // The match is 0, 1, 32768, so the search runs the inner loop once in full before it: 65539 +
    // 32769 passes. A late match among sums this large would keep the unlimited search busy far
    // too long for a test.
    QTest::newRow("total beyond 32767, later") << "1" << "32768" << "32769" << "Integer 0, Integer 1, Double 32768"
                                               << true;
}

void NutsTest::bothRoutesAgree()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, third);
    QFETCH(QString, counters);
    QFETCH(bool, fails);
    // The same problem goes once through the loops and once through the direct route, each time in
    // a new window with the same solve before it.
    const Outcome searched = solveAfterAnother(fullSearchAlways, first, second, third);
    const Outcome direct = solveAfterAnother(directRouteAlways, first, second, third);
    QCOMPARE(direct.lines, searched.lines);
    QCOMPARE(direct.values, searched.values);
    QCOMPARE(direct.errors, searched.errors);

    // Two routes that agree could still both be wrong, so the counters are also compared with
    // fixed values.
    QVERIFY2(searched.values.contains(counters), qPrintable(searched.values));
    QCOMPARE(searched.errors, fails ? QStringList{"Form1: Переполнение"} : QStringList());
    // The first solve printed one line. A failed solve adds none, one without a match adds two and
    // one with a match adds one.
    QCOMPARE(searched.lines.size(), fails ? 1 : searched.values.endsWith("; 0") ? 3 : 2);
}

// A single number goes into all three boxes. Each row that reaches the choice of route with a sum
// of 0 or more exceeds the pass limit: even 1000 each means 3001 cubed, about 27 thousand million
// passes.
void NutsTest::largeInputsEndWithinASecond_data()
{
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("counters");
    QTest::addColumn<bool>("fails");
    QTest::newRow("1000 each") << "1000" << QStringList{"У мальчиков всего 1500 орехов"}
                               << "Integer 3001, Integer 3001, Integer 3001" << false;
    // The sum is 32767, so the counters stop one beyond it, at 32768, which no longer fits an
    // Integer and is a Double.
    QTest::newRow("counters stop at 32767") << "16383 16383 1" << noMatch
                                            << "Double 32768, Double 32768, Double 32768" << false;
    QTest::newRow("counters just below 32767") << "16383 16383 0" << QStringList{"У мальчиков всего 16383 орехов"}
                                               << "Integer 32767, Integer 32767, Integer 32767" << false;
    // The counts are 10922, 10922 and 10923, together exactly the largest Integer. The counters
    // end at 65535, as Doubles.
    QTest::newRow("largest total") << "21844 21845 21845" << QStringList{"У мальчиков всего 32767 орехов"}
                                   << "Double 65535, Double 65535, Double 65535" << false;
    // The third count would be (0 + 0 - 40000) / 2 = -20000, so nothing matches.
    QTest::newRow("no match, big") << "40000 0 0" << noMatch << "Double 40001, Double 40001, Double 40001"
                                   << false;
    // This window has had no solve before, so the counters of the inner loops stay Empty, not 13
    // as in bothRoutesAgree().
    QTest::newRow("big negative") << "-40000" << noMatch << "Integer 0, Empty, Empty" << false;
    // Each count is 5e14 and their total does not fit an Integer. The counters are left at the
    // match because the error comes before they are moved past the end.
    QTest::newRow("1e15 each") << "1e15" << QStringList() << "Double 500000000000000, Double 500000000000000, "
                                                             "Double 500000000000000"
                               << true;
    // The counts of the match carry the rounding of doubles this large.
    QTest::newRow("1e300 each") << "1e300" << QStringList() << QString() << true;
    // Adding the first two boxes already exceeds the Double range, so the solve fails before it
    // sets a counter.
    QTest::newRow("pair sum beyond Double") << "1e308" << QStringList() << "Empty, Empty, Empty" << true;
}

void NutsTest::largeInputsEndWithinASecond()
{
    QFETCH(QString, pairs);
    QFETCH(QStringList, lines);
    QFETCH(QString, counters);
    QFETCH(bool, fails);
    QStringList boxes = pairs.split(' ');
    while (boxes.size() < 3)
        boxes.push_back(boxes.front());
    FormProbe::ErrorRecorder recorder;
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    for (int i = 0; i < 3; ++i)
        FormProbe::typeInto(form, QStringLiteral("Text%1").arg(i + 1).toUtf8().constData(), boxes[i]);
    // Started after the typing, so only the solve is measured.
    QElapsedTimer timer;
    timer.start();
    FormProbe::click(form, "Command2");
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(form.printedLines(), lines);
    // An empty column means that the counters are not checked.
    if (!counters.isEmpty())
        QCOMPARE(countersOf(form), counters);
    QCOMPARE(recorder.errors().size(), std::size_t(fails ? 1 : 0));
    // The solve sets total to 0 first and fails before it can store another value.
    if (fails)
        QCOMPARE(form.total, Integer(0));
}

// The expected pixels are the twips of the description divided by 15. For Command1, 4440 / 15 =
// 296 is the top and 3255 / 15 = 217 the width.
void NutsTest::controlsLieWhereTheirTwipsSay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Text3") << "Text3" << QRect(400, 208, 145, 41);
    QTest::newRow("Text2") << "Text2" << QRect(192, 208, 145, 41);
    QTest::newRow("Text1") << "Text1" << QRect(0, 208, 145, 41);
    QTest::newRow("Command2") << "Command2" << QRect(592, 304, 209, 57);
    QTest::newRow("Command1") << "Command1" << QRect(0, 296, 217, 65);
    QTest::newRow("Label4") << "Label4" << QRect(0, 64, 625, 65);
    QTest::newRow("Label3") << "Label3" << QRect(400, 152, 145, 33);
    QTest::newRow("Label2") << "Label2" << QRect(192, 152, 145, 33);
    QTest::newRow("Label1") << "Label1" << QRect(0, 152, 145, 33);
    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 1152, 864);
}

void NutsTest::controlsLieWhereTheirTwipsSay()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    QCOMPARE(form.size(), QSize(834, 668));
    const Form::Control& control = form.control(name.toUtf8().constData());
    QCOMPARE(control.geometry, pixels);
    // A control without a widget has only its recorded geometry to compare.
    if (control.widget) {
        QCOMPARE(control.widget->geometry(), pixels);
        QVERIFY(control.widget->isVisible());
    }
}

void NutsTest::windowAndCaptions()
{
    nuts::Form1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QVERIFY(!form.drawingKept());
    QStringList order;
    // The controls keep the order of the table in the description, which is not the tab order.
    for (const Form::Control& control : form.controls())
        order.push_back(control.name);
    QCOMPARE(order, (QStringList{"Text3", "Text2", "Text1", "Command2", "Command1", "Label4", "Label3", "Label2",
                                 "Label1", "Image1"}));
    QCOMPARE(qobject_cast<QPushButton*>(form.control("Command1").widget)->text(), QStringLiteral("Очистить"));
    QCOMPARE(qobject_cast<QPushButton*>(form.control("Command2").widget)->text(), QStringLiteral("Решить задачу"));
    QCOMPARE(form.control("Label1").caption, QStringLiteral("Сколько орехов у Андрея и Бори?"));
    QCOMPARE(form.control("Label2").caption, QStringLiteral("Сколько орехов у Андрея и Вовы?"));
    QCOMPARE(form.control("Label3").caption, QStringLiteral("Сколько орехов у Вовы и Бори?"));
    QCOMPARE(form.control("Label4").caption,
             QStringLiteral("У Андрея и Бори 11 орехов. У Андрея и Вовы - 12 орехов. У Вовы и Бори - 13 орехов. "
                            "Сколько всего было орехов у мальчиков?"));
    QCOMPARE(form.control("Image1").caption, QString());
    QVERIFY(!form.control("Image1").tabIndex);
    QCOMPARE(form.control("Image1").picture.size(), QSize(1152, 864));
}

// The sizes are the points of the description at 96 dots an inch: 18 points make 18 * 96 / 72 = 24
// pixels, 8.25 make 11 and 13.5 make 18. The empty name stands for the window itself.
void NutsTest::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("window") << "" << 24;
    for (const char* name : {"Text1", "Text2", "Text3", "Command1", "Command2", "Label1", "Label2", "Label3"})
        QTest::newRow(name) << name << 11;
    QTest::newRow("Label4") << "Label4" << 18;
}

void NutsTest::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    nuts::Form1 form;
    const QFont font = name.isEmpty() ? form.font() : form.control(name.toUtf8().constData()).font;
    // Qt gives -1 here for a font set in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    if (const QWidget* widget = name.isEmpty() ? nullptr : form.control(name.toUtf8().constData()).widget)
        QCOMPARE(widget->font().pixelSize(), pixelSize);
}

void NutsTest::labelCaptionsFit_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
        QTest::newRow(name) << name;
}

void NutsTest::labelCaptionsFit()
{
    QFETCH(QString, name);
    nuts::Form1 form;
    QVERIFY(FormProbe::captionFits(form.control(name.toUtf8().constData())));
}

void NutsTest::pictureLiesUnderEverythingAndFillsTheWindow()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const QImage shown = FormProbe::shown(form);
    const QImage nuts = picture();
    QCOMPARE(nuts.size(), QSize(1152, 864));
    QCOMPARE(shown.size(), QSize(834, 668));

    // Everything except the picture. Outside this region each pixel of the window must be that of
    // the picture at the same place, unscaled; the picture is larger than the window and is cut
    // off at its edges.
    QRegion covered;
    for (const Form::Control& control : form.controls()) {
        if (control.kind != ControlKind::Image)
            covered += control.geometry;
    }
    // Counted over the whole window and checked once, so that a failure tells how many pixels are
    // wrong.
    int mismatches = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!covered.contains(QPoint(x, y)) && shown.pixel(x, y) != nuts.pixel(x, y))
                ++mismatches;
        }
    }
    QCOMPARE(mismatches, 0);
    // The labels' captions are drawn over the picture.
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
        QVERIFY2(FormProbe::differ(shown, nuts, form.control(label).geometry), label);
}

void NutsTest::answersAreDrawnInTheForeColour()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const QColor fore = form.palette().color(QPalette::HighlightedText);
    QCOMPARE(form.foreColour(), fore);
    const QRect answer(0, 0, QFontMetrics(form.font()).horizontalAdvance(matchLine18), lineHeight(form));
    // The picture may hold pixels of this colour already, so the count before the solve is the
    // base and the answer has to add more than 100.
    const int before = FormProbe::pixelsOf(FormProbe::shown(form), answer, fore.rgb());
    solve(form, "11", "12", "13");
    const int after = FormProbe::pixelsOf(FormProbe::shown(form), answer, fore.rgb());
    QVERIFY2(after > before + 100, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

void NutsTest::exposeRemovesTheAnswerAndTheNextGoesBelow()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const QImage blank = FormProbe::shown(form);
    const QRect firstLine(0, 0, form.width(), lineHeight(form));
    const QRect secondLine = firstLine.translated(0, lineHeight(form));
    solve(form, "11", "12", "13");
    QVERIFY(FormProbe::differ(blank, FormProbe::shown(form), firstLine));

    // The window does not keep its drawing, so showing the strip again brings back the picture
    // without the answer.
    FormProbe::expose(form, firstLine);
    QVERIFY(!FormProbe::differ(blank, FormProbe::shown(form), firstLine));
    // Only the pixels are lost: the text position stays below the first line, so the next answer
    // leaves an empty strip above it.
    QCOMPARE(form.textPositionY(), lineHeight(form));

    solve(form, "10", "10", "10");
    const QImage next = FormProbe::shown(form);
    QVERIFY(!FormProbe::differ(blank, next, firstLine));
    QVERIFY(FormProbe::differ(blank, next, secondLine));
}

void NutsTest::tabRound()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    // The order follows the tab indexes 0 to 4; the table of controls lists the same five the
    // other way round.
    QCOMPARE(FormProbe::tabRound(form), (QStringList{"Command1", "Command2", "Text1", "Text2", "Text3"}));
}

void NutsTest::enterAndEscapePressNoButton()
{
    nuts::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    FormProbe::typeInto(form, "Text1", "11");
    // The keys are sent both to a box and to a button that has the focus, since a dialog's default
    // button could react in either case.
    for (const char* name : {"Text1", "Command1"}) {
        QWidget* widget = form.control(name).widget;
        widget->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(widget, key);
    }
    // No printed line means that solve was not pressed, and the text still in its box means that
    // clear was not.
    QCOMPARE(form.printedLines(), QStringList());
    QCOMPARE(FormProbe::textOf(form, "Text1"), QStringLiteral("11"));
}

QTEST_MAIN(NutsTest)
#include "tst_nuts.moc"

/*
 * Drives the ticket window as a user would, typing into its boxes and clicking its buttons, then
 * checks the printed lines, the public fields and the pixels on screen. Each test builds its own
 * `Form1`, so no state passes from one to the next. The first group covers the arithmetic of
 * solving and clearing, with a data table for ordinary and odd input; the second covers layout,
 * focus order and what lies in front of what. Pixel tests compare a picture taken before an action
 * with one taken after it, so the order of typing, grabbing and clicking matters.
 */
#include "Form1.h"
#include "FormProbe.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The fields are texts, not numbers, so a problem can also hold an empty box, letters or a form
// such as 1e9.
struct Problem {
    QString pupils;
    QString money;
    QString cheapPrice;
    QString dearPrice;
};

// With c cheap tickets the sum is 30c + 40(100 - c) = 4000 - 10c, which reaches 3400 at c = 60.
const Problem statement{"100", "3400", "30", "40"};

// Fills the boxes without solving, for tests that need a picture or a timer started between typing
// and the click.
void typeProblem(tickets::Form1& form, const Problem& problem)
{
    FormProbe::typeInto(form, "Text1", problem.pupils);
    FormProbe::typeInto(form, "Text2", problem.money);
    FormProbe::typeInto(form, "Text3", problem.cheapPrice);
    FormProbe::typeInto(form, "Text4", problem.dearPrice);
}

void solve(tickets::Form1& form, const Problem& problem)
{
    typeProblem(form, problem);
    FormProbe::click(form, "Command1");
}

// What a box's text reads as, worked out without the runtime's reader; the
// texts of these tests are plain numbers or hold no number at all.
double numberIn(const QString& text)
{
    return text.toDouble();
}

// A failed comparison returns from this helper only, so the calling test runs on to its next line,
// though it is still marked as failed.
void verifyDouble(const VARIANT& value, double expected)
{
    // The type is checked apart from the value, so a zero held as some other type doesn't pass.
    QCOMPARE(value.type(), VARIANT::Type::Double);
    QCOMPARE(value.toDouble(), expected);
}

// 60 tickets at 30 and 40 at 40 make 1800 + 1600 = 3400. A number that isn't negative prints with
// a blank where its minus sign would be.
QStringList statementAnswer()
{
    return {"Билетов по 30 руб. - 60 штук", "Билетов по 40 руб. - 40 штук"};
}

// With all four values zero, count 0 fits at once and both answer lines read the same, so tests
// expect this line twice.
const QString zeroLine = QStringLiteral("Билетов по 0 руб. - 0 штук");

}  // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in `_data` isn't a
// test itself: it fills the table for the slot of the same name, which then runs once per row.
class TicketsTest : public QObject {
    Q_OBJECT
private slots:
    void solveDrawsTheAnswer_data();
    void solveDrawsTheAnswer();
    void twoSolvesDrawTheSameLinesBelowEachOther();
    void eachSolveStartsAfresh();
    void clearOnAFreshWindowChangesNothing();
    void clearAfterTheStatementProblem();
    void countPastTheIntegerRangeIsAnOverflow_data();
    void countPastTheIntegerRangeIsAnOverflow();

    void windowAtStart();
    void controlsAsDescribed_data();
    void controlsAsDescribed();
    void controlsInDescriptionOrder();
    void imageShowsThePictureUnderText1();
    void labelsWrapTheirCaptionsInsideTheirBoxes();
    void tabGoesRoundTheBoxesAndButtons();
    void answersOverThePictureVanishWhenExposed();
    void boxesAndButtonsStayInFrontOfDrawnText();
};

// The last column is the count the search stops at. On a match it is the answer; with no match it
// is the first whole number above the pupils.
void TicketsTest::solveDrawsTheAnswer_data()
{
    QTest::addColumn<QString>("pupils");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("cheapPrice");
    QTest::addColumn<QString>("dearPrice");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("cheapCount");

    const QStringList none{"Решений нет!"};
    QTest::newRow("the statement's problem") << "100" << "3400" << "30" << "40" << statementAnswer() << 60;
    // Empty boxes read as 0, so the test 0 = 0 holds at count 0 and an answer is printed, not a
    // refusal.
    QTest::newRow("empty boxes") << "" << "" << "" << "" << QStringList{zeroLine, zeroLine} << 0;
    QTest::newRow("boxes holding no number") << "abc" << "-" << "." << " " << QStringList{zeroLine, zeroLine}
                                             << 0;
    // 4000 - 10c = 3405 needs c = 59.5, so the search passes 100 and stops at 101.
    QTest::newRow("no whole count fits") << "100" << "3405" << "30" << "40" << none << 101;
    // 400 - 10c = 200 needs c = 20, but the search gives up at 11, the first count above 10
    // pupils.
    QTest::newRow("the match lies beyond the pupils") << "10" << "200" << "30" << "40" << none << 11;
    // 4000 - 10c = 3000 gives c = 100, the last count that may still match.
    QTest::newRow("count equal to the pupils")
        << "100" << "3000" << "30" << "40"
        << QStringList{"Билетов по 30 руб. - 100 штук", "Билетов по 40 руб. - 0 штук"} << 100;
    // Here the sum grows with the count: 3000 + 10c = 3400 gives c = 40.
    QTest::newRow("cheap price above the dear one")
        << "100" << "3400" << "40" << "30"
        << QStringList{"Билетов по 40 руб. - 40 штук", "Билетов по 30 руб. - 60 штук"} << 40;
    // Every count fits, since the sum is 3000 whatever the split, so the lowest one, 0, is the
    // answer.
    QTest::newRow("equal prices")
        << "100" << "3000" << "30" << "30"
        << QStringList{"Билетов по 30 руб. - 0 штук", "Билетов по 30 руб. - 100 штук"} << 0;
    QTest::newRow("equal prices, other money") << "100" << "3100" << "30" << "30" << none << 101;
    // 0.1 + 0.2 is not 0.3 as a Double, and the test has no tolerance.
    QTest::newRow("tenths that miss") << "2" << "0.3" << "0.1" << "0.2" << none << 3;
    // Only the cheap count is whole: 5 - c = 4 gives c = 1, and the remaining 1.5 is printed as it
    // is.
    QTest::newRow("fractional pupils")
        << "2.5" << "4" << "1" << "2"
        << QStringList{"Билетов по 1 руб. - 1 штук", "Билетов по 2 руб. - 1.5 штук"} << 1;
    // 5 - c = 10 has no solution from 0 up; counts 0, 1 and 2 fail, and 3 is the first above 2.5.
    QTest::newRow("fractional pupils, no match") << "2.5" << "10" << "1" << "2" << none << 3;
    // Count 0 is tried before it is compared with the pupils, so 40 * -5 = -200 matches. The minus
    // of -5 directly follows the dash in the text, hence the double dash.
    QTest::newRow("negative pupils")
        << "-5" << "-200" << "30" << "40"
        << QStringList{"Билетов по 30 руб. - 0 штук", "Билетов по 40 руб. --5 штук"} << 0;
    // Count 0 misses, and the next count, 1, is already above -5, so the search ends after one
    // step.
    QTest::newRow("negative pupils, no match") << "-5" << "100" << "30" << "40" << none << 1;
    // 80000 - c = 79900 gives c = 100, long before the count could reach its limit of 32767.
    QTest::newRow("pupils beyond the Integer range, early match")
        << "40000" << "79900" << "1" << "2"
        << QStringList{"Билетов по 1 руб. - 100 штук", "Билетов по 2 руб. - 39900 штук"} << 100;
}

void TicketsTest::solveDrawsTheAnswer()
{
    QFETCH(QString, pupils);
    QFETCH(QString, money);
    QFETCH(QString, cheapPrice);
    QFETCH(QString, dearPrice);
    QFETCH(QStringList, lines);
    QFETCH(int, cheapCount);

    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    solve(form, {pupils, money, cheapPrice, dearPrice});

    QCOMPARE(form.printedLines(), lines);
    QCOMPARE(form.cheapCount, Integer(cheapCount));
    // The fields hold Double values even where a box was empty or had no number in it; those read
    // as 0.
    verifyDouble(form.pupils, numberIn(pupils));
    verifyDouble(form.money, numberIn(money));
    verifyDouble(form.cheapPrice, numberIn(cheapPrice));
    verifyDouble(form.dearPrice, numberIn(dearPrice));
    // Solve reads the boxes and leaves them as they were.
    QCOMPARE(FormProbe::textOf(form, "Text1"), pupils);
    QCOMPARE(FormProbe::textOf(form, "Text2"), money);
    QCOMPARE(FormProbe::textOf(form, "Text3"), cheapPrice);
    QCOMPARE(FormProbe::textOf(form, "Text4"), dearPrice);
    // Printing starts at the top of the window and moves down by one line height per line.
    QCOMPARE(form.textPositionY(), int(lines.size()) * QFontMetrics(form.font()).height());
}

void TicketsTest::twoSolvesDrawTheSameLinesBelowEachOther()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    solve(form, statement);
    const int afterFirst = form.textPositionY();
    // No retyping is needed, as solving leaves the boxes filled.
    FormProbe::click(form, "Command1");
    QCOMPARE(form.printedLines(), statementAnswer() + statementAnswer());
    // Nothing is wiped between solves, so the second answer takes up the same height again below
    // the first.
    QCOMPARE(form.textPositionY(), 2 * afterFirst);
    QCOMPARE(form.cheapCount, Integer(60));
}

void TicketsTest::eachSolveStartsAfresh()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    // Leaves the count at 101. Had the next solve gone on from there, it would have missed 60 and
    // refused a problem that has an answer.
    solve(form, {"100", "3405", "30", "40"});
    QCOMPARE(form.cheapCount, Integer(101));
    FormProbe::typeInto(form, "Text2", "3400");
    FormProbe::click(form, "Command1");
    QCOMPARE(form.printedLines(), QStringList{"Решений нет!"} + statementAnswer());
    QCOMPARE(form.cheapCount, Integer(60));
    verifyDouble(form.money, 3400);
}

void TicketsTest::clearOnAFreshWindowChangesNothing()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const QImage before = FormProbe::shown(form);
    FormProbe::click(form, "Command2");
    const QImage after = FormProbe::shown(form);

    for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(FormProbe::textOf(form, box), QString());
    QCOMPARE(form.cheapCount, Integer(0));
    // Clearing assigns only the boxes and the count, so the four values stay Empty until the first
    // solve.
    for (const VARIANT* value : {&form.pupils, &form.money, &form.cheapPrice, &form.dearPrice})
        QCOMPARE(value->type(), VARIANT::Type::Empty);
    QCOMPARE(form.printedLines(), QStringList());
    // The click moves the focus between the buttons; everything above them stays.
    QVERIFY(!FormProbe::differ(before, after, QRect(0, 0, 788, form.control("Command1").geometry.top())));
}

void TicketsTest::clearAfterTheStatementProblem()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    solve(form, statement);
    QCOMPARE(form.cheapCount, Integer(60));
    const int position = form.textPositionY();

    FormProbe::click(form, "Command2");
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(FormProbe::textOf(form, box), QString());
    QCOMPARE(form.cheapCount, Integer(0));
    // Clearing leaves the values of the last solve in place, along with the lines already printed.
    verifyDouble(form.pupils, 100);
    verifyDouble(form.money, 3400);
    verifyDouble(form.cheapPrice, 30);
    verifyDouble(form.dearPrice, 40);
    QCOMPARE(form.printedLines(), statementAnswer());
    QCOMPARE(form.textPositionY(), position);

    // Solving now reads four empty boxes, so this click, not the clearing, is what replaces the
    // old values with 0.
    FormProbe::click(form, "Command1");
    QCOMPARE(form.printedLines(), (statementAnswer() + QStringList{zeroLine, zeroLine}));
    QCOMPARE(form.textPositionY(), 2 * position);
    QCOMPARE(form.cheapCount, Integer(0));
    verifyDouble(form.pupils, 0);
}

// With prices 1 and 2 and money 1, 40000 pupils would need c = 80000 - 1 = 79999. Both rows leave
// the Integer range before the count can exceed the pupils.
void TicketsTest::countPastTheIntegerRangeIsAnOverflow_data()
{
    QTest::addColumn<QString>("pupils");
    QTest::newRow("40000 pupils") << "40000";
    QTest::newRow("1e9 pupils") << "1e9";
}

void TicketsTest::countPastTheIntegerRangeIsAnOverflow()
{
    QFETCH(QString, pupils);
    FormProbe::ErrorRecorder recorder;
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    // A good solve first, so the test can show that the failing one adds no line and doesn't move
    // the text position.
    solve(form, statement);
    const int position = form.textPositionY();

    // The money would need far more cheap tickets than an Integer can count.
    typeProblem(form, {pupils, "1", "1", "2"});
    QElapsedTimer timer;
    timer.start();
    FormProbe::click(form, "Command1");
    QVERIFY2(timer.elapsed() < 2000, "the search ends after 32768 counts");

    QCOMPARE(recorder.errors().size(), std::size_t(1));
    QCOMPARE(recorder.errors().front().title, QStringLiteral("Form1"));
    QCOMPARE(recorder.errors().front().message, QStringLiteral("Переполнение"));
    QCOMPARE(form.printedLines(), statementAnswer());
    QCOMPARE(form.textPositionY(), position);
    // The increment fails without changing the count, which keeps the last value it could hold.
    QCOMPARE(form.cheapCount, Integer(32767));
    // The boxes are read before the search starts, so the new pupils are stored although the solve
    // fails.
    verifyDouble(form.pupils, numberIn(pupils));
    QVERIFY(form.isVisible());

    // The error must not spoil the window: the same form solves again, and the recorder still
    // holds just the one error.
    solve(form, statement);
    QCOMPARE(recorder.errors().size(), std::size_t(1));
    QCOMPARE(form.printedLines(), statementAnswer() + statementAnswer());
    QCOMPARE(form.cheapCount, Integer(60));
}

void TicketsTest::windowAtStart()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    // The described 11820 by 8490 units, divided by 15.
    QCOMPARE(form.size(), QSize(788, 566));
    QCOMPARE(form.font().pixelSize(), 18);
    QVERIFY(!form.drawingKept());
    // Focus starts on the control with tab index 0.
    QCOMPARE(form.focusWidget(), form.control("Command1").widget);

    for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
        QCOMPARE(FormProbe::textOf(form, box), QString());
    for (const VARIANT* value : {&form.pupils, &form.money, &form.cheapPrice, &form.dearPrice})
        QCOMPARE(value->type(), VARIANT::Type::Empty);
    QCOMPARE(form.cheapCount, Integer(0));
    QCOMPARE(form.printedLines(), QStringList());
    QCOMPARE(form.textPositionY(), 0);

    // No window picture and no colours of its own: free space shows the default background.
    const QImage shown = FormProbe::shown(form);
    // Both points lie clear of every control: this one below the price boxes and right of the
    // buttons, the next between the picture and the buttons.
    QCOMPARE(QColor(shown.pixel(700, 470)), form.palette().color(QPalette::Window));
    QCOMPARE(QColor(shown.pixel(300, 460)), form.palette().color(QPalette::Window));
}

void TicketsTest::controlsAsDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<QString>("caption");
    // Expected values are the description's units divided by 15: a left of 240 is 16, a width of
    // 2055 is 137.
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<int>("tabIndex");  // -1: none

    const auto button = ControlKind::CommandButton;
    const auto box = ControlKind::TextBox;
    const auto label = ControlKind::Label;
    QTest::newRow("Command2") << "Command2" << button << "Очистить" << QRect(16, 504, 137, 49) << 11 << 9;
    QTest::newRow("Text4") << "Text4" << box << QString() << QRect(664, 392, 113, 41) << 11 << 4;
    QTest::newRow("Text3") << "Text3" << box << QString() << QRect(512, 392, 113, 41) << 11 << 3;
    QTest::newRow("Text2") << "Text2" << box << QString() << QRect(672, 264, 89, 33) << 11 << 2;
    QTest::newRow("Text1") << "Text1" << box << QString() << QRect(504, 264, 113, 33) << 11 << 1;
    QTest::newRow("Command1") << "Command1" << button << "Решить задачу" << QRect(368, 504, 137, 57) << 11 << 0;
    // This row names no font of its own, so it gets the window's 18 pixels where the other labels
    // have 11.
    QTest::newRow("Label5") << "Label5" << label
                            << "Для учащихся закуплено 100 билетов в кино на общую сумму 3400 рублей. Билеты "
                               "стоят 30 и 40 рублей. Сколько билетов было по 30 и по 40 рублей?"
                            << QRect(512, 8, 257, 185) << 18 << 10;
    QTest::newRow("Label4") << "Label4" << label << "Сколько стоит дорогой билет?" << QRect(672, 320, 105, 49)
                            << 11 << 8;
    QTest::newRow("Label3") << "Label3" << label << "Сколько стоит  дешёвый билет?" << QRect(512, 320, 105, 49)
                            << 11 << 7;
    QTest::newRow("Label2") << "Label2" << label << "Сколько денег потратили на билет?"
                            << QRect(672, 200, 89, 49) << 11 << 6;
    QTest::newRow("Label1") << "Label1" << label << "Сколько учеников идут в кино?" << QRect(512, 200, 105, 49)
                            << 11 << 5;
    QTest::newRow("Image1") << "Image1" << ControlKind::Image << QString() << QRect(8, 8, 500, 400) << 18 << -1;
}

void TicketsTest::controlsAsDescribed()
{
    QFETCH(QString, name);
    QFETCH(ControlKind, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, pixels);
    QFETCH(int, fontPixels);
    QFETCH(int, tabIndex);

    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const Form::Control& control = form.control(name.toUtf8().constData());
    QCOMPARE(control.kind, kind);
    QCOMPARE(control.caption, caption);
    QCOMPARE(control.geometry, pixels);
    QVERIFY(form.rect().contains(pixels));
    QCOMPARE(control.font.pixelSize(), fontPixels);
    // `Image1` has no tab index, which the table writes as -1.
    QCOMPARE(control.tabIndex.value_or(-1), tabIndex);
    // Boxes and buttons are real widgets; labels and the picture have none.
    if (kind == ControlKind::TextBox || kind == ControlKind::CommandButton) {
        QVERIFY(control.widget);
        QCOMPARE(control.widget->geometry(), pixels);
        QCOMPARE(control.widget->font().pixelSize(), fontPixels);
        QVERIFY(control.widget->isVisible());
    } else {
        QVERIFY(!control.widget);
    }
    // The cast gives null for a text box and for a missing widget, so only the two buttons go in
    // here.
    if (auto* button = qobject_cast<QPushButton*>(control.widget)) {
        QCOMPARE(button->text(), caption);
        // In a Qt dialog a default button is pressed by Enter, so both flags have to be off.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TicketsTest::controlsInDescriptionOrder()
{
    tickets::Form1 form;
    QStringList names;
    for (const Form::Control& control : form.controls())
        names.push_back(control.name);
    // Image1 comes last, so it lies under every other control.
    QCOMPARE(names, (QStringList{"Command2", "Text4", "Text3", "Text2", "Text1", "Command1", "Label5", "Label4",
                                 "Label3", "Label2", "Label1", "Image1"}));
}

void TicketsTest::imageShowsThePictureUnderText1()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const QImage shown = FormProbe::shown(form);
    // Images of different formats never compare equal as a whole, so the picture and the grabbed
    // box below are brought to one format.
    const QImage picture = QImage(":/tickets/tickets.bmp").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(500, 400));

    const QRect image = form.control("Image1").geometry;
    const QRect box = form.control("Text1").geometry;
    const QRect overlap = image.intersected(box);
    // The picture covers x from 8 to 507 and the box starts at 504, which leaves a strip 4 pixels
    // wide over the box's full height.
    QCOMPARE(overlap, QRect(504, 264, 4, 33));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Moves a position inside the picture to window coordinates, since the picture starts
            // at 8, 8.
            const QPoint at = image.topLeft() + QPoint(x, y);
            if (overlap.contains(at))
                continue;
            if (shown.pixel(at) != picture.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("picture pixel %1, %2 differs").arg(x).arg(y)));
        }
    }

    // Where Text1 lies over the picture's right edge, the box is what shows, but
    // for its rounded corners, through which the picture shows.
    const QImage boxAlone = form.control("Text1").widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Leaves out three rows at the top and at the bottom, so 27 of the 33 remain.
    const QRect besideCorners = overlap.adjusted(0, 3, 0, -3);
    const QImage shownThere = shown.copy(besideCorners);
    // The box was grabbed alone, with its own corner at 0, 0, so the window area is shifted back
    // by the box's position.
    QCOMPARE(shownThere, boxAlone.copy(besideCorners.translated(-box.topLeft())));
    // Shows that the match above means something: the picture looks different here, so it can't be
    // what was seen.
    QVERIFY(shownThere != picture.copy(besideCorners.translated(-image.topLeft())));
}

void TicketsTest::labelsWrapTheirCaptionsInsideTheirBoxes()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        const Form::Control& label = form.control(name);
        QVERIFY2(FormProbe::captionFits(label), name);
        // None fits on one line, so each is shown wrapped.
        QVERIFY2(QFontMetrics(label.font).horizontalAdvance(label.caption) > label.geometry.width(), name);
    }
    QCOMPARE(form.control("Label5").caption.size(), 141);
    const QString label3 = form.control("Label3").caption;
    // The caption has two blanks in a row, which count towards its 29 characters and must not be
    // merged.
    QCOMPARE(label3.size(), 29);
    QVERIFY(label3.contains(QStringLiteral("стоит  дешёвый")));
}

void TicketsTest::tabGoesRoundTheBoxesAndButtons()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    // Follows tab indexes 0 to 4, then 9. The labels hold 5 to 8 and 10 but can't take the focus,
    // so they are passed over.
    QCOMPARE(FormProbe::tabRound(form), (QStringList{"Command1", "Text1", "Text2", "Text3", "Text4", "Command2"}));
    // The round ends where it began.
    QCOMPARE(form.focusWidget(), form.control("Command1").widget);
}

void TicketsTest::answersOverThePictureVanishWhenExposed()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    const int lineHeight = QFontMetrics(form.font()).height();
    const QRect image = form.control("Image1").geometry;
    // The picture as far as Text1, which lies over its right edge.
    const QRect picture(image.left(), image.top(), form.control("Text1").geometry.left() - image.left(),
                        image.height());
    // The part of the first two lines that falls on the picture, starting at its top edge rather
    // than at the window's.
    const QRect answer(picture.left(), picture.top(), picture.width(), 2 * lineHeight - picture.top());
    // Typing comes before the first picture, so the box texts are the same in all of them and only
    // drawn lines can differ.
    typeProblem(form, statement);
    const QImage blank = FormProbe::shown(form);

    FormProbe::click(form, "Command1");
    const QImage printed = FormProbe::shown(form);
    QVERIFY(FormProbe::differ(blank, printed, QRect(picture.left(), picture.top(), 240, lineHeight - picture.top())));
    QVERIFY(FormProbe::differ(blank, printed, QRect(picture.left(), lineHeight, 240, lineHeight)));

    FormProbe::expose(form, image);
    const QImage exposed = FormProbe::shown(form);
    // Exposing the picture repaints it without the printed text, as the form doesn't keep its
    // drawing.
    QVERIFY(!FormProbe::differ(blank, exposed, picture));
    // Outside the repainted area the lines stay as they were drawn.
    const QRect leftStrip(0, 0, image.left(), 2 * lineHeight);
    const QRect topStrip(0, 0, 240, image.top());
    QVERIFY(FormProbe::differ(blank, exposed, leftStrip));
    QVERIFY(FormProbe::differ(blank, exposed, topStrip));
    QVERIFY(!FormProbe::differ(printed, exposed, leftStrip));
    QVERIFY(!FormProbe::differ(printed, exposed, topStrip));
    // Repainting doesn't rewind the text position, so the next answer starts on the third line.
    QCOMPARE(form.textPositionY(), 2 * lineHeight);

    // The next answer goes below the vanished one, which does not come back.
    FormProbe::click(form, "Command1");
    const QImage again = FormProbe::shown(form);
    // The list of printed lines keeps all four, though only the last two still show over the
    // picture.
    QCOMPARE(form.printedLines(), statementAnswer() + statementAnswer());
    QCOMPARE(form.textPositionY(), 4 * lineHeight);
    QVERIFY(!FormProbe::differ(blank, again, answer));
    QVERIFY(FormProbe::differ(blank, again, QRect(picture.left(), 2 * lineHeight, 240, 2 * lineHeight)));
}

void TicketsTest::boxesAndButtonsStayInFrontOfDrawnText()
{
    tickets::Form1 form;
    QVERIFY(FormProbe::showAndActivate(form));
    // Count 0 holds at once; the dear price and the pupils both print long, so the
    // second line runs on under the boxes at the right.
    const double dearPrice = -1.23456789012345e150;
    // Has to be the same number as the text typed below, and likewise for the dear price, or the
    // product won't match.
    const double pupils = 3.27339060789614e150;
    // 17 significant digits are enough for a Double to survive being written and read back, so the
    // money equals price times pupils exactly. The product is about -4e300, still inside the range
    // of a Double.
    typeProblem(form, {"3.27339060789614E+150", QString::number(dearPrice * pupils, 'g', 17), "30",
                       "-1.23456789012345E+150"});
    // The focus where the clicks will leave it.
    form.control("Command1").widget->setFocus();
    const QImage before = FormProbe::shown(form);

    // Enough answers to run past the bottom of the window; every second line is the long one.
    while (form.textPositionY() < form.height())
        FormProbe::click(form, "Command1");
    const QImage after = FormProbe::shown(form);
    // The minus sign takes the place of the blank that a positive number would have after the
    // word.
    const QString longLine = QStringLiteral("Билетов по-1.23456789012345E+150 руб. - 3.27339060789614E+150 штук");
    QCOMPARE(form.printedLines().mid(0, 2), (QStringList{"Билетов по 30 руб. - 0 штук", longLine}));

    for (const char* name : {"Text1", "Text3", "Command1", "Command2"}) {
        const Form::Control& control = form.control(name);
        const QRect area = control.geometry;
        // The control covers the lines, but for its rounded corners, through which
        // what lies beneath shows.
        QVERIFY2(!FormProbe::differ(before, after, area.adjusted(3, 0, -3, 0)), name);
        // The check above trims the sides, this one the top and bottom, so together they cover all
        // but the 3 by 3 pixel corners.
        QVERIFY2(!FormProbe::differ(before, after, area.adjusted(0, 3, 0, -3)), name);
        // The lines do run under it: without the control they show there.
        control.widget->hide();
        QVERIFY2(FormProbe::differ(before, FormProbe::shown(form), area.adjusted(3, 3, -3, -3)), name);
        // Brought back before the next control is looked at, so one control is hidden at a time.
        control.widget->show();
    }
}

// Creates the application object that widgets need and runs the slots. The include after it is
// required because a class with `Q_OBJECT` is defined in this source file, not in a header.
QTEST_MAIN(TicketsTest)
#include "tst_tickets.moc"

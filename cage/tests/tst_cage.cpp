/*
 * Drives the pheasants-and-rabbits window as a user would, typing into its boxes and clicking its
 * buttons, then compares its public fields, its drawn lines and images of the window. The first
 * slots cover the arithmetic of the solver, from the narrowing of fractional legs to overflow; the
 * later ones cover clearing, layout, tab order, the background picture and drawn text that a
 * repaint removes. Each test builds its own form, so no answer or text position passes from one to
 * the next.
 */
#include "Form1.h"
#include "FormProbe.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString NoSolution = QStringLiteral("Задача не имеет решения!");
// A number prints with a blank in front, in the place of a minus sign, and a blank behind. That is
// why two blanks come before 23 and one stands before the comma.
const QString StatementAnswer = QStringLiteral("Фазанов -  23 , кроликов -  12 ");

// Works through the real box and button widgets, so the click handler runs with its error handling
// around it. It may be called again on the same form: the new text replaces the old, and answers
// pile up below each other.
void solve(cage::Form1& form, const QString& heads, const QString& legs)
{
    FormProbe::typeInto(form, "Text1", heads);
    FormProbe::typeInto(form, "Text2", legs);
    FormProbe::click(form, "Command1");
}

// The same font metrics by which PrintLine moves the text position, so after n answers that
// position is n times this height.
int lineHeight(const Form& form)
{
    return QFontMetrics(form.font()).height();
}

// The strip of the window where the answer line with this index is drawn.
QRect lineArea(const Form& form, int index)
{
    return QRect(0, index * lineHeight(form), form.width(), lineHeight(form));
}

// A plain image to compare the shown window with, where only the background colour should be
// visible.
QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Gives null when the control is not a text box, and throws when no control has the name.
QLineEdit* lineEdit(const Form& form, const char* name)
{
    return qobject_cast<QLineEdit*>(form.control(name).widget);
}

}  // namespace

// Qt Test finds the private slots by itself and runs them in the order of declaration. A slot
// ending in _data fills the rows for the slot of the same name, which then runs once for each row.
class CageTest : public QObject {
    Q_OBJECT
private slots:
    // With h heads the legs run from 4h, all rabbits, down to 2h, all pheasants, in steps of 2.
    // For 35 heads that is 140 down to 70. Each row here ends in exactly one drawn line and no
    // error.
    void solveDrawsOneLine_data()
    {
        QTest::addColumn<QString>("headsText");
        QTest::addColumn<QString>("legsText");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("solutions");
        QTest::addColumn<double>("heads");
        QTest::addColumn<double>("legs");

        // 23 pheasants have 46 legs and 12 rabbits 48, together 94.
        QTest::newRow("the statement's problem") << "35" << "94" << StatementAnswer << 1 << 35.0 << 94.0;
        // Whole heads give an even number of legs on each pass, so 95 is never met.
        QTest::newRow("odd legs") << "35" << "95" << NoSolution << 0 << 35.0 << 95.0;
        // 68 is the first even number below the 70 legs of 35 pheasants.
        QTest::newRow("too few legs") << "35" << "68" << NoSolution << 0 << 35.0 << 68.0;
        // 142 is the first even number above the 140 legs of 35 rabbits.
        QTest::newRow("too many legs") << "35" << "142" << NoSolution << 0 << 35.0 << 142.0;
        QTest::newRow("only pheasants") << "35" << "70" << "Фазанов -  35 , кроликов -  0 " << 1 << 35.0 << 70.0;
        QTest::newRow("only rabbits") << "35" << "140" << "Фазанов -  0 , кроликов -  35 " << 1 << 35.0 << 140.0;
        // An empty box reads as 0. The loop from 0 to 0 still makes one pass, and its 0 legs
        // match.
        QTest::newRow("empty boxes") << "" << "" << "Фазанов -  0 , кроликов -  0 " << 1 << 0.0 << 0.0;
        // A pass with -1 heads would count -4 legs; there is none.
        QTest::newRow("negative heads") << "-1" << "-4" << NoSolution << 0 << -1.0 << -4.0;
        // The legs typed are not narrowed, only the legs counted are. A whole count is never equal
        // to 94.5, although 94 is met on the way.
        QTest::newRow("fractional legs") << "35" << "94.5" << NoSolution << 0 << 35.0 << 94.5;
        // The passes are 0, 1 and 2 pheasants with 10, 8 and 6 legs. The last leaves half a
        // rabbit: 2 × 2 + 0.5 × 4 = 6.
        QTest::newRow("fractional heads") << "2.5" << "6" << "Фазанов -  2 , кроликов -  0.5 " << 1 << 2.5 << 6.0;
        // The first pass counts 8.5 legs, which narrows to 8.
        QTest::newRow("half narrowed down to even")
            << "2.125" << "8" << "Фазанов -  0 , кроликов -  2.125 " << 1 << 2.125 << 8.0;
        // The passes count 8.5, 6.5 and 4.5 legs, which narrow to 8, 6 and 4. Rounding halves up
        // would give 9 on the first and find an answer.
        QTest::newRow("half not narrowed up") << "2.125" << "9" << NoSolution << 0 << 2.125 << 9.0;
        // 9.5 narrows up to the even 10; 8.8 to the nearest, 9.
        QTest::newRow("half narrowed up to even")
            << "2.375" << "10" << "Фазанов -  0 , кроликов -  2.375 " << 1 << 2.375 << 10.0;
        // The first pass counts 4 × 2.2 = 8.8 legs.
        QTest::newRow("narrowed to the nearest") << "2.2" << "9" << "Фазанов -  0 , кроликов -  2.2 " << 1 << 2.2 << 9.0;
        // 4 × 8191 is 32764, still within the Integer limit of 32767; one head more would give
        // 32768.
        QTest::newRow("largest heads, only rabbits")
            << "8191" << "32764" << "Фазанов -  0 , кроликов -  8191 " << 1 << 8191.0 << 32764.0;
        // The match comes on the last of 8192 passes, so the whole range has to run without an
        // error.
        QTest::newRow("largest heads, only pheasants")
            << "8191" << "16382" << "Фазанов -  8191 , кроликов -  0 " << 1 << 8191.0 << 16382.0;
        // 4 × 8191.87 is 32767.48, which narrows down to 32767, the largest Integer.
        QTest::newRow("just below the limit")
            << "8191.87" << "32767" << "Фазанов -  0 , кроликов -  8191.87 " << 1 << 8191.87 << 32767.0;
    }

    void solveDrawsOneLine()
    {
        QFETCH(QString, headsText);
        QFETCH(QString, legsText);
        QFETCH(QString, line);
        QFETCH(int, solutions);
        QFETCH(double, heads);
        QFETCH(double, legs);

        // Takes the place of the message box, which would block the test until someone pressed OK.
        FormProbe::ErrorRecorder recorder;
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        solve(form, headsText, legsText);

        QCOMPARE(form.printedLines(), QStringList{line});
        QCOMPARE(form.textPositionY(), lineHeight(form));
        QVERIFY(recorder.errors().empty());
        // The count must stay an Integer, while heads and legs stay the Doubles read from the
        // boxes, fractions included.
        QCOMPARE(form.solutions.type(), VARIANT::Type::Integer);
        QCOMPARE(form.solutions.toDouble(), double(solutions));
        QCOMPARE(form.heads.type(), VARIANT::Type::Double);
        QCOMPARE(form.heads.toDouble(), heads);
        QCOMPARE(form.legs.type(), VARIANT::Type::Double);
        QCOMPARE(form.legs.toDouble(), legs);
    }

    // The match comes at 23 pheasants. A loop that stopped there would leave 94 in legsNow and 23
    // in the counter.
    void searchGoesOnAfterAMatch()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        solve(form, "35", "94");
        // The last pass tried 35 pheasants, 70 legs; the counter stepped past it.
        QCOMPARE(form.legsNow, Integer(70));
        QCOMPARE(form.pheasants.type(), VARIANT::Type::Integer);
        QCOMPARE(form.pheasants.toDouble(), 36.0);
    }

    // The loop puts its start, 0, into the counter before the first check. As 0 is above -3 no
    // pass runs, so the counter is an Integer 0 and no longer Empty, and legsNow keeps its initial
    // 0.
    void negativeHeadsRunNoPass()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        solve(form, "-3", "-12");
        QCOMPARE(form.legsNow, Integer(0));
        QCOMPARE(form.pheasants.type(), VARIANT::Type::Integer);
        QCOMPARE(form.pheasants.toDouble(), 0.0);
    }

    // The second click must count from 0 again. With the 1 left over from the first, it would not
    // report that there is no solution.
    void secondSolveDrawsBelowTheFirst()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        solve(form, "35", "94");
        QCOMPARE(form.solutions.toDouble(), 1.0);
        solve(form, "35", "95");
        QCOMPARE(form.printedLines(), (QStringList{StatementAnswer, NoSolution}));
        QCOMPARE(form.textPositionY(), 2 * lineHeight(form));
        QCOMPARE(form.solutions.type(), VARIANT::Type::Integer);
        QCOMPARE(form.solutions.toDouble(), 0.0);
    }

    void overflowEndsTheSolve_data()
    {
        QTest::addColumn<QString>("headsText");
        // The first pass has 0 pheasants and 4 × 8192 = 32768 legs, one more than an Integer
        // holds.
        QTest::newRow("8192 heads") << "8192";
        // 4 × 8191.875 is 32767.5, which narrows up to the even 32768.
        QTest::newRow("8191.875 heads") << "8191.875";
        // Fails on the first pass like the others, so the size of the bound costs no time.
        QTest::newRow("1e9 heads") << "1e9";
    }

    // A good solve comes first, so that there is an answer to lose and a count of 1 to reset. The
    // failing one must leave the answer as it is, report once and leave the window usable.
    void overflowEndsTheSolve()
    {
        QFETCH(QString, headsText);

        FormProbe::ErrorRecorder recorder;
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        solve(form, "35", "94");
        FormProbe::typeInto(form, "Text1", headsText);
        FormProbe::typeInto(form, "Text2", "94");
        // Taken after the typing, so only the click can make a difference.
        const QImage before = FormProbe::shown(form);

        QElapsedTimer timer;
        timer.start();
        FormProbe::click(form, "Command1");
        // A loop that went on through a billion passes after the overflow would not be done within
        // a second.
        QVERIFY(timer.elapsed() < 1000);

        QCOMPARE(recorder.errors().size(), std::size_t(1));
        // The title of the report is the window's caption, and its text is that of the
        // RuntimeError caught around the handler.
        QCOMPARE(recorder.errors().front().title, QStringLiteral("Form1"));
        QCOMPARE(recorder.errors().front().message, QStringLiteral("Переполнение"));
        QCOMPARE(form.printedLines(), QStringList{StatementAnswer});
        QCOMPARE(form.textPositionY(), lineHeight(form));
        // Three lines high: the answer that must stay, and the room below it where nothing may
        // appear.
        QVERIFY(!FormProbe::differ(before, FormProbe::shown(form), QRect(0, 0, form.width(), 3 * lineHeight(form))));
        // The handler resets the count before its loop, and the error does not bring the earlier 1
        // back.
        QCOMPARE(form.solutions.type(), VARIANT::Type::Integer);
        QCOMPARE(form.solutions.toDouble(), 0.0);
        QVERIFY(form.isVisible());
        QCOMPARE(FormProbe::textOf(form, "Text1"), headsText);

        // The next click works as usual and draws directly below the first answer, and the number
        // of errors stays at one.
        solve(form, "35", "70");
        QCOMPARE(form.printedLines(), (QStringList{StatementAnswer, "Фазанов -  35 , кроликов -  0 "}));
        QCOMPARE(recorder.errors().size(), std::size_t(1));
    }

    // The VARIANT fields are Empty until a click fills them, while legsNow starts as 0. The focus
    // is on the box with the lowest tab index.
    void atStart()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        QCOMPARE(FormProbe::textOf(form, "Text1"), QString());
        QCOMPARE(FormProbe::textOf(form, "Text2"), QString());
        QVERIFY(form.printedLines().isEmpty());
        QCOMPARE(form.textPositionY(), 0);
        QCOMPARE(form.solutions.type(), VARIANT::Type::Empty);
        QCOMPARE(form.heads.type(), VARIANT::Type::Empty);
        QCOMPARE(form.legs.type(), VARIANT::Type::Empty);
        QCOMPARE(form.pheasants.type(), VARIANT::Type::Empty);
        QCOMPARE(form.legsNow, Integer(0));
        QVERIFY(form.focusWidget());
        QCOMPARE(form.focusWidget()->objectName(), QStringLiteral("Text1"));
    }

    // Clearing assigns only the count. The other fields must still be as they were at the start,
    // which tells Command2 apart from a solve of empty boxes.
    void clearOnAFreshWindow()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        FormProbe::click(form, "Command2");
        QCOMPARE(FormProbe::textOf(form, "Text1"), QString());
        QCOMPARE(FormProbe::textOf(form, "Text2"), QString());
        QCOMPARE(form.solutions.type(), VARIANT::Type::Integer);
        QCOMPARE(form.solutions.toDouble(), 0.0);
        QCOMPARE(form.heads.type(), VARIANT::Type::Empty);
        QCOMPARE(form.legs.type(), VARIANT::Type::Empty);
        QCOMPARE(form.pheasants.type(), VARIANT::Type::Empty);
        QCOMPARE(form.legsNow, Integer(0));
        QVERIFY(form.printedLines().isEmpty());
        QCOMPARE(form.textPositionY(), 0);
    }

    void clearAfterTypedNumbers()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        FormProbe::typeInto(form, "Text1", "35");
        FormProbe::typeInto(form, "Text2", "94");
        // Collects the box names in the order in which their texts change, so the comparison below
        // checks both the order and that each box changes once.
        QStringList emptied;
        // The handler copies the name, because the loop variable has changed or is gone when the
        // signal arrives.
        for (const char* name : {"Text1", "Text2"}) {
            connect(lineEdit(form, name), &QLineEdit::textChanged, this,
                    [&emptied, name] { emptied.push_back(QString::fromUtf8(name)); });
        }
        FormProbe::click(form, "Command2");
        QCOMPARE(emptied, (QStringList{"Text1", "Text2"}));
        QCOMPARE(FormProbe::textOf(form, "Text1"), QString());
        QCOMPARE(FormProbe::textOf(form, "Text2"), QString());
        QVERIFY(form.printedLines().isEmpty());

        // The emptied boxes are solved as 0 heads and 0 legs, which has an answer.
        FormProbe::click(form, "Command1");
        QCOMPARE(form.heads.toDouble(), 0.0);
        QCOMPARE(form.legs.toDouble(), 0.0);
        QCOMPARE(form.printedLines(), QStringList{"Фазанов -  0 , кроликов -  0 "});
    }

    // Clearing empties the boxes and the count but leaves the drawn answers, the text position and
    // the numbers of the last solve.
    void clearAfterAnswers()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        solve(form, "35", "94");
        solve(form, "35", "95");
        solve(form, "35", "140");
        QCOMPARE(form.solutions.toDouble(), 1.0);
        const QRect answers(0, 0, form.width(), 3 * lineHeight(form));
        const QImage before = FormProbe::shown(form);

        FormProbe::click(form, "Command2");
        QCOMPARE(form.solutions.type(), VARIANT::Type::Integer);
        QCOMPARE(form.solutions.toDouble(), 0.0);
        // Still the 35 and 140 of the third solve: these fields change only when Command1 reads
        // the boxes.
        QCOMPARE(form.heads.toDouble(), 35.0);
        QCOMPARE(form.legs.toDouble(), 140.0);
        QCOMPARE(form.textPositionY(), 3 * lineHeight(form));
        QVERIFY(!FormProbe::differ(before, FormProbe::shown(form), answers));

        // The new answer becomes the fourth line; it does not start again at the top.
        solve(form, "35", "70");
        QCOMPARE(form.printedLines(), (QStringList{StatementAnswer, NoSolution, "Фазанов -  0 , кроликов -  35 ",
                                                   "Фазанов -  35 , кроликов -  0 "}));
        QCOMPARE(form.textPositionY(), 4 * lineHeight(form));
    }

    // Guards the switched-off default button. If Enter pressed Command1, a line would be drawn; if
    // Esc pressed Command2, the boxes would be empty.
    void enterAndEscPressNoButton()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        FormProbe::typeInto(form, "Text1", "35");
        FormProbe::typeInto(form, "Text2", "94");
        QTest::keyClick(lineEdit(form, "Text2"), Qt::Key_Return);
        QTest::keyClick(lineEdit(form, "Text2"), Qt::Key_Escape);
        QVERIFY(form.printedLines().isEmpty());
        QCOMPARE(FormProbe::textOf(form, "Text1"), QStringLiteral("35"));
        QCOMPARE(FormProbe::textOf(form, "Text2"), QStringLiteral("94"));
    }

    // At 15 twips to the pixel the client area of 12570 × 8730 is 838 × 582 pixels, and 18 points
    // make a font of 24 pixels.
    void window()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form.size(), QSize(838, 582));
        QCOMPARE(form.font().pixelSize(), 24);
        QCOMPARE(form.font().weight(), QFont::Normal);
        QVERIFY(!form.font().italic());
        QVERIFY(!form.drawingKept());
        QStringList names;
        for (const Form::Control& control : form.controls())
            names.push_back(control.name);
        // The order of the description, which decides the stacking, and not the order of the Tab
        // key.
        QCOMPARE(names, (QStringList{"Command2", "Command1", "Text2", "Text1", "Label3", "Label2", "Label1"}));
    }

    // The geometry is the description's twips divided by 15. Command2 at 600, 7320 with 2175 × 975
    // comes to 40, 488 with 145 × 65.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<int>("tabIndex");

        const int button = int(ControlKind::CommandButton);
        const int box = int(ControlKind::TextBox);
        const int label = int(ControlKind::Label);
        QTest::newRow("Command2") << "Command2" << button << "Очистить" << QRect(40, 488, 145, 65) << 11 << 3;
        QTest::newRow("Command1") << "Command1" << button << "Решить задачу" << QRect(40, 408, 161, 41) << 11 << 2;
        QTest::newRow("Text2") << "Text2" << box << QString() << QRect(232, 160, 121, 49) << 11 << 1;
        QTest::newRow("Text1") << "Text1" << box << QString() << QRect(32, 160, 129, 49) << 11 << 0;
        QTest::newRow("Label3") << "Label3" << label
                                << "В клетке сидят фазаны и кролики. Известно, что всего у них 35 голов и 94 ноги. "
                                   "Определить количество фазанов и кроликов."
                                << QRect(504, 40, 265, 153) << 18 << 6;
        QTest::newRow("Label2") << "Label2" << label << "Сколько всего ног?" << QRect(232, 96, 121, 41) << 11 << 5;
        QTest::newRow("Label1") << "Label1" << label << "Сколько всего голов?" << QRect(32, 96, 129, 41) << 11 << 4;
    }

    // Checks what the form has recorded for a control first, then that the widget, if there is
    // one, was given the same values.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(int, fontPixels);
        QFETCH(int, tabIndex);

        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        const Form::Control& control = form.control(name.toUtf8().constData());
        QCOMPARE(int(control.kind), kind);
        QCOMPARE(control.caption, caption);
        QCOMPARE(control.geometry, geometry);
        QCOMPARE(control.font.pixelSize(), fontPixels);
        QCOMPARE(control.font.weight(), QFont::Normal);
        QVERIFY(!control.font.italic());
        QVERIFY(!control.font.underline());
        QVERIFY(!control.font.strikeOut());
        QCOMPARE(control.tabIndex, std::optional<int>(tabIndex));

        switch (control.kind) {
        case ControlKind::Label:
            // The form paints labels itself, so a widget here would show the text twice.
            QVERIFY(!control.widget);
            QVERIFY(FormProbe::captionFits(control));
            break;
        case ControlKind::TextBox:
            QVERIFY(lineEdit(form, name.toUtf8().constData()));
            QCOMPARE(control.widget->geometry(), geometry);
            QCOMPARE(control.widget->font().pixelSize(), fontPixels);
            QCOMPARE(FormProbe::textOf(form, name.toUtf8().constData()), QString());
            break;
        case ControlKind::CommandButton: {
            auto* pushButton = qobject_cast<QPushButton*>(control.widget);
            QVERIFY(pushButton);
            QCOMPARE(pushButton->text(), caption);
            QCOMPARE(pushButton->geometry(), geometry);
            QCOMPARE(pushButton->font().pixelSize(), fontPixels);
            QVERIFY(!pushButton->isDefault());
            break;
        }
        // No row has this kind, so reaching it means that the description has changed.
        case ControlKind::Image:
            QFAIL("the window has no image");
        }
    }

    // The description lists these four in the opposite order, so this passes only if the tab
    // indexes are followed.
    void tabOrder()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        QCOMPARE(FormProbe::tabRound(form), (QStringList{"Text1", "Text2", "Command1", "Command2"}));
    }

    // The picture is drawn at its own size from the top-left corner. In a window of 838 × 582 it
    // leaves 38 columns of background on the right and loses its bottom 18 rows.
    void pictureIsTheBackground()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        // Brought to the pixel format that filled() uses as well.
        const QImage picture = QImage(QStringLiteral(":/cage/pheasant-and-rabbit.jpg")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(800, 600));
        const QColor background = form.palette().color(QPalette::Window);

        // Areas with no control or label over the picture: the left edge from the
        // top-left corner down, and the lower right part of the window.
        const QRect leftEdge(0, 0, 30, 582);
        // The boxes end at y 209 and the buttons at x 201, so starting at 220 clears both. The
        // right edge is that of the picture, 800.
        const QRect lowerRight(220, 220, 580, 362);
        QImage shown = FormProbe::shown(form);
        QCOMPARE(shown.size(), QSize(838, 582));
        QVERIFY(!FormProbe::differ(shown, picture, leftEdge));
        QVERIFY(!FormProbe::differ(shown, picture, lowerRight));
        QVERIFY(!FormProbe::differ(shown, filled(shown.size(), background), QRect(800, 0, 38, 582)));
        // The 38 columns just left of the edge must not be plain background, or the check above
        // would also pass with no picture at all.
        QVERIFY(FormProbe::differ(shown, filled(shown.size(), background), QRect(762, 0, 38, 582)));

        // The larger window shows the 18 rows that were cut off, hence the taller areas, and 100
        // columns and rows of background beyond the picture. A scaled or centred picture would
        // fail here.
        form.resize(900, 700);
        shown = FormProbe::shown(form);
        QCOMPARE(shown.size(), QSize(900, 700));
        QVERIFY(!FormProbe::differ(shown, picture, leftEdge.adjusted(0, 0, 0, 18)));
        QVERIFY(!FormProbe::differ(shown, picture, lowerRight.adjusted(0, 0, 0, 18)));
        QVERIFY(!FormProbe::differ(shown, filled(shown.size(), background), QRect(800, 0, 100, 700)));
        QVERIFY(!FormProbe::differ(shown, filled(shown.size(), background), QRect(0, 600, 900, 100)));
    }

    // Text in this window is not kept: an expose event wipes the part of a line that it covers.
    // The record of lines and the text position are not affected.
    void repaintRemovesTheAnswer()
    {
        cage::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        const QRect firstLine = lineArea(form, 0);
        const QImage before = FormProbe::shown(form);
        solve(form, "35", "94");
        const QImage answered = FormProbe::shown(form);
        QVERIFY(FormProbe::differ(before, answered, firstLine));

        // Lies far below the first line, so the answer must survive it.
        FormProbe::expose(form, QRect(400, 300, 200, 200));
        QVERIFY(!FormProbe::differ(answered, FormProbe::shown(form), firstLine));

        // The start of the line, "Фазанов", is repainted; the rest stays drawn.
        const QRect exposed(0, 0, 60, lineHeight(form));
        const QRect rest = firstLine.adjusted(60, 0, 0, 0);
        FormProbe::expose(form, exposed);
        const QImage repainted = FormProbe::shown(form);
        // Makes sure that the exposed part did hold drawn text; without that, the next check would
        // prove nothing.
        QVERIFY(FormProbe::differ(answered, before, exposed));
        QVERIFY(!FormProbe::differ(repainted, before, exposed));
        QVERIFY(!FormProbe::differ(repainted, answered, rest));
        QCOMPARE(form.textPositionY(), lineHeight(form));

        // Drawing another answer repaints the form, which must not bring the wiped part of the
        // first line back.
        solve(form, "35", "95");
        QCOMPARE(form.textPositionY(), 2 * lineHeight(form));
        const QImage next = FormProbe::shown(form);
        QVERIFY(FormProbe::differ(repainted, next, lineArea(form, 1)));
        QVERIFY(!FormProbe::differ(repainted, next, firstLine));

        // A repaint of the whole window takes every answer away.
        FormProbe::expose(form, form.rect());
        const QImage cleared = FormProbe::shown(form);
        QVERIFY(!FormProbe::differ(before, cleared, QRect(0, 0, form.width(), 2 * lineHeight(form))));
        // Both lines are still listed although nothing of them can be seen.
        QCOMPARE(form.printedLines(), (QStringList{StatementAnswer, NoSolution}));
    }
};

// Supplies main with the application object that widgets need. The moc include has to follow
// because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(CageTest)
#include "tst_cage.moc"

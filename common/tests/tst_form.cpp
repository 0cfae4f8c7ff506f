/*
 * Builds a small window from a description and checks what a user would see of it: placement,
 * fonts, focus order, printed lines, repainting and the end of a failed click. Each test makes its
 * own Fixture, so no window state passes from one test to the next. Where pixels, focus or clicks
 * matter, the test first shows and activates the window through FormProbe, then acts on it and
 * compares images, printed lines or the vertical text position.
 */
#include "FormProbe.h"
#include "Integer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The expected pixel sizes go with 96 dots per inch: 8.25 points * 96 / 72 = 11 pixels, which the
// font check on Text1 relies on.
const FontSpec small{"MS Sans Serif", 8.25, 204};

// A small window in the manner of the programs' own: the first printed line
// runs under the text box and over the label.
FormDescription fixtureDescription(bool drawingKept)
{
    // Positions and sizes are in twips, 15 to a pixel, so the 6000 by 4500 client area becomes 400
    // by 300 pixels. The last number of a control is its tab index; it deliberately disagrees with
    // the order of the list, so a focus order taken from the list would be noticed. A change here
    // must be carried into the expected rectangles and the expected tab order.
    return FormDescription{
        .caption = "Проба",
        .clientWidth = 6000,
        .clientHeight = 4500,
        .font = {"MS Sans Serif", 13.5, 204},
        .drawingKept = drawingKept,
        .controls = {
            {ControlKind::TextBox, "Text1", nullptr, 1500, 0, 1500, 450, small, 2},
            {ControlKind::CommandButton, "Command1", "Пуск", 0, 3000, 1800, 600, small, 1},
            {ControlKind::Label, "Label1", "Подпись над строками", 3000, 0, 3000, 900, {}, 0},
            {ControlKind::TextBox, "Text2", nullptr, 0, 1500, 1500, 450, small, 3},
            {ControlKind::CommandButton, "Command2", "Стоп", 2400, 3000, 1800, 600, small, 4},
        },
    };
}

class Fixture : public Form {
public:
    // Both handlers capture this, so they may run only while the fixture is alive.
    explicit Fixture(bool drawingKept = false) : Form(fixtureDescription(drawingKept))
    {
        onClick("Command1", [this] { print(); });
        onClick("Command2", [this] { countPastTheLimit(); });
    }

    void print() { PrintLine({"Ответ:", Integer(42), "штук"}); }

    // The first Increment takes 32766 to 32767 and succeeds; the second has no room left and
    // throws, so "за пределом" must never be printed. The count and the line printed between the
    // two show how far the handler got.
    void countPastTheLimit()
    {
        count = 32766;
        Increment(count);
        PrintLine({"до предела"});
        Increment(count);
        PrintLine({"за пределом"});
    }

    Integer count = 0;
    int clicks = 0;
};

}  // namespace

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void controlsLieWhereTheirTwipsSay_data();
    void controlsLieWhereTheirTwipsSay();
    void windowTakesItsCaptionSizeAndFont();
    void focusStartsOnTheFirstTabStopAndFollowsTheTabIndices();
    void enterAndEscapePressNoButton();
    void printLineJoinsItemsAndMovesDown();
    void printedTextAfterExposure_data();
    void printedTextAfterExposure();
    void ownRepaintsKeepUnkeptText();
    void textBoxesStayInFrontOfPrintedText();
    void failureEndsTheHandlerAndIsReported();
};

// Each rectangle is the description's twips divided by 15: Command1's 0, 3000, 1800, 600 becomes
// 0, 200, 120, 40.
void FormTest::controlsLieWhereTheirTwipsSay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Text1") << "Text1" << QRect(100, 0, 100, 30);
    QTest::newRow("Command1") << "Command1" << QRect(0, 200, 120, 40);
    QTest::newRow("Label1") << "Label1" << QRect(200, 0, 200, 60);
    QTest::newRow("Text2") << "Text2" << QRect(0, 100, 100, 30);
}

void FormTest::controlsLieWhereTheirTwipsSay()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    Fixture form;
    const Form::Control& control = form.control(name.toUtf8().constData());
    QCOMPARE(control.geometry, pixels);
    // A control can be without a widget; then the stored rectangle is all there is to compare.
    // Where a widget exists, the two must agree.
    if (control.widget)
        QCOMPARE(control.widget->geometry(), pixels);
}

void FormTest::windowTakesItsCaptionSizeAndFont()
{
    Fixture form;
    QVERIFY(FormProbe::showAndActivate(form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Проба"));
    QCOMPARE(form.size(), QSize(400, 300));
    // 13.5 points * 96 / 72 = 18 pixels.
    QCOMPARE(form.font().pixelSize(), 18);
    QCOMPARE(form.font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(form.control("Text1").font.pixelSize(), 11);
    // A control without a font of its own takes the window's.
    QCOMPARE(form.control("Label1").font.pixelSize(), 18);
    QVERIFY(FormProbe::captionFits(form.control("Label1")));
    QCOMPARE(FormProbe::textOf(form, "Text1"), QString());
    auto* box = qobject_cast<QLineEdit*>(form.control("Text1").widget);
    // QLineEdit stops at 32767 characters by default, so this holds only if the form raised the
    // limit.
    QVERIFY(box->maxLength() > 1'000'000);
}

void FormTest::focusStartsOnTheFirstTabStopAndFollowsTheTabIndices()
{
    Fixture form;
    QVERIFY(FormProbe::showAndActivate(form));
    // Label1 holds tab index 0 but takes no focus.
    QCOMPARE(FormProbe::tabRound(form), (QStringList{"Command1", "Text1", "Text2", "Command2"}));
}

// Command1's handler prints a line, so any key that did press the button would leave a trace in
// printedLines.
void FormTest::enterAndEscapePressNoButton()
{
    Fixture form;
    QVERIFY(FormProbe::showAndActivate(form));
    QWidget* button = form.control("Command1").widget;
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key_Escape);
    QWidget* box = form.control("Text1").widget;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(form.printedLines(), QStringList());
}

void FormTest::printLineJoinsItemsAndMovesDown()
{
    Fixture form;
    QVERIFY(FormProbe::showAndActivate(form));
    QCOMPARE(form.textPositionY(), 0);
    FormProbe::click(form, "Command1");
    // The position started at 0, so after one printed line it is the height of a line, at least
    // the 18 pixels of the window's font.
    const int lineHeight = form.textPositionY();
    QVERIFY(lineHeight >= 18);
    form.PrintLine({"", VARIANT(-2.5), VARIANT(), "конец"});
    // Items are joined with nothing between them; the blanks come from the numbers, 42 giving " 42
    // " and -2.5 giving "-2.5 ". The empty string and the Empty VARIANT add nothing.
    QCOMPARE(form.printedLines(), (QStringList{"Ответ: 42 штук", "-2.5 конец"}));
    QCOMPARE(form.textPositionY(), 2 * lineHeight);
}

void FormTest::printedTextAfterExposure_data()
{
    QTest::addColumn<bool>("drawingKept");
    QTest::newRow("kept") << true;
    QTest::newRow("not kept") << false;
}

// Three images are compared: blank, printed and exposed. With the drawing kept, the exposed first
// line must equal the printed one; without it, the line must be gone and equal the blank window.
// The second line lies outside the exposed area and must survive either way.
void FormTest::printedTextAfterExposure()
{
    QFETCH(bool, drawingKept);
    Fixture form(drawingKept);
    QVERIFY(FormProbe::showAndActivate(form));
    const QImage blank = FormProbe::shown(form);
    form.PrintLine({"Ответ"});
    form.PrintLine({"Ещё"});
    const QImage printed = FormProbe::shown(form);
    const QRect firstLine(0, 0, 100, 20);
    // Two lines have been printed, so half the position is the top of the second one.
    const QRect secondLine(0, form.textPositionY() / 2, 100, 20);
    QVERIFY(FormProbe::differ(blank, printed, firstLine));
    QVERIFY(FormProbe::differ(blank, printed, secondLine));

    // The window system repaints the first line's area only, as after another
    // window lay over it.
    FormProbe::expose(form, QRect(0, 0, 400, secondLine.top()));
    const QImage exposed = FormProbe::shown(form);
    QCOMPARE(FormProbe::differ(printed, exposed, firstLine), !drawingKept);
    QCOMPARE(FormProbe::differ(blank, exposed, firstLine), drawingKept);
    QVERIFY(!FormProbe::differ(printed, exposed, secondLine));

    // The text position does not go back up.
    const int position = form.textPositionY();
    form.PrintLine({"Дальше"});
    // The old position covers two lines, so half of it is the advance of one more line.
    QCOMPARE(form.textPositionY() - position, position / 2);
}

// Only exposure by the window system may wipe unkept text. A repaint the form asks for itself, or
// typing in a text box beside the text, must leave it standing.
void FormTest::ownRepaintsKeepUnkeptText()
{
    Fixture form(false);
    QVERIFY(FormProbe::showAndActivate(form));
    form.PrintLine({"Ответ"});
    const QImage printed = FormProbe::shown(form);
    form.repaint();
    FormProbe::typeInto(form, "Text1", "12");
    FormProbe::typeInto(form, "Text1", "");
    // The compared strip ends at x = 100, where Text1 begins, so the box's own contents cannot
    // affect the result.
    QVERIFY(!FormProbe::differ(printed, FormProbe::shown(form), QRect(0, 0, 100, 20)));
}

void FormTest::textBoxesStayInFrontOfPrintedText()
{
    Fixture form;
    QVERIFY(FormProbe::showAndActivate(form));
    const QRect box = form.control("Text1").geometry;
    const QImage before = FormProbe::shown(form);
    form.PrintLine({"Очень длинная строка, что идёт под полем ввода и дальше"});
    const QImage after = FormProbe::shown(form);
    // The strip left of the box must change, which proves that the line was drawn at all; without
    // this, an unchanged box would prove nothing.
    QVERIFY(FormProbe::differ(before, after, QRect(0, 0, box.left(), 20)));
    QVERIFY(!FormProbe::differ(before, after, box));
}

void FormTest::failureEndsTheHandlerAndIsReported()
{
    // It has to exist before the click that fails. Being declared ahead of the form, it is also
    // destroyed after it.
    FormProbe::ErrorRecorder recorder;
    Fixture form;
    QVERIFY(FormProbe::showAndActivate(form));
    FormProbe::click(form, "Command2");
    QCOMPARE(recorder.errors().size(), std::size_t(1));
    QCOMPARE(recorder.errors().front().title, QStringLiteral("Проба"));
    QCOMPARE(recorder.errors().front().message, QStringLiteral("Переполнение"));
    // What the handler did before the failure stays; nothing after it happened.
    QCOMPARE(form.count, Integer(32767));
    QCOMPARE(form.printedLines(), QStringList{"до предела"});
    QVERIFY(form.isVisible());
    // A failed handler must not leave the form dead: the next click still runs and adds its line
    // below the earlier one.
    FormProbe::click(form, "Command1");
    QCOMPARE(form.printedLines(), (QStringList{"до предела", "Ответ: 42 штук"}));
}

QTEST_MAIN(FormTest)
#include "tst_form.moc"

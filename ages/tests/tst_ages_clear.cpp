/*
 * Checks what a click on the clearing button resets and what it leaves alone: the boxes and years
 * are reset, while the ages, the ratio and the printed lines stay. The tests go from a fresh
 * window through typed boxes to a finished answer, each on its own AgesWindow, so no state passes
 * between them.
 */
#include "AgesWindow.h"
#include "FormProbe.h"

#include <QLineEdit>
#include <QTest>

namespace {

const char* const boxNames[] = {"Text1", "Text2", "Text3"};

// Everything above the buttons, whose look changes with the focus a click gives them.
QRect aboveTheButtons(const AgesWindow& window)
{
    // Command2 is the higher of the two buttons, so its top edge bounds the strip for both.
    return QRect(0, 0, window.form().width(), window.form().control("Command2").geometry.top());
}

}  // namespace

class AgesClearTest : public QObject {
    Q_OBJECT
private slots:
    void clearOnAFreshWindowChangesNothing();
    void clearEmptiesTheBoxesInOrder();
    void clearAfterAnAnswerKeepsTheAgesAndTheLine();
};

void AgesClearTest::clearOnAFreshWindowChangesNothing()
{
    AgesWindow window;
    QVERIFY(window.isShown());
    const QImage before = window.image();
    window.clear();

    for (const char* name : boxNames)
        QCOMPARE(FormProbe::textOf(window.form(), name), QString());
    QCOMPARE(int(window.form().years), 0);
    // The three VARIANTs stay Empty until a solve assigns them; clearing resets years but does not
    // touch them.
    QCOMPARE(Described(window.form().daughterAge), QStringLiteral("Empty"));
    QCOMPARE(Described(window.form().motherAge), QStringLiteral("Empty"));
    QCOMPARE(Described(window.form().ratio), QStringLiteral("Empty"));
    QCOMPARE(window.form().printedLines(), QStringList());
    QCOMPARE(window.form().textPositionY(), 0);
    QVERIFY(!FormProbe::differ(before, window.image(), aboveTheButtons(window)));
}

void AgesClearTest::clearEmptiesTheBoxesInOrder()
{
    AgesWindow window;
    QVERIFY(window.isShown());
    window.type("Text1", "8");
    window.type("Text2", "38");
    window.type("Text3", "3");
    QStringList emptied;
    for (const char* name : boxNames) {
        auto* box = qobject_cast<QLineEdit*>(window.form().control(name).widget);
        // Connected after the typing, so that the keystrokes add no entries and the list holds
        // just what clearing does, in order.
        QObject::connect(box, &QLineEdit::textChanged, box, [&emptied, box](const QString& text) {
            emptied.push_back(box->objectName() + ": " + text);
        });
    }
    window.clear();

    // A line edit emits textChanged only when its text really changes, so a box left empty
    // beforehand would be missing from this list.
    QCOMPARE(emptied, (QStringList{"Text1: ", "Text2: ", "Text3: "}));
    QCOMPARE(window.form().printedLines(), QStringList());

    // Solve right after reads 0 from each box.
    FormProbe::click(window.form(), "Command1");
    QCOMPARE(window.form().printedLines(), QStringList{"Через 0 лет дочери будет 0 лет, а матери 0 лет"});
    // Zeros now and no longer Empty, because this solve assigned all three from the empty boxes.
    QCOMPARE(Described(window.form().daughterAge), typedDouble(0));
    QCOMPARE(Described(window.form().motherAge), typedDouble(0));
    QCOMPARE(Described(window.form().ratio), typedDouble(0));
}

void AgesClearTest::clearAfterAnAnswerKeepsTheAgesAndTheLine()
{
    AgesWindow window;
    QVERIFY(window.isShown());
    window.solve("8", "38", "3");
    QCOMPARE(int(window.form().years), 7);
    const QImage answered = window.image();
    window.clear();

    for (const char* name : boxNames)
        QCOMPARE(FormProbe::textOf(window.form(), name), QString());
    QCOMPARE(int(window.form().years), 0);
    // These are the ages counted up to, not the typed 8 and 38, since solve advances both in
    // place.
    QCOMPARE(Described(window.form().daughterAge), typedDouble(15));
    QCOMPARE(Described(window.form().motherAge), typedDouble(45));
    QCOMPARE(Described(window.form().ratio), typedDouble(3));
    const QString answer = QStringLiteral("Через 7 лет дочери будет 15 лет, а матери 45 лет");
    QCOMPARE(window.form().printedLines(), QStringList{answer});
    QCOMPARE(window.form().textPositionY(), window.lineHeight());
    const QRect answerLine(0, 0, window.form().width(), window.lineHeight());
    QVERIFY(!FormProbe::differ(answered, window.image(), answerLine));

    // 3 * 8 = 24 is already above 20, so this solve prints the refusal. It lands on the second
    // line because clearing did not move the print position back.
    window.solve("8", "20", "3");
    QCOMPARE(window.form().printedLines(), (QStringList{answer, "Такая ситуация уже была"}));
    QCOMPARE(window.form().textPositionY(), 2 * window.lineHeight());
}

QTEST_MAIN(AgesClearTest)
#include "tst_ages_clear.moc"

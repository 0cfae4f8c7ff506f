/*
 * Types the statement's problem into a bare Form1 and checks the printed line: 3 * 8 = 24 is below
 * 38, and 7 years later 3 * 15 = 45 meets it.
 */
#include "Form1.h"
#include "FormProbe.h"

#include <QTest>

class AgesTest : public QObject {
    Q_OBJECT
private slots:
    void statementProblem()
    {
        ages::Form1 form;
        QVERIFY(FormProbe::showAndActivate(form));
        FormProbe::typeInto(form, "Text1", "8");
        FormProbe::typeInto(form, "Text2", "38");
        FormProbe::typeInto(form, "Text3", "3");
        FormProbe::click(form, "Command1");
        QCOMPARE(form.printedLines(), QStringList{"Через 7 лет дочери будет 15 лет, а матери 45 лет"});
    }
};

QTEST_MAIN(AgesTest)
#include "tst_ages.moc"

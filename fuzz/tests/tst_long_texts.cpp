// Texts far longer than any number, as pasted into a box: reading them takes
// time in proportion to their length, and the window goes on working.

#include "Programs.h"

#include "FormProbe.h"
#include "NumberFromText.h"
#include "RuntimeError.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <limits>
#include <string>

namespace {

constexpr int megabyte = 1 << 20;

// A solve reads a megabyte in milliseconds; the bound leaves room for slow
// machines and sanitizer builds.
constexpr qint64 solveMilliseconds = 2000;

QString longText(const QString& kind, int length)
{
    if (kind == "digits")
        return QString(length, QLatin1Char('7'));
    if (kind == "blanks, then a digit")
        return QString(length - 1, QLatin1Char(' ')) + QLatin1Char('8');
    if (kind == "letters")
        return QString(length, QChar(0x0436));
    if (kind == "zeros, then a digit")
        return QString(length - 1, QLatin1Char('0')) + QLatin1Char('5');
    if (kind == "a long fraction")
        return QStringLiteral("0.") + QString(length - 3, QLatin1Char('0')) + QLatin1Char('1');
    if (kind == "hexadecimal digits")
        return QStringLiteral("&H") + QString(length - 2, QLatin1Char('F'));
    if (kind == "octal zeros, then a digit")
        return QStringLiteral("&O") + QString(length - 3, QLatin1Char('0')) + QLatin1Char('7');
    if (kind == "a long exponent")
        return QStringLiteral("1E-") + QString(length - 3, QLatin1Char('9'));
    return QString();
}

const QStringList megabyteKinds{"digits", "blanks, then a digit", "letters"};

// The shortest of a few readings, which is the one least disturbed by whatever
// else the machine does meanwhile.
qint64 nanosecondsToRead(const QString& text)
{
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        try {
            NumberFromText(view);
        } catch (const RuntimeError&) {
        }
        shortest = std::min(shortest, timer.nsecsElapsed());
    }
    return shortest;
}

}  // namespace

class LongTextsTest : public QObject {
    Q_OBJECT
private slots:
    void megabyteInABox_data();
    void megabyteInABox();
    void readingTimeGrowsWithTheLength_data();
    void readingTimeGrowsWithTheLength();
};

void LongTextsTest::megabyteInABox_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("kind");
    for (int program = 0; program < static_cast<int>(programs().size()); ++program) {
        // The last box: the solve reads every box before it too.
        const int box = static_cast<int>(programs()[program].boxes.size()) - 1;
        for (const QString& kind : megabyteKinds) {
            QTest::addRow("%s, %s", programs()[program].name, qPrintable(kind)) << program << box << kind;
        }
    }
}

void LongTextsTest::megabyteInABox()
{
    QFETCH(int, program);
    QFETCH(int, box);
    QFETCH(QString, kind);
    const Program& tested = programs()[program];
    FormProbe::ErrorRecorder recorder;
    const std::unique_ptr<Form> window = tested.makeWindow();
    QVERIFY(FormProbe::showAndActivate(*window));

    setText(*window, tested.boxes[box], longText(kind, megabyte));
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    click(*window, tested.solveButton);
    QVERIFY2(timer.elapsed() < solveMilliseconds, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QCoreApplication::processEvents();

    if (kind == "digits") {
        // Seven followed by a million digits is far beyond the Double range.
        QCOMPARE(recorder.errors().size(), std::size_t(1));
        QCOMPARE(recorder.errors()[0].message, overflowMessage());
        QCOMPARE(window->printedLines(), QStringList());
    } else {
        QCOMPARE(recorder.errors().size(), std::size_t(0));
        const QString fault = tested.faultInAnswer(*window, window->printedLines());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QCOMPARE(textOf(*window, tested.boxes[box]).size(), megabyte);

    // The window takes the next problem as if nothing had been.
    const qsizetype linesBefore = window->printedLines().size();
    click(*window, tested.clearButton);
    for (int i = 0; i < tested.sampleTexts.size(); ++i)
        FormProbe::typeInto(*window, tested.boxes[i], tested.sampleTexts[i]);
    FormProbe::click(*window, tested.solveButton);
    QCOMPARE(window->printedLines().mid(linesBefore), tested.sampleAnswer);
    QCOMPARE(recorder.errors().size(), std::size_t(kind == "digits" ? 1 : 0));
}

void LongTextsTest::readingTimeGrowsWithTheLength_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"digits", "blanks, then a digit", "letters", "zeros, then a digit", "a long fraction",
                             "hexadecimal digits", "octal zeros, then a digit", "a long exponent"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void LongTextsTest::readingTimeGrowsWithTheLength()
{
    QFETCH(QString, kind);
    const qint64 oneMegabyte = nanosecondsToRead(longText(kind, megabyte));
    const qint64 fourMegabytes = nanosecondsToRead(longText(kind, 4 * megabyte));
    QVERIFY2(oneMegabyte < solveMilliseconds * 1'000'000, qPrintable(QStringLiteral("%1 ns").arg(oneMegabyte)));
    // Four times the text takes about four times as long; a reading that went
    // over the text again for each character would take sixteen times.
    QVERIFY2(fourMegabytes < 8 * std::max<qint64>(oneMegabyte, 1'000'000),
             qPrintable(QStringLiteral("1 MB: %1 ns, 4 MB: %2 ns").arg(oneMegabyte).arg(fourMegabytes)));
}

QTEST_MAIN(LongTextsTest)
#include "tst_long_texts.moc"

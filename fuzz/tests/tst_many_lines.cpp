// A window that has drawn more lines than any screen could show: every click
// of solve draws one or two, and nothing ever takes one away.

#include "Form.h"

#include <QFontMetrics>
#include <QTest>

#include <limits>

namespace {

// A font so tall that the lines of a few hundred thousand clicks run past the
// int range of the text position, instead of the hundred million that the
// programs' own fonts would take.
FormDescription tallFontWindow()
{
    return FormDescription{
        .caption = "Строки",
        .clientWidth = 6000,
        .clientHeight = 4500,
        .font = {"MS Sans Serif", 10000, 204},
        .controls = {},
    };
}

}  // namespace

class ManyLinesTest : public QObject {
    Q_OBJECT
private slots:
    void textPositionOnlyMovesDown();
};

void ManyLinesTest::textPositionOnlyMovesDown()
{
    Form window(tallFontWindow());
    const int lineHeight = QFontMetrics(window.font()).height();
    if (lineHeight < 5000)
        QSKIP("no font face here is drawn that tall");

    const int linesPastTheIntRange = std::numeric_limits<int>::max() / lineHeight + 2;
    int previous = window.textPositionY();
    for (int line = 0; line < linesPastTheIntRange; ++line) {
        window.PrintLine({"Ответ", Integer(1)});
        const int position = window.textPositionY();
        if (position < previous)
            QFAIL(qPrintable(QStringLiteral("after line %1 the text position went from %2 to %3")
                                 .arg(line + 1)
                                 .arg(previous)
                                 .arg(position)));
        previous = position;
    }
    // The window still draws.
    window.grab();
}

QTEST_MAIN(ManyLinesTest)
#include "tst_many_lines.moc"

#include "Programs.h"

#include "ErrorReporter.h"
#include "Form1.h"

#include <cmath>

namespace {

// Small enough that a fuzzer runs the full search thousands of times, large
// enough that it still runs it for pair sums up to the forties.
constexpr double fuzzingPassLimit = 1e5;

QString described(const VARIANT& value)
{
    return QStringLiteral("%1:%2").arg(static_cast<int>(value.type())).arg(value.toDouble(), 0, 'g', 17);
}

// The values a solve sets: below 0 the loops set only the outer counter, to its
// start, and the other two keep what earlier solves left.
QString valuesSetBySolve(const nuts::Form1& form)
{
    QStringList values{described(form.pair1), described(form.pair2), described(form.pair3), described(form.boy1)};
    if (!(VARIANT(Integer(0)) > form.pairSum))
        values << described(form.boy2) << described(form.boy3);
    values << described(form.pairSum) << QString::number(form.total);
    return values.join(' ');
}

// Where the full search was short enough to make, the direct route must draw
// the same lines and leave the same values.
QString faultOfTheDirectRoute(const nuts::Form1& searched, const QStringList& drawn)
{
    const double n = std::floor(searched.pairSum.toDouble());
    if (!(n + 1 <= std::cbrt(fuzzingPassLimit)))
        return {};

    const ErrorReporter previous = SetErrorReporter([](QWidget&, const QString&, const QString&) {});
    const double limit = nuts::Form1::searchPassLimit;
    nuts::Form1::searchPassLimit = -1;
    nuts::Form1 direct;
    for (const char* box : {"Text1", "Text2", "Text3"})
        setText(direct, box, textOf(searched, box));
    click(direct, "Command2");
    nuts::Form1::searchPassLimit = limit;
    SetErrorReporter(previous);

    if (direct.printedLines() != drawn)
        return QStringLiteral("the direct route draws %1").arg(shown(direct.printedLines()));
    if (valuesSetBySolve(direct) != valuesSetBySolve(searched))
        return QStringLiteral("the direct route leaves %1, the search %2")
            .arg(valuesSetBySolve(direct), valuesSetBySolve(searched));
    return {};
}

QString faultInAnswer(const Form& window, const QStringList& drawn)
{
    static const LinePattern answer = LinePattern().text("У мальчиков всего").wholeNumber().text("орехов");
    static const QString none = QStringLiteral("Задача не имеет решения!");

    const auto& form = static_cast<const nuts::Form1&>(window);
    if (drawn.isEmpty() || drawn.size() != (form.total == 0 ? 2 : 1))
        return QStringLiteral("the total line, and the message where the total is 0, expected");
    const std::optional<QStringList> numbers = answer.match(drawn[0]);
    if (!numbers)
        return QStringLiteral("not a total line");
    if (*numbers != QStringList{PrintItem(form.total).text()})
        return QStringLiteral("the line does not draw the total");
    if (drawn.size() == 2 && drawn[1] != none)
        return QStringLiteral("not the message");
    return faultOfTheDirectRoute(form, drawn);
}

}  // namespace

const Program& nutsProgram()
{
    static const Program program{
        .name = "nuts",
        .makeWindow = [] { return std::make_unique<nuts::Form1>(); },
        .boxes = {"Text1", "Text2", "Text3"},
        .solveButton = "Command2",
        .clearButton = "Command1",
        .result = [](const Form& window) -> double { return static_cast<const nuts::Form1&>(window).total; },
        .faultInAnswer = faultInAnswer,
        .keepSolvesShort = [] { nuts::Form1::searchPassLimit = fuzzingPassLimit; },
        .sampleTexts = {"11", "12", "13"},
        .sampleAnswer = {"У мальчиков всего 18 орехов"},
    };
    return program;
}

/*
 * Describes the cage program and judges its single line by the solution count left in the window:
 * the message needs a count of 0, an answer line a count of 1. The numbers drawn are held only to
 * the pattern's form.
 */
#include "Programs.h"

#include "Form1.h"

namespace {

QString faultInAnswer(const Form& window, const QStringList& drawn)
{
    // The first text ends in a blank and the number brings its own, so 23 comes after two blanks,
    // as in the sample.
    static const LinePattern answer =
        LinePattern().text("Фазанов - ").wholeNumber().text(", кроликов - ").number();
    static const QString none = QStringLiteral("Задача не имеет решения!");

    const auto& form = static_cast<const cage::Form1&>(window);
    if (drawn.size() != 1)
        return QStringLiteral("one line expected");
    if (drawn[0] == none)
        return form.solutions == Integer(0) ? QString() : QStringLiteral("no solution drawn, but one counted");
    if (!answer.match(drawn[0]))
        return QStringLiteral("not an answer line");
    return form.solutions == Integer(1) ? QString() : QStringLiteral("a solution drawn, but not counted once");
}

}  // namespace

const Program& cageProgram()
{
    // The sample adds up: 23 + 12 = 35 and 2 * 23 + 4 * 12 = 94.
    static const Program program{
        .name = "cage",
        .makeWindow = [] { return std::make_unique<cage::Form1>(); },
        .boxes = {"Text1", "Text2"},
        .solveButton = "Command1",
        .clearButton = "Command2",
        .result = [](const Form& window) { return static_cast<const cage::Form1&>(window).solutions.toDouble(); },
        .faultInAnswer = faultInAnswer,
        .keepSolvesShort = {},
        .sampleTexts = {"35", "94"},
        .sampleAnswer = {"Фазанов -  23 , кроликов -  12 "},
    };
    return program;
}

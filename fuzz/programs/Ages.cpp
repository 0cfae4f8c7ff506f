/*
 * Describes the ages program to its testers and judges the line that a solve draws. The check
 * settles which of two answers was drawn, then holds it against the values the solve left in the
 * window, so a well-formed line drawn from other values is still a fault.
 */
#include "Programs.h"

#include "Form1.h"

namespace {

QString faultInAnswer(const Form& window, const QStringList& drawn)
{
    static const LinePattern answer = LinePattern()
                                          .text("Через")
                                          .wholeNumber()
                                          .text("лет дочери будет")
                                          .number()
                                          .text("лет, а матери")
                                          .number()
                                          .text("лет");
    static const QString past = QStringLiteral("Такая ситуация уже была");

    const auto& form = static_cast<const ages::Form1&>(window);
    if (drawn.size() != 1)
        return QStringLiteral("one line expected");
    // The message fits only where years is 0 and the ratio times the daughter's age exceeds the
    // mother's: 3 * 15 > 40 would do, 3 * 15 > 45 would not.
    if (drawn[0] == past) {
        if (form.years != 0 || !(form.ratio * form.daughterAge > form.motherAge))
            return QStringLiteral("the moment is not in the past");
        return {};
    }
    const std::optional<QStringList> numbers = answer.match(drawn[0]);
    if (!numbers)
        return QStringLiteral("not an answer line");
    // Compared as drawn text, blanks included, in the order the pattern captures them.
    if (*numbers != QStringList{PrintItem(form.years).text(), PrintItem(form.daughterAge).text(),
                                PrintItem(form.motherAge).text()})
        return QStringLiteral("the line does not draw the values");
    // For the sample, 3 * 15 == 45 holds.
    if (!(form.ratio * form.daughterAge == form.motherAge))
        return QStringLiteral("the ages drawn do not match the ratio");
    return {};
}

}  // namespace

const Program& agesProgram()
{
    // An empty keepSolvesShort throws when called, so a caller has to test it first.
    static const Program program{
        .name = "ages",
        .makeWindow = [] { return std::make_unique<ages::Form1>(); },
        .boxes = {"Text1", "Text2", "Text3"},
        .solveButton = "Command1",
        .clearButton = "Command2",
        .result = [](const Form& window) -> double { return static_cast<const ages::Form1&>(window).years; },
        .faultInAnswer = faultInAnswer,
        .keepSolvesShort = {},
        .sampleTexts = {"8", "38", "3"},
        .sampleAnswer = {"Через 7 лет дочери будет 15 лет, а матери 45 лет"},
    };
    return program;
}

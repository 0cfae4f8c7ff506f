/*
 * Describes the tickets program and judges what its solve draws: either the message alone, or one
 * line for each price. Answer lines must have the right form, draw the window's own values and add
 * up to the money, checked in that order, so the fault returned names the first check that failed.
 */
#include "Programs.h"

#include "Form1.h"

namespace {

QString faultInAnswer(const Form& window, const QStringList& drawn)
{
    static const LinePattern cheap = LinePattern().text("Билетов по").number().text("руб. -").wholeNumber().text("штук");
    // The second count is a difference, not a stored field, so it may draw as any number and not
    // just a whole one.
    static const LinePattern dear = LinePattern().text("Билетов по").number().text("руб. -").number().text("штук");
    static const QString none = QStringLiteral("Решений нет!");

    const auto& form = static_cast<const tickets::Form1&>(window);
    const VARIANT count = form.cheapCount;
    // The message is right only once the count has gone past the pupils: with 100 pupils, 101
    // passes and 100 does not.
    if (drawn == QStringList{none})
        return count > form.pupils ? QString() : QStringLiteral("no solution drawn before the count passed the pupils");
    if (drawn.size() != 2)
        return QStringLiteral("two answer lines or the message expected");
    const std::optional<QStringList> first = cheap.match(drawn[0]);
    const std::optional<QStringList> second = dear.match(drawn[1]);
    if (!first || !second)
        return QStringLiteral("not answer lines");
    if (*first != QStringList{PrintItem(form.cheapPrice).text(), PrintItem(form.cheapCount).text()}
        || *second != QStringList{PrintItem(form.dearPrice).text(), PrintItem(form.pupils - count).text()})
        return QStringLiteral("the lines do not draw the values");
    // For the sample, 30 * 60 + 40 * (100 - 60) = 1800 + 1600 = 3400.
    if (!(form.money == form.cheapPrice * count + form.dearPrice * (form.pupils - count)))
        return QStringLiteral("the tickets drawn do not cost the money");
    return {};
}

}  // namespace

const Program& ticketsProgram()
{
    static const Program program{
        .name = "tickets",
        .makeWindow = [] { return std::make_unique<tickets::Form1>(); },
        .boxes = {"Text1", "Text2", "Text3", "Text4"},
        .solveButton = "Command1",
        .clearButton = "Command2",
        .result = [](const Form& window) -> double { return static_cast<const tickets::Form1&>(window).cheapCount; },
        .faultInAnswer = faultInAnswer,
        .keepSolvesShort = {},
        .sampleTexts = {"100", "3400", "30", "40"},
        .sampleAnswer = {"Билетов по 30 руб. - 60 штук", "Билетов по 40 руб. - 40 штук"},
    };
    return program;
}

#pragma once

#include "Form.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the fuzzer and the long-text tests know of each program: how to make its
// window, where its boxes and buttons are, and which lines one solve may draw.
// Only the programs of the build are listed.
struct Program {
    const char* name;
    std::function<std::unique_ptr<Form>()> makeWindow;
    std::vector<const char*> boxes;
    const char* solveButton;
    const char* clearButton;
    // The result that clear sets back to 0.
    std::function<double(const Form&)> result;
    // What is wrong with the lines that one solve, which reported no error, drew
    // on the window; empty where they are one of the program's answers and agree
    // with the values the solve left.
    std::function<QString(const Form&, const QStringList& drawn)> faultInAnswer;
    // Keeps every solve short enough for a fuzzer's thousands of runs; only a
    // program whose solve can take long has one.
    std::function<void()> keepSolvesShort;
    // The problem of the statement and the lines that answer it.
    QStringList sampleTexts;
    QStringList sampleAnswer;
};

const std::vector<Program>& programs();

// The runtime's message for the one error it reports.
QString overflowMessage();

// Clicks the button through the window's own click dispatch, as a person would.
void click(Form& window, const char* buttonName);
void setText(Form& window, const char* boxName, const QString& text);
QString textOf(const Form& window, const char* boxName);

// A line the way a program draws it: its texts literally, its numbers as
// PrintLine draws numbers, with a blank or minus sign in front and a blank behind.
class LinePattern {
public:
    LinePattern& text(const char* utf8);
    LinePattern& number();
    // A whole number within the Integer range, as an Integer value draws.
    LinePattern& wholeNumber();

    // The numbers of the line as drawn, blanks included, where the line is the
    // pattern in full; nothing where it is not.
    std::optional<QStringList> match(const QString& line) const;

private:
    LinePattern& add(const QString& piece);

    QString pattern_;
    QRegularExpression expression_;
};

// Lines as a test shows them in a message.
QString shown(const QStringList& lines);

// Drives the real windows of the programs with fuzzed box texts and clicks, and
// checks after every click what must hold whatever was typed.
//
// An input is the program's first letter (a, c, t or n; any other byte picks by
// its value), then steps separated by '|':
//   1 to 9, then a text: the text goes into that box, as by pasting it;
//   s: a click on solve;  c: a click on clear;  p: the window shown and repainted;
//   e, then four bytes: the window system shows that area again, as after another
//   window covered it (left, top, width and height, 4 pixels a unit).
// After the steps, clear and solve must still give an answer.

#include "Programs.h"

#include "ErrorReporter.h"

#include <QApplication>
#include <QByteArray>
#include <QExposeEvent>
#include <QList>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Reported {
    QString title;
    QString message;
};

std::vector<Reported>& reported()
{
    static std::vector<Reported> errors;
    return errors;
}

[[noreturn]] void fail(const Program& program, const QString& step, const QString& fault)
{
    std::fprintf(stderr, "%s, %s: %s\n", program.name, qPrintable(step), qPrintable(fault));
    std::abort();
}

class Run {
public:
    explicit Run(const Program& program) : program_(program), window_(program.makeWindow()) {}

    void setText(int box, const QString& text)
    {
        const char* name = program_.boxes[box % program_.boxes.size()];
        ::setText(*window_, name, text);
    }

    void solve(const QString& step)
    {
        QStringList textsBefore;
        for (const char* box : program_.boxes)
            textsBefore.push_back(textOf(*window_, box));
        const qsizetype linesBefore = window_->printedLines().size();
        reported().clear();

        click(*window_, program_.solveButton);

        const QStringList drawn = window_->printedLines().mid(linesBefore);
        QStringList textsAfter;
        for (const char* box : program_.boxes)
            textsAfter.push_back(textOf(*window_, box));
        if (textsAfter != textsBefore)
            fail(program_, step, QStringLiteral("solve changed the boxes"));
        if (reported().empty()) {
            const QString fault = program_.faultInAnswer(*window_, drawn);
            if (!fault.isEmpty())
                fail(program_, step, fault + QStringLiteral(": ") + shown(drawn));
            return;
        }
        // The only error is an overflow; it ends the solve before anything is drawn.
        if (reported().size() != 1 || reported()[0].message != overflowMessage()
            || reported()[0].title != window_->windowTitle())
            fail(program_, step, QStringLiteral("not one overflow reported: ") + reported()[0].message);
        if (!drawn.isEmpty())
            fail(program_, step, QStringLiteral("an overflow after drawing ") + shown(drawn));
    }

    void clear(const QString& step)
    {
        reported().clear();
        click(*window_, program_.clearButton);
        if (!reported().empty())
            fail(program_, step, QStringLiteral("clear reported an error"));
        for (const char* box : program_.boxes) {
            if (!textOf(*window_, box).isEmpty())
                fail(program_, step, QStringLiteral("clear left text in ") + box);
        }
        if (program_.result(*window_) != 0)
            fail(program_, step, QStringLiteral("clear left the result at %1").arg(program_.result(*window_)));
    }

    void repaint()
    {
        window_->show();
        QCoreApplication::processEvents();
    }

    void expose(const QByteArray& area)
    {
        const auto unit = [&](int i) { return i < area.size() ? 4 * static_cast<unsigned char>(area[i]) : 0; };
        QExposeEvent event{QRegion(unit(0), unit(1), unit(2), unit(3))};
        QCoreApplication::sendEvent(window_->windowHandle(), &event);
        QCoreApplication::processEvents();
    }

    // Whatever came before, the window takes the next problem.
    void solveAfterAll()
    {
        clear(QStringLiteral("the last clear"));
        solve(QStringLiteral("the last solve"));
        if (!reported().empty())
            fail(program_, QStringLiteral("the last solve"), QStringLiteral("the empty boxes gave an error"));
    }

private:
    const Program& program_;
    std::unique_ptr<Form> window_;
};

const Program& programFor(char letter)
{
    for (const Program& program : programs()) {
        if (program.name[0] == letter)
            return program;
    }
    return programs()[static_cast<unsigned char>(letter) % programs().size()];
}

// Enough for a solve between every two texts of every box, twice over.
constexpr int mostSteps = 24;

}  // namespace

// Fontconfig, which Qt's font lookup starts, keeps a cache for the life of the
// process and never frees it; nothing of the programs is covered by this.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics go first, and an application
    // object left for the exit handlers would crash in its destructor.
    new QApplication(*argc, *argv);
    SetErrorReporter([](QWidget&, const QString& title, const QString& message) {
        reported().push_back(Reported{title, message});
    });
    for (const Program& program : programs()) {
        if (program.keepSolvesShort)
            program.keepSolvesShort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Program& program = programFor(static_cast<char>(data[0]));
    Run run(program);
    const QList<QByteArray> steps =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)).split('|');
    int number = 0;
    for (const QByteArray& step : steps) {
        if (step.isEmpty())
            continue;
        if (++number > mostSteps)
            break;
        const QString name = QStringLiteral("step %1 (%2)").arg(number).arg(QLatin1Char(step[0]));
        const char kind = step[0];
        if (kind >= '1' && kind <= '9')
            run.setText(kind - '1', QString::fromUtf8(step.mid(1)));
        else if (kind == 's')
            run.solve(name);
        else if (kind == 'c')
            run.clear(name);
        else if (kind == 'p')
            run.repaint();
        else if (kind == 'e')
            run.expose(step.mid(1));
    }
    run.solveAfterAll();
    return 0;
}

// Times the solvers' longest searches, each as the median of repeated runs:
//
//     build/bin/solver-bench
//
// The last line compares the nuts search over VARIANTs with the same loop over
// plain doubles; a build type other than RelWithDebInfo or Release says little.

#include "Form.h"
#include "RuntimeError.h"

#include "../nuts/Form1.h"
#ifdef BENCH_AGES
#include "../ages/Form1.h"
#endif
#ifdef BENCH_CAGE
#include "../cage/Form1.h"
#endif
#ifdef BENCH_TICKETS
#include "../tickets/Form1.h"
#endif

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

double medianSeconds(int runs, const std::function<void()>& run)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

void type(Form& form, std::initializer_list<const char*> texts)
{
    int box = 1;
    for (const char* text : texts) {
        const QString name = QStringLiteral("Text%1").arg(box++);
        qobject_cast<QLineEdit*>(form.control(name.toUtf8().constData()).widget)->setText(QString::fromUtf8(text));
    }
}

// The longest solves end in an overflow; the time up to it is what counts.
void solveToItsEnd(const std::function<void()>& solve)
{
    try {
        solve();
    } catch (const RuntimeError&) {
    }
}

void report(const char* what, double seconds)
{
    std::printf("%-62s %10.6f s\n", what, seconds);
}

// Read through volatiles, so that the compiler cannot work the plain loop out
// while building it.
volatile double plainPair1 = 100;
volatile double plainPair2 = 100;
volatile double plainPair3 = 100;
volatile double plainTotal = 0;

// The nuts search over plain doubles: the same passes, the same three sums and
// three comparisons in each, none of them skipped.
void plainSearch()
{
    const double pair1 = plainPair1;
    const double pair2 = plainPair2;
    const double pair3 = plainPair3;
    const double pairSum = pair1 + pair2 + pair3;
    double total = 0;
    for (double boy1 = 0; boy1 <= pairSum; ++boy1) {
        for (double boy2 = 0; boy2 <= pairSum; ++boy2) {
            for (double boy3 = 0; boy3 <= pairSum; ++boy3) {
                if ((pair1 == boy1 + boy2) & (pair2 == boy1 + boy3) & (pair3 == boy2 + boy3))
                    total = boy1 + boy2 + boy3;
            }
        }
    }
    plainTotal = total;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    nuts::Form1 nutsForm;
    type(nutsForm, {"100", "100", "100"});
    const double search = medianSeconds(5, [&] { nutsForm.Command2_Click(); });
    const double plain = medianSeconds(5, plainSearch);
    if (nutsForm.total != 150 || plainTotal != 150)
        std::printf("warning: the searches found %d and %g, not 150\n", nutsForm.total, plainTotal);
    report("nuts search, 100 100 100 (301^3 passes)", search);
    report("the same loop over plain doubles", plain);

    type(nutsForm, {"1000", "1000", "1000"});
    report("nuts direct route, 1000 1000 1000", medianSeconds(1001, [&] { nutsForm.Command2_Click(); }));

#ifdef BENCH_AGES
    ages::Form1 agesForm;
    type(agesForm, {"1", "32770", "2"});
    report("ages 1 32770 2 (32768 years, then overflow)",
           medianSeconds(101, [&] { solveToItsEnd([&] { agesForm.Command1_Click(); }); }));
#endif
#ifdef BENCH_CAGE
    cage::Form1 cageForm;
    type(cageForm, {"8191", "1"});
    report("cage 8191 heads (8192 splits)", medianSeconds(101, [&] { cageForm.Command1_Click(); }));
#endif
#ifdef BENCH_TICKETS
    tickets::Form1 ticketsForm;
    type(ticketsForm, {"40000", "1", "1", "1"});
    report("tickets 40000 pupils, no match (32768 counts, then overflow)",
           medianSeconds(101, [&] { solveToItsEnd([&] { ticketsForm.Command1_Click(); }); }));
#endif

    std::printf("variant search / plain loop: %.2f\n", search / plain);
    return 0;
}

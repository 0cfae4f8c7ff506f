#include "Form1.h"

#include "CountedLoop.h"
#include "Form1Description.h"

#include <cmath>

namespace nuts {

namespace {

// Whether a count the pair sums fix is one of those the loops try: 0 to n.
bool isTriedCount(double count, double n)
{
    return count >= 0 && count <= n && count == std::floor(count);
}

// A loop counter that has counted up to the value from the Integer 0 by the
// Integer 1: it stays an Integer up to 32767 and widens to a Double beyond.
VARIANT counterAt(double value)
{
    if (value <= 32767)
        return VARIANT(static_cast<Integer>(value));
    return VARIANT(value);
}

}  // namespace

Form1::Form1()
    : Form(Form1Description), Text1(textBox("Text1")), Text2(textBox("Text2")), Text3(textBox("Text3"))
{
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
}

void Form1::Command1_Click()
{
    Text1.setText("");
    Text2.setText("");
    Text3.setText("");
    total = 0;
}

// The five evaluations of one pass of the search, in their order, all of them.
// The passes are the whole cost of a solve, and a call to this in each of them
// costs a good part of a pass.
[[gnu::always_inline]] inline VARIANT Form1::countsMatch() const
{
    const VARIANT firstPair = Equality(pair1, boy1 + boy2);
    const VARIANT secondPair = Equality(pair2, boy1 + boy3);
    const VARIANT firstTwoPairs = And(firstPair, secondPair);
    const VARIANT thirdPair = Equality(pair3, boy2 + boy3);
    return And(firstTwoPairs, thirdPair);
}

void Form1::Command2_Click()
{
    total = 0;
    pair1 = NumberFromText(Text1.text());
    pair2 = NumberFromText(Text2.text());
    pair3 = NumberFromText(Text3.text());
    pairSum = (pair1 + pair2) + pair3;
    // Where the search would keep the window frozen for long, the same outcome
    // is found without it.
    if (searchPasses() > searchPassLimit) {
        findTheMatchDirectly();
    } else {
        for (CountedLoop outer(boy1, Integer(0), pairSum, Integer(1)); outer.running(); outer.next()) {
            for (CountedLoop middle(boy2, Integer(0), pairSum, Integer(1)); middle.running(); middle.next()) {
                for (CountedLoop inner(boy3, Integer(0), pairSum, Integer(1)); inner.running(); inner.next()) {
                    if (countsMatch().holds())
                        total = NarrowedToInteger((boy1 + boy2) + boy3);
                }
            }
        }
    }
    PrintLine({"У мальчиков всего", total, "орехов"});
    if (total == 0)
        PrintLine({"Задача не имеет решения!"});
}

// (n + 1)³ for n the whole part of pairSum; none when pairSum is below 0.
double Form1::searchPasses() const
{
    if (VARIANT(Integer(0)) > pairSum)
        return 0;
    const double counts = std::floor(pairSum.toDouble()) + 1;
    return counts * counts * counts;
}

// Past the pass limit the search would freeze the window for minutes, or years.
// But the three pair sums fix the three counts, so only one combination can
// match: this tries that one with the search's own comparison and leaves total
// and the counters as the complete search would, failing where it would fail.
void Form1::findTheMatchDirectly()
{
    if (VARIANT(Integer(0)) > pairSum) {
        boy1 = Integer(0);  // the outer loop takes its start and runs no pass
        return;
    }
    const double n = std::floor(pairSum.toDouble());
    const double p1 = pair1.toDouble();
    const double p2 = pair2.toDouble();
    const double p3 = pair3.toDouble();
    const double first = (p1 + p2 - p3) / 2;
    const double second = (p1 - p2 + p3) / 2;
    const double third = (p2 + p3 - p1) / 2;
    if (isTriedCount(first, n) && isTriedCount(second, n) && isTriedCount(third, n)) {
        boy1 = counterAt(first);
        boy2 = counterAt(second);
        boy3 = counterAt(third);
        if (countsMatch().holds())
            total = NarrowedToInteger((boy1 + boy2) + boy3);
    }
    boy1 = counterAt(n + 1);
    boy2 = counterAt(n + 1);
    boy3 = counterAt(n + 1);
}

}  // namespace nuts

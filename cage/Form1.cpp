#include "Form1.h"

#include "CountedLoop.h"
#include "Form1Description.h"

namespace cage {

Form1::Form1() : Form(Form1Description), Text1(textBox("Text1")), Text2(textBox("Text2"))
{
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
}

void Form1::Command1_Click()
{
    solutions = Integer(0);
    heads = NumberFromText(Text1.text());
    legs = NumberFromText(Text2.text());
    // Tries every split, also after a match. From 8192 heads up the first
    // split's legs do not fit legsNow, and the narrowing ends the solve there,
    // before anything is drawn.
    for (CountedLoop loop(pheasants, Integer(0), heads, Integer(1)); loop.running(); loop.next()) {
        const VARIANT pheasantLegs = pheasants * Integer(2);
        const VARIANT rabbitLegs = (heads - pheasants) * Integer(4);
        legsNow = NarrowedToInteger(pheasantLegs + rabbitLegs);
        if (legsNow == legs) {
            solutions = solutions + Integer(1);
            PrintLine({"Фазанов - ", pheasants, ", кроликов - ", heads - pheasants});
        }
    }
    if (solutions == Integer(0))
        PrintLine({"Задача не имеет решения!"});
}

void Form1::Command2_Click()
{
    Text1.setText("");
    Text2.setText("");
    solutions = Integer(0);
}

}  // namespace cage

#include "Form1.h"

#include "Form1Description.h"

namespace tickets {

Form1::Form1()
    : Form(Form1Description),
      Text1(textBox("Text1")),
      Text2(textBox("Text2")),
      Text3(textBox("Text3")),
      Text4(textBox("Text4"))
{
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
}

void Form1::Command1_Click()
{
    cheapCount = 0;
    pupils = NumberFromText(Text1.text());
    money = NumberFromText(Text2.text());
    cheapPrice = NumberFromText(Text3.text());
    dearPrice = NumberFromText(Text4.text());
    // The count is tested before it grows, so count 0 is always tried and a count
    // equal to the pupils still is. Where the pupils reach past the Integer range
    // and no count fits, the increment past 32767 fails and ends the solve.
    while (!(money == cheapPrice * cheapCount + dearPrice * (pupils - cheapCount))) {
        Increment(cheapCount);
        if (cheapCount > pupils) {
            PrintLine({"Решений нет!"});
            return;
        }
    }
    PrintLine({"Билетов по", cheapPrice, "руб. -", cheapCount, "штук"});
    PrintLine({"Билетов по", dearPrice, "руб. -", pupils - cheapCount, "штук"});
}

void Form1::Command2_Click()
{
    Text1.setText("");
    Text2.setText("");
    Text3.setText("");
    Text4.setText("");
    cheapCount = 0;
}

}  // namespace tickets

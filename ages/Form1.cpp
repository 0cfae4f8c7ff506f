#include "Form1.h"

#include "Form1Description.h"

namespace ages {

Form1::Form1()
    : Form(Form1Description), Text1(textBox("Text1")), Text2(textBox("Text2")), Text3(textBox("Text3"))
{
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
}

void Form1::Command1_Click()
{
    years = 0;
    daughterAge = NumberFromText(Text1.text());
    motherAge = NumberFromText(Text2.text());
    ratio = NumberFromText(Text3.text());
    if (ratio * daughterAge > motherAge) {
        PrintLine({"Такая ситуация уже была"});
        return;
    }
    // Counts up the years until the product meets the mother's age. Where no year
    // of the Integer range does, the increment past 32767 fails and ends the solve.
    while (!(ratio * daughterAge == motherAge)) {
        Increment(years);
        motherAge = motherAge + Integer(1);
        daughterAge = daughterAge + Integer(1);
    }
    PrintLine({"Через", years, "лет дочери будет", daughterAge, "лет, а матери", motherAge, "лет"});
}

void Form1::Command2_Click()
{
    Text1.setText("");
    Text2.setText("");
    Text3.setText("");
    years = 0;
}

}  // namespace ages

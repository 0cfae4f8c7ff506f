#pragma once

#include "Form.h"
#include "Integer.h"
#include "TextBox.h"
#include "Variant.h"

namespace ages {

// The window of the mother-and-daughter ages problem.
class Form1 : public Form {
public:
    Form1();

    VARIANT daughterAge;
    VARIANT motherAge;
    VARIANT ratio;
    Integer years = 0;

    // Solve.
    void Command1_Click();
    // Clear.
    void Command2_Click();

private:
    TextBox Text1;
    TextBox Text2;
    TextBox Text3;
};

}  // namespace ages

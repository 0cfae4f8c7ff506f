#pragma once

#include "Form.h"
#include "Integer.h"
#include "TextBox.h"
#include "Variant.h"

namespace cage {

// The window of the pheasants-and-rabbits problem.
class Form1 : public Form {
public:
    Form1();

    VARIANT solutions;
    VARIANT heads;
    VARIANT legs;
    VARIANT pheasants;
    Integer legsNow = 0;

    // Solve.
    void Command1_Click();
    // Clear.
    void Command2_Click();

private:
    TextBox Text1;
    TextBox Text2;
};

}  // namespace cage

#pragma once

#include "Form.h"
#include "Integer.h"
#include "TextBox.h"
#include "Variant.h"

namespace tickets {

// The window of the cinema-tickets problem.
class Form1 : public Form {
public:
    Form1();

    VARIANT pupils;
    VARIANT money;
    VARIANT cheapPrice;
    VARIANT dearPrice;
    Integer cheapCount = 0;

    // Solve.
    void Command1_Click();
    // Clear.
    void Command2_Click();

private:
    TextBox Text1;
    TextBox Text2;
    TextBox Text3;
    TextBox Text4;
};

}  // namespace tickets

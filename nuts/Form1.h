#pragma once

#include "Form.h"
#include "Integer.h"
#include "TextBox.h"
#include "Variant.h"

namespace nuts {

// The window of the three boys' nuts problem.
class Form1 : public Form {
public:
    Form1();

    VARIANT pair1;
    VARIANT pair2;
    VARIANT pair3;
    VARIANT boy1;
    VARIANT boy2;
    VARIANT boy3;
    VARIANT pairSum;
    Integer total = 0;

    // Clear.
    void Command1_Click();
    // Solve.
    void Command2_Click();

    // The most passes solve lets the full search make; about a second's worth.
    // Tests lower it to send small problems the direct way as well.
    static inline double searchPassLimit = 1e8;

private:
    double searchPasses() const;
    VARIANT countsMatch() const;
    void findTheMatchDirectly();

    TextBox Text1;
    TextBox Text2;
    TextBox Text3;
};

}  // namespace nuts

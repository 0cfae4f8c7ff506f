/*
 * Describes the window of the heads-and-legs problem as plain data: caption, size, fonts,
 * background picture and seven controls. Form's constructor turns it into pixels, widgets and
 * painted labels, and Form1 then looks its boxes and buttons up by the names given here.
 */
#include "Form1Description.h"

namespace cage {

namespace {

using namespace ControlKinds;

// The sizes become whole pixels at 96 dots per inch: 8.25 points are 11 pixels, 13.5 points are
// 18.
const FontSpec small{"MS Sans Serif", 8.25, 204};
const FontSpec statement{"MS Sans Serif", 13.5, 204};

}  // namespace

// The order of the rows is the stacking order, first on top; the tab order comes from the last
// column alone. Renaming a box or button here makes the lookup in Form1's constructor throw.
const FormDescription Form1Description{
    .caption = "Form1",
    .clientWidth = 12570,
    .clientHeight = 8730,
    .font = {"MS Sans Serif", 18, 204},
    .drawingKept = false,
    .picture = ":/cage/pheasant-and-rabbit.jpg",
    .controls = {
        // kind         name        caption                                 left   top  width height font       tab
        {CommandButton, "Command2", "Очистить",                               600, 7320, 2175,  975, small,     3},
        {CommandButton, "Command1", "Решить задачу",                          600, 6120, 2415,  615, small,     2},
        {TextBox,       "Text2",    nullptr,                                 3480, 2400, 1815,  735, small,     1},
        {TextBox,       "Text1",    nullptr,                                  480, 2400, 1935,  735, small,     0},
        {Label,         "Label3",   "В клетке сидят фазаны и кролики. Известно, что всего у них 35 голов и "
                                    "94 ноги. Определить количество фазанов и кроликов.",
                                                                             7560,  600, 3975, 2295, statement, 6},
        {Label,         "Label2",   "Сколько всего ног?",                    3480, 1440, 1815,  615, small,     5},
        {Label,         "Label1",   "Сколько всего голов?",                   480, 1440, 1935,  615, small,     4},
    },
};

}  // namespace cage

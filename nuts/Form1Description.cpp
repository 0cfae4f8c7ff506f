/*
 * Holds the layout of the nuts window as data: its caption, size, fonts and the table of controls
 * that the constructor of Form1 hands to Form. Positions and sizes are in twips, 15 to a pixel, so
 * the width of 12510 gives 834 pixels. Form1 looks its boxes and buttons up by the names given
 * here, so a name changed in the table has to change there too.
 */
#include "Form1Description.h"

namespace nuts {

namespace {

using namespace ControlKinds;

const FontSpec small{"MS Sans Serif", 8.25, 204};
const FontSpec statement{"MS Sans Serif", 13.5, 204};

}  // namespace

// The tab column, not the order of the rows, sets where Tab goes: Command1 has 0 and comes first,
// though it is the fifth row. With drawingKept false, an answer is gone once its area is exposed
// again.
const FormDescription Form1Description{
    .caption = "Form1",
    .clientWidth = 12510,
    .clientHeight = 10020,
    .font = {"MS Sans Serif", 18, 204},
    .foreColour = SystemColour::HighlightedText,
    .drawingKept = false,
    .controls = {
        // kind         name        caption                                left   top  width height font       tab
        {TextBox,       "Text3",    nullptr,                               6000, 3120,  2175,  615, small,     4},
        {TextBox,       "Text2",    nullptr,                               2880, 3120,  2175,  615, small,     3},
        {TextBox,       "Text1",    nullptr,                                  0, 3120,  2175,  615, small,     2},
        {CommandButton, "Command2", "Решить задачу",                       8880, 4560,  3135,  855, small,     1},
        {CommandButton, "Command1", "Очистить",                               0, 4440,  3255,  975, small,     0},
        {Label,         "Label4",   "У Андрея и Бори 11 орехов. У Андрея и Вовы - 12 орехов. У Вовы и Бори - "
                                    "13 орехов. Сколько всего было орехов у мальчиков?",
                                                                              0,  960,  9375,  975, statement, 8},
        {Label,         "Label3",   "Сколько орехов у Вовы и Бори?",       6000, 2280,  2175,  495, small,     7},
        {Label,         "Label2",   "Сколько орехов у Андрея и Вовы?",     2880, 2280,  2175,  495, small,     6},
        {Label,         "Label1",   "Сколько орехов у Андрея и Бори?",        0, 2280,  2175,  495, small,     5},
        {Image,         "Image1",   nullptr,                                  0,    0, 17280, 12960, {},       {},
         ":/nuts/nuts.bmp"},
    },
};

}  // namespace nuts

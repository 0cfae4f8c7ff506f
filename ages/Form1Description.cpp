/*
 * Holds the fixed look of the ages window as data: size, fonts, colours, picture and the list of
 * controls, which Form1's constructor passes on to Form. Form1 finds its boxes and buttons again
 * by the names given here, so a name changed in this table has to change in Form1.cpp too.
 */
#include "Form1Description.h"

namespace ages {

namespace {

using namespace ControlKinds;

// Used by every control but Label4; 8.25 points make 11 pixels at 96 dots per inch.
const FontSpec small{"MS Sans Serif", 8.25, 204};

}  // namespace

// Lengths are in fifteenths of a pixel: 10950 / 15 gives a client width of 730. The tab numbers
// set the focus order, starting from 0 at Command1. The empty font of Label4 stands for the form's
// own.
const FormDescription Form1Description{
    .caption = "Задача1",
    .clientWidth = 10950,
    .clientHeight = 8220,
    .font = {"MS Sans Serif", 13.5, 204},
    .foreColour = SystemColour::WindowBackground,
    .backColour = SystemColour::InactiveTitleBar,
    .drawingKept = true,
    .picture = ":/ages/mother-and-daughter.jpg",
    .controls = {
        // kind         name        caption                                left   top  width height font   tab
        {CommandButton, "Command2", "очистить",                               0, 6600, 1815,  615, small, 7},
        {TextBox,       "Text3",    nullptr,                               5400, 2400, 2655,  735, small, 3},
        {TextBox,       "Text2",    nullptr,                               2880, 2400, 2295,  735, small, 2},
        {TextBox,       "Text1",    nullptr,                                  0, 2400, 2415,  735, small, 1},
        {CommandButton, "Command1", "Решить задачу",                          0, 7440, 1815,  615, small, 0},
        {Label,         "Label4",   "Дочери 8 лет, а матери 38 лет. Через сколько лет мать будет старше "
                                    "дочери в 3 раза?",                     240, 4200, 6855, 1095, {},    8},
        {Label,         "Label3",   "Во сколько раз мать старше дочери",   5520, 1080, 2655,  615, small, 6},
        {Label,         "Label2",   "Сколько лет матери",                  2880, 1080, 2295,  615, small, 5},
        {Label,         "Label1",   "Сколько лет дочери",                     0, 1080, 2415,  615, small, 4},
    },
};

}  // namespace ages

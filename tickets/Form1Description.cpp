/*
 * Lays out the window as constant data: its size, its font and one row per control. `Form1` hands
 * this to its `Form` base, then finds its boxes and ties its buttons to handlers by the names in
 * the rows, so a row can't be renamed here alone.
 */
#include "Form1Description.h"

namespace tickets {

namespace {

using namespace ControlKinds;

// Has to stay above the description, since objects in one source file are initialised from top to
// bottom and the rows read it.
const FontSpec small{"MS Sans Serif", 8.25, 204};

}  // namespace

// Positions and sizes use 15 units to a pixel, so the width 11820 becomes 788. Rows run from front
// to back, which puts `Image1` beneath the rest. A row with an empty font takes the window's.
const FormDescription Form1Description{
    .caption = "Form1",
    .clientWidth = 11820,
    .clientHeight = 8490,
    .font = {"MS Sans Serif", 13.5, 204},
    .drawingKept = false,
    .controls = {
        // kind         name        caption                                    left   top  width height font   tab
        {CommandButton, "Command2", "Очистить",                                 240, 7560, 2055,  735, small, 9},
        {TextBox,       "Text4",    nullptr,                                   9960, 5880, 1695,  615, small, 4},
        {TextBox,       "Text3",    nullptr,                                   7680, 5880, 1695,  615, small, 3},
        {TextBox,       "Text2",    nullptr,                                  10080, 3960, 1335,  495, small, 2},
        {TextBox,       "Text1",    nullptr,                                   7560, 3960, 1695,  495, small, 1},
        {CommandButton, "Command1", "Решить задачу",                           5520, 7560, 2055,  855, small, 0},
        {Label,         "Label5",   "Для учащихся закуплено 100 билетов в кино на общую сумму 3400 рублей. "
                                    "Билеты стоят 30 и 40 рублей. Сколько билетов было по 30 и по 40 "
                                    "рублей?",                                 7680,  120, 3855, 2775, {},    10},
        {Label,         "Label4",   "Сколько стоит дорогой билет?",           10080, 4800, 1575,  735, small, 8},
        {Label,         "Label3",   "Сколько стоит  дешёвый билет?",           7680, 4800, 1575,  735, small, 7},
        {Label,         "Label2",   "Сколько денег потратили на билет?",      10080, 3000, 1335,  735, small, 6},
        {Label,         "Label1",   "Сколько учеников идут в кино?",           7680, 3000, 1575,  735, small, 5},
        {Image,         "Image1",   nullptr,                                    120,  120, 7500, 6000, {},    {},
         ":/tickets/tickets.bmp"},
    },
};

}  // namespace tickets

#pragma once

#include "FormDescription.h"

#include <QColor>
#include <QPalette>

// A Windows system colour as this platform's palette has it.
QColor ColourOf(SystemColour colour, const QPalette& palette);

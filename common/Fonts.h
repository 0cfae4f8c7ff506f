#pragma once

#include "FormDescription.h"

#include <QFont>

// The font a description names, as this platform can show it. Sizes are turned
// into pixels at 96 dots per inch, the scale at which the layout's twips were
// measured, so text keeps its proportion to the controls on any screen.
QFont FontFrom(const FontSpec& wanted);

/*
 * Declares the window's layout, defined once and shared through external linkage.
 */
#pragma once

#include "FormDescription.h"

namespace nuts {

extern const FormDescription Form1Description;

}  // namespace nuts

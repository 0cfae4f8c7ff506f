/*
 * Declares the window description that Form1's constructor hands to Form.
 */
#pragma once

#include "FormDescription.h"

namespace cage {

extern const FormDescription Form1Description;

}  // namespace cage

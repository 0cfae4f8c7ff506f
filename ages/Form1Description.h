/*
 * Declares the table of settings that Form1's constructor hands to Form.
 */
#pragma once

#include "FormDescription.h"

namespace ages {

extern const FormDescription Form1Description;

}  // namespace ages

/*
 * Shares one description object; `extern` gives the constant external linkage.
 */
#pragma once

#include "FormDescription.h"

namespace tickets {

extern const FormDescription Form1Description;

}  // namespace tickets

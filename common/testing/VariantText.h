#pragma once

#include "Variant.h"

#include <QString>

// A VARIANT as a test shows it, so that one comparison checks its type and its
// value at once: "Empty", "Integer 7", "Double 2.5", "Boolean -1".
QString TypeName(VARIANT::Type type);
QString Described(const VARIANT& value);

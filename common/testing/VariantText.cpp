/*
 * Renders the type and number of a VARIANT as text for test comparisons.
 */
#include "VariantText.h"

QString TypeName(VARIANT::Type type)
{
    switch (type) {
    case VARIANT::Type::Empty:
        return QStringLiteral("Empty");
    case VARIANT::Type::Integer:
        return QStringLiteral("Integer");
    case VARIANT::Type::Double:
        return QStringLiteral("Double");
    case VARIANT::Type::Boolean:
        return QStringLiteral("Boolean");
    }
    // Reached only by a value outside the enumeration.
    return QStringLiteral("unknown");
}

QString Described(const VARIANT& value)
{
    // An Empty always holds 0, so its type name alone says everything.
    if (value.type() == VARIANT::Type::Empty)
        return TypeName(value.type());
    // 17 significant digits tell every double apart.
    return TypeName(value.type()) + QLatin1Char(' ') + QString::number(value.toDouble(), 'g', 17);
}

/*
 * Turns a VARIANT into the text that is drawn, chosen by its type.
 */
#include "PrintItem.h"

#include "NumberFormat.h"

PrintItem::PrintItem(const VARIANT& value)
{
    switch (value.type()) {
    case VARIANT::Type::Empty:
        break;  // an Empty value prints as nothing at all
    case VARIANT::Type::Boolean:
        text_ = value.holds() ? QStringLiteral("True") : QStringLiteral("False");
        break;
    case VARIANT::Type::Integer:
    case VARIANT::Type::Double:
        // Only the number is passed on, so an Integer 7 and a Double 7 both give " 7 ".
        text_ = numberText(value.toDouble());
        break;
    }
}

QString PrintItem::numberText(double number)
{
    return QString::fromStdString(PrintedNumber(number));
}

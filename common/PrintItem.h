#pragma once

#include "Integer.h"
#include "Variant.h"

#include <QString>

// One item of a PrintLine: a string, drawn unchanged, or a number, drawn with a
// blank on each side.
class PrintItem {
public:
    PrintItem(const char* utf8Text) : text_(QString::fromUtf8(utf8Text)) {}
    PrintItem(const QString& text) : text_(text) {}
    PrintItem(Integer number) : text_(numberText(number)) {}
    PrintItem(double number) : text_(numberText(number)) {}
    PrintItem(const VARIANT& value);

    const QString& text() const { return text_; }

private:
    static QString numberText(double number);

    QString text_;
};

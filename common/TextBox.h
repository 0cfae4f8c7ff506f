/*
 * A thin handle over a QLineEdit, with an overload that hands its text to the UTF-16 number
 * reader.
 */
#pragma once

#include "NumberFromText.h"

#include <QLineEdit>
#include <QString>

// A program's handle on one of its window's text boxes.
class TextBox {
public:
    explicit TextBox(QLineEdit* box) : box_(box) {}

    QString text() const { return box_->text(); }
    void setText(const QString& text) { box_->setText(text); }

private:
    // Not owned: copies of the handle share the box, which must outlive them.
    QLineEdit* box_;
};

inline double NumberFromText(const QString& text)
{
    // The view borrows the characters of text, which outlives the call.
    return NumberFromText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}

/*
 * Drives a window's controls by name and matches drawn lines against patterns built piece by
 * piece. Each number piece is one capture group and literal texts are escaped, so the captures are
 * exactly the numbers, in line order.
 */
#include "Programs.h"

#include <QAbstractButton>
#include <QLineEdit>

QString overflowMessage()
{
    return QStringLiteral("Переполнение");
}

void click(Form& window, const char* buttonName)
{
    // The name must be a button's: for another widget the cast gives null.
    qobject_cast<QAbstractButton*>(window.control(buttonName).widget)->click();
}

void setText(Form& window, const char* boxName, const QString& text)
{
    qobject_cast<QLineEdit*>(window.control(boxName).widget)->setText(text);
}

QString textOf(const Form& window, const char* boxName)
{
    return qobject_cast<QLineEdit*>(window.control(boxName).widget)->text();
}

LinePattern& LinePattern::add(const QString& piece)
{
    pattern_ += piece;
    // Anchored afresh from the bare pattern after each piece, so the anchors never nest and a
    // partly built pattern can already match.
    expression_.setPattern(QRegularExpression::anchoredPattern(pattern_));
    return *this;
}

LinePattern& LinePattern::text(const char* utf8)
{
    return add(QRegularExpression::escape(QString::fromUtf8(utf8)));
}

LinePattern& LinePattern::number()
{
    // Up to 15 significant digits without trailing zeros, and an exponent
    // where plain digits would need more.
    return add(QStringLiteral("([ -](?:0|[1-9][0-9]*)(?:\\.[0-9]*[1-9])?(?:E[+-][0-9]{2,3})? )"));
}

LinePattern& LinePattern::wholeNumber()
{
    // At most five digits, without fraction or exponent: " 60 " matches, " 060 " does not.
    return add(QStringLiteral("([ -](?:0|[1-9][0-9]{0,4}) )"));
}

std::optional<QStringList> LinePattern::match(const QString& line) const
{
    const QRegularExpressionMatch found = expression_.match(line);
    if (!found.hasMatch())
        return std::nullopt;
    QStringList numbers = found.capturedTexts();
    // The first captured text is the whole line, not a number.
    numbers.removeFirst();
    return numbers;
}

QString shown(const QStringList& lines)
{
    return lines.isEmpty() ? QStringLiteral("no line") : QStringLiteral("\"") + lines.join("\" / \"") + "\"";
}

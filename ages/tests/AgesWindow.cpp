#include "AgesWindow.h"

#include "FormProbe.h"

#include <QFontMetrics>
#include <QTest>

AgesWindow::AgesWindow() : shown_(FormProbe::showAndActivate(form_)) {}

void AgesWindow::type(const char* boxName, const QString& text)
{
    FormProbe::typeInto(form_, boxName, text);
}

void AgesWindow::solve(const QString& daughter, const QString& mother, const QString& ratio)
{
    type("Text1", daughter);
    type("Text2", mother);
    type("Text3", ratio);
    FormProbe::click(form_, "Command1");
}

void AgesWindow::clear()
{
    FormProbe::click(form_, "Command2");
}

QImage AgesWindow::image()
{
    return FormProbe::shown(form_);
}

int AgesWindow::lineHeight() const
{
    return QFontMetrics(form_.font()).height();
}

QString typed(const VARIANT& value)
{
    const QString number = QString::number(value.toDouble(), 'g', 17);
    switch (value.type()) {
    case VARIANT::Type::Empty:
        return QStringLiteral("Empty");
    case VARIANT::Type::Integer:
        return QStringLiteral("Integer ") + number;
    case VARIANT::Type::Double:
        return QStringLiteral("Double ") + number;
    case VARIANT::Type::Boolean:
        return QStringLiteral("Boolean ") + number;
    }
    return QString();
}

QString typedDouble(double value)
{
    return typed(VARIANT(value));
}

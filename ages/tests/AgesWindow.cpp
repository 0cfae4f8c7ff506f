/*
 * Drives a live ages window through FormProbe, so that solving and clearing pass through the real
 * boxes and buttons.
 */
#include "AgesWindow.h"

#include "FormProbe.h"

#include <QFontMetrics>
#include <QTest>

// Members are built in declared order, so recorder_ and form_ both exist before the form is shown.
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

QString typedDouble(double value)
{
    return Described(VARIANT(value));
}

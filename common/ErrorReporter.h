#pragma once

#include <QString>

#include <functional>

class QWidget;

// Shows a run-time error that ended a click handler. The default is a modal
// message box over the window with one OK button; tests put a recorder in its
// place so that nothing blocks on a box.
using ErrorReporter = std::function<void(QWidget& window, const QString& title, const QString& message)>;

void ReportError(QWidget& window, const QString& title, const QString& message);

// Puts a reporter in place and gives back the one it replaced.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

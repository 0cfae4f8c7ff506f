/*
 * Passes run-time errors to one replaceable reporter, shared by the whole program and initially a
 * message box.
 */
#include "ErrorReporter.h"

#include <QMessageBox>

namespace {

void showMessageBox(QWidget& window, const QString& title, const QString& message)
{
    QMessageBox::critical(&window, title, message, QMessageBox::Ok);
}

ErrorReporter& currentReporter()
{
    // Created on first use, so a reporter can be set at any time.
    static ErrorReporter reporter = showMessageBox;
    return reporter;
}

}  // namespace

void ReportError(QWidget& window, const QString& title, const QString& message)
{
    currentReporter()(window, title, message);
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    ErrorReporter previous = std::move(currentReporter());
    // An empty reporter brings the message box back, so ReportError always has something to call.
    currentReporter() = reporter ? std::move(reporter) : ErrorReporter(showMessageBox);
    return previous;
}

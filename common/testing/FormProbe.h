#pragma once

#include "ErrorReporter.h"
#include "Form.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// What a test does to a window and reads off it, as a person at the screen would.
namespace FormProbe {

// Shows the window and waits until it is exposed and active.
bool showAndActivate(Form& form);

// Clicks into the box, empties it and types the text key by key.
void typeInto(Form& form, const char* boxName, const QString& text);
QString textOf(const Form& form, const char* boxName);
void click(Form& form, const char* buttonName);

// The names of the focused control and of those that Tab then reaches, one
// round: the focused one first, up to the last one before the focus comes back.
QStringList tabRound(Form& form);

// Tells the window that the window system has shown the area again, as after
// another window covered it, and lets the repaint happen.
void expose(Form& form, const QRect& area);

// The window's client area as it is drawn now.
QImage shown(Form& form);
// Whether two images differ anywhere inside the area.
bool differ(const QImage& a, const QImage& b, const QRect& area);
// How many pixels inside the area have exactly that colour.
int pixelsOf(const QImage& image, const QRect& area, QRgb colour);

// Whether a label's caption, wrapped between words, fits its box.
bool captionFits(const Form::Control& label);

struct ReportedError {
    QString title;
    QString message;
};

// Records what the runtime reports for as long as it lives, so no message box blocks.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    const std::vector<ReportedError>& errors() const { return errors_; }

private:
    std::vector<ReportedError> errors_;
    ErrorReporter previous_;
};

}  // namespace FormProbe

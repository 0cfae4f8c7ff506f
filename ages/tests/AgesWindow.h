#pragma once

#include "Form1.h"
#include "FormProbe.h"
#include "Variant.h"
#include "VariantText.h"

#include <QImage>
#include <QString>

#include <vector>

// A shown ages window and what the tests do to it, as a person at the screen would.
// What the runtime reports is recorded, so that no message box blocks a test.
class AgesWindow {
public:
    AgesWindow();

    // Whether the window came up exposed and active; a test checks it first.
    bool isShown() const { return shown_; }

    // Clicks into the box, empties it and types the text key by key.
    void type(const char* boxName, const QString& text);
    // Types the three numbers into Text1, Text2 and Text3 and clicks "Решить задачу".
    void solve(const QString& daughter, const QString& mother, const QString& ratio);
    // Clicks "очистить".
    void clear();

    QImage image();
    // The height of one printed line: how far each PrintLine moves the text down.
    int lineHeight() const;

    ages::Form1& form() { return form_; }
    const ages::Form1& form() const { return form_; }
    const std::vector<FormProbe::ReportedError>& errors() const { return recorder_.errors(); }

private:
    FormProbe::ErrorRecorder recorder_;
    ages::Form1 form_;
    bool shown_;
};

// A Double as Described shows it: what solve leaves in a value read from a box.
QString typedDouble(double value);

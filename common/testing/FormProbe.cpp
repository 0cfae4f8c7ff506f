/*
 * Drives a Form with Qt Test's mouse and key events and reads back its text, focus and pixels.
 * Controls are found by name through form.control, and the helpers for boxes and buttons use the
 * widget without a check, so the name must belong to a control of the right kind. The window has
 * to be shown first, since expose sends its event to the native window handle. ErrorRecorder
 * stands apart: it replaces the error reporter for its own lifetime.
 */
#include "FormProbe.h"

#include <QApplication>
#include <QExposeEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace FormProbe {

bool showAndActivate(Form& form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    // Exposure alone does not bring keyboard focus, so activation is requested and awaited as a
    // second step.
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}

void typeInto(Form& form, const char* boxName, const QString& text)
{
    auto* box = qobject_cast<QLineEdit*>(form.control(boxName).widget);
    QTest::mouseClick(box, Qt::LeftButton);
    // Without the selection, Delete would remove one character at most.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        // Qt Test maps only ASCII characters to keys; others arrive as the text
        // of a key the keyboard has no code for, as from an input method.
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString textOf(const Form& form, const char* boxName)
{
    return qobject_cast<QLineEdit*>(form.control(boxName).widget)->text();
}

void click(Form& form, const char* buttonName)
{
    QTest::mouseClick(form.control(buttonName).widget, Qt::LeftButton);
}

QStringList tabRound(Form& form)
{
    QStringList names;
    QWidget* first = form.focusWidget();
    QWidget* current = first;
    // Stops at the first name seen twice, so a focus cycle that never returns to the start still
    // ends.
    while (current && !names.contains(current->objectName())) {
        names.push_back(current->objectName());
        QTest::keyClick(current, Qt::Key_Tab);
        current = form.focusWidget();
    }
    // Marks a round that closed elsewhere: focus going A, B, C, B gives A, B, C, "(back to B)".
    if (current != first)
        names.push_back(QStringLiteral("(back to %1)").arg(current ? current->objectName() : QStringLiteral("none")));
    return names;
}

void expose(Form& form, const QRect& area)
{
    QExposeEvent event{QRegion(area)};
    QCoreApplication::sendEvent(form.windowHandle(), &event);
    QCoreApplication::processEvents();
}

QImage shown(Form& form)
{
    QCoreApplication::processEvents();
    // RGB32 makes each pixel opaque, so whole QRgb values can be compared; a colour given to
    // pixelsOf must be opaque too.
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool differ(const QImage& a, const QImage& b, const QRect& area)
{
    // Only the part common to both images is compared; an area outside either one counts as no
    // difference.
    const QRect inside = area.intersected(a.rect()).intersected(b.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
        }
    }
    return false;
}

int pixelsOf(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

bool captionFits(const Form::Control& label)
{
    // The height is practically unlimited, so wrapping at the label's width alone decides the
    // height needed. A word wider than the label shows up as excess width.
    const QRect needed = QFontMetrics(label.font).boundingRect(
        QRect(label.geometry.topLeft(), QSize(label.geometry.width(), 100000)),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.caption);
    return needed.width() <= label.geometry.width() && needed.height() <= label.geometry.height();
}

ErrorRecorder::ErrorRecorder()
{
    // The lambda holds this, so the recorder must stay in place and the destructor must put the
    // previous reporter back.
    previous_ = SetErrorReporter([this](QWidget&, const QString& title, const QString& message) {
        errors_.push_back(ReportedError{title, message});
    });
}

ErrorRecorder::~ErrorRecorder()
{
    SetErrorReporter(std::move(previous_));
}

}  // namespace FormProbe

/*
 * Builds a window from a description and paints what is not a widget: background, picture, labels,
 * images and printed lines. The constructor makes the controls, stacks them and sets the tab
 * order; derived windows then find boxes by name and attach click handlers. PrintLine only records
 * a line and asks for a repaint, and paintEvent draws the recorded lines. Where drawing is not
 * kept, expose events mark parts of those lines as erased, and later paints leave these parts out.
 */
#include "Form.h"

#include "Colours.h"
#include "ErrorReporter.h"
#include "Fonts.h"
#include "RuntimeError.h"

#include <QEvent>
#include <QExposeEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// Rounds to the nearest pixel: at 15 twips each, 22 twips give 1 pixel and 23 give 2. The rounding
// is meant for values that are not negative.
int pixels(Twips twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// Without a path the pixmap is null, and drawing it paints nothing.
QPixmap pictureAt(const char* resourcePath)
{
    return resourcePath ? QPixmap(QString::fromUtf8(resourcePath)) : QPixmap();
}

QString textOf(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// The parent owns the widget. Labels and images get none, because paintEvent draws them.
QWidget* makeWidget(const ControlDescription& description, QWidget* parent)
{
    switch (description.kind) {
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(parent);
        // Lifts QLineEdit's default limit of 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setText(textOf(description.caption));
        return box;
    }
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(textOf(description.caption), parent);
        // Neither Enter nor Esc presses a button of these windows.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::Label:
    case ControlKind::Image:
        return nullptr;
    }
    return nullptr;
}

}  // namespace

Form::Form(const FormDescription& description)
    : drawingKept_(description.drawingKept), picture_(pictureAt(description.picture))
{
    setWindowTitle(QString::fromUtf8(description.caption));
    resize(pixels(description.clientWidth), pixels(description.clientHeight));
    const QFont windowFont = FontFrom(description.font);
    setFont(windowFont);
    foreColour_ = description.foreColour ? ColourOf(*description.foreColour, palette())
                                         : palette().color(QPalette::WindowText);
    backColour_ = description.backColour ? ColourOf(*description.backColour, palette())
                                         : palette().color(QPalette::Window);

    controls_.reserve(description.controls.size());
    for (const ControlDescription& control : description.controls)
        addControl(control, windowFont);
    // Widgets made later lie above earlier ones: raise them from the bottom of
    // the stack up, so the first control of the description ends on top.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if (it->widget)
            it->widget->raise();
    }
    arrangeTabOrder();

    // When a covered window is uncovered, Qt may show its stored copy of the
    // window again without painting it anew, which would keep drawn text that the
    // window does not keep. The window system's expose events say what it repaints.
    create();
    // windowHandle() is null until create() has made the native window, so the filter can only be
    // installed after it.
    if (!drawingKept_)
        windowHandle()->installEventFilter(this);
}

void Form::addControl(const ControlDescription& description, const QFont& windowFont)
{
    Control control;
    control.kind = description.kind;
    control.name = QString::fromUtf8(description.name);
    control.caption = textOf(description.caption);
    control.geometry = QRect(pixels(description.left), pixels(description.top), pixels(description.width),
                             pixels(description.height));
    // A control without a font of its own takes the window's.
    control.font = description.font ? FontFrom(*description.font) : windowFont;
    control.tabIndex = description.tabIndex;
    control.picture = pictureAt(description.picture);
    control.widget = makeWidget(description, this);
    if (control.widget) {
        control.widget->setObjectName(control.name);
        control.widget->setGeometry(control.geometry);
        control.widget->setFont(control.font);
    }
    controls_.push_back(std::move(control));
}

// Links only widgets that have a tab index. Equal indexes keep the order of the description, as
// the sort is stable. The pointers stay valid because controls_ does not grow here.
void Form::arrangeTabOrder()
{
    std::vector<const Control*> chain;
    for (const Control& control : controls_) {
        if (control.widget && control.tabIndex)
            chain.push_back(&control);
    }
    std::stable_sort(chain.begin(), chain.end(),
                     [](const Control* a, const Control* b) { return *a->tabIndex < *b->tabIndex; });
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1]->widget, chain[i]->widget);
    if (!chain.empty())
        chain.front()->widget->setFocus();
}

// A wrong name throws at once instead of giving null. The reference points into controls_, so it
// must not outlive the form.
const Form::Control& Form::control(const char* name) const
{
    const QString wanted = QString::fromUtf8(name);
    for (const Control& control : controls_) {
        if (control.name == wanted)
            return control;
    }
    throw std::invalid_argument(std::string("no control named ") + name);
}

TextBox Form::textBox(const char* name) const
{
    // A label has no widget, and the cast of null is null, so it ends in the same exception as a
    // button.
    auto* box = qobject_cast<QLineEdit*>(control(name).widget);
    if (!box)
        throw std::invalid_argument(std::string(name) + " is not a text box");
    return TextBox(box);
}

// A RuntimeError ends only the click that raised it and is shown under the window's caption; other
// exceptions are not caught here. What the handler had changed or printed before the error stays.
void Form::onClick(const char* buttonName, std::function<void()> handler)
{
    auto* button = qobject_cast<QPushButton*>(control(buttonName).widget);
    if (!button)
        throw std::invalid_argument(std::string(buttonName) + " is not a command button");
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        try {
            handler();
        } catch (const RuntimeError& error) {
            ReportError(*this, windowTitle(), QString::fromUtf8(error.what()));
        }
    });
}

void Form::PrintLine(std::initializer_list<PrintItem> items)
{
    // No window is taller than QWIDGETSIZE_MAX, so a line below that can never be
    // seen: it is not kept, and the text position stops there instead of running
    // out of the int range after some hundred million lines.
    if (textPositionY_ > QWIDGETSIZE_MAX)
        return;
    QString text;
    for (const PrintItem& item : items)
        text += item.text();
    const QFontMetrics metrics(font());
    // Glyphs can reach outside their advance width, and blanks have no ink. Uniting both
    // rectangles covers the whole line for repainting and erasing.
    const QRect bounds = metrics.boundingRect(text).translated(0, textPositionY_ + metrics.ascent()).united(
        QRect(0, textPositionY_, metrics.horizontalAdvance(text), metrics.height()));
    // The erased region starts empty, so earlier expose events do not affect a new line.
    lines_.push_back(DrawnLine{text, textPositionY_, bounds, QRegion()});
    textPositionY_ += metrics.height();
    update(bounds);
}

// Includes lines that have been erased from the window.
QStringList Form::printedLines() const
{
    QStringList texts;
    for (const DrawnLine& line : lines_)
        texts.push_back(line.text);
    return texts;
}

// Draws the lines that touch the clip, leaving out what has been erased from each.
void Form::drawLines(QPainter& painter, const QRegion& clip) const
{
    painter.setFont(font());
    painter.setPen(foreColour_);
    const int ascent = QFontMetrics(font()).ascent();
    const int clipBottom = clip.boundingRect().bottom();
    for (const DrawnLine& line : lines_) {
        if (line.bounds.top() > clipBottom)
            break;  // the lines only go down
        if (!clip.intersects(line.bounds))
            continue;
        if (line.erased.isEmpty()) {
            painter.setClipping(false);
        } else {
            // Limits the painter to the part of the line that is left, so a half-erased word stays
            // half-erased on each paint.
            painter.setClipRegion(QRegion(line.bounds) - line.erased);
        }
        painter.drawText(QPoint(0, line.top + ascent), line.text);
    }
    painter.setClipping(false);
}

// Kept text lies under the labels and images, text that is not kept lies over them. The controls
// are painted from last to first, so the first of the description ends on top, as with the
// widgets.
void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    painter.drawPixmap(0, 0, picture_);
    if (drawingKept_)
        drawLines(painter, event->region());
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if (it->kind == ControlKind::Image) {
            painter.save();
            painter.setClipRect(it->geometry);
            painter.drawPixmap(it->geometry.topLeft(), it->picture);
            painter.restore();
        } else if (it->kind == ControlKind::Label) {
            painter.save();
            painter.setClipRect(it->geometry);
            painter.setFont(it->font);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(it->geometry, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, it->caption);
            painter.restore();
        }
    }
    if (!drawingKept_)
        drawLines(painter, event->region());
}

// Adds the exposed area to the erased part of each line it touches. An area 60 pixels wide at the
// left takes only the start of a line. The update then paints the window without it.
void Form::eraseUnkeptText(const QRegion& exposed)
{
    if (exposed.isEmpty())
        return;
    bool erasedAny = false;
    for (DrawnLine& line : lines_) {
        if (exposed.intersects(line.bounds)) {
            line.erased += exposed.intersected(line.bounds);
            erasedAny = true;
        }
    }
    if (erasedAny)
        update(exposed);
}

// Only looks at the expose event and passes it on, so Qt still handles it as usual.
bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        eraseUnkeptText(static_cast<QExposeEvent*>(event)->region());
        QT_WARNING_POP
    }
    return QWidget::eventFilter(watched, event);
}

#pragma once

#include "FormDescription.h"
#include "PrintItem.h"
#include "TextBox.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// A window built from its form description. Labels and images are drawn by the
// window itself, in the description's stacking order; text boxes and buttons are
// child controls above everything drawn. A program derives its Form1 from it,
// holds its values there, and binds its handlers with onClick.
class Form : public QWidget {
public:
    struct Control {
        ControlKind kind;
        QString name;
        QString caption;
        QRect geometry;  // in pixels, from the top-left corner of the client area
        QFont font;
        std::optional<int> tabIndex;
        QPixmap picture;
        QWidget* widget = nullptr;  // text boxes and buttons only
    };

    explicit Form(const FormDescription& description);

    TextBox textBox(const char* name) const;
    // A click on the button runs the handler to its end. A run-time error ends
    // the handler where it arose and is reported; the window and what it shows
    // stay as the error left them.
    void onClick(const char* buttonName, std::function<void()> handler);

    // Draws the items side by side as one line at the text position, then moves
    // the text position to the left edge of the next line.
    void PrintLine(std::initializer_list<PrintItem> items);

    const Control& control(const char* name) const;
    const std::vector<Control>& controls() const { return controls_; }
    bool drawingKept() const { return drawingKept_; }
    QColor foreColour() const { return foreColour_; }
    QStringList printedLines() const;
    int textPositionY() const { return textPositionY_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct DrawnLine {
        QString text;
        int top;
        QRect bounds;
        QRegion erased;  // where the window system repainted the window since
    };

    void addControl(const ControlDescription& description, const QFont& windowFont);
    void arrangeTabOrder();
    void eraseUnkeptText(const QRegion& exposed);
    void drawLines(QPainter& painter, const QRegion& clip) const;

    QColor foreColour_;
    QColor backColour_;
    bool drawingKept_;
    QPixmap picture_;
    std::vector<Control> controls_;  // in stacking order from the top down
    std::vector<DrawnLine> lines_;
    int textPositionY_ = 0;
};

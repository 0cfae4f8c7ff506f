#include "Colours.h"

namespace {

// The palette has no role for the title bar of an inactive window; this is the
// soft grey-blue such title bars commonly have.
const QColor InactiveTitleBarColour(191, 205, 219);

}  // namespace

QColor ColourOf(SystemColour colour, const QPalette& palette)
{
    switch (colour) {
    case SystemColour::InactiveTitleBar:
        return InactiveTitleBarColour;
    case SystemColour::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColour::HighlightedText:
        return palette.color(QPalette::HighlightedText);
    }
    return palette.color(QPalette::WindowText);
}

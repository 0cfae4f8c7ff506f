#pragma once

#include <optional>
#include <vector>

// The stored layout a window is built from. Like the stored form it stands for,
// it holds only what differs from the toolkit's defaults: an unset optional takes
// the default. Texts are UTF-8; positions and sizes are in twips.

using Twips = int;
inline constexpr int TwipsPerPixel = 15;

struct FontSpec {
    const char* name;
    double points;
    int charset = 0;   // 204 is Cyrillic
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

// Windows' system colour indices, as the descriptions store them.
enum class SystemColour {
    InactiveTitleBar = 3,
    WindowBackground = 5,
    HighlightedText = 14,
};

enum class ControlKind { Label, TextBox, CommandButton, Image };

// The kind column of a form table, spelled as the kinds are named.
namespace ControlKinds {
inline constexpr ControlKind Label = ControlKind::Label;
inline constexpr ControlKind TextBox = ControlKind::TextBox;
inline constexpr ControlKind CommandButton = ControlKind::CommandButton;
inline constexpr ControlKind Image = ControlKind::Image;
}  // namespace ControlKinds

struct ControlDescription {
    ControlKind kind;
    const char* name;
    const char* caption;  // nullptr: none
    Twips left;
    Twips top;
    Twips width;
    Twips height;
    std::optional<FontSpec> font;  // none: the window's
    std::optional<int> tabIndex;   // none: the control takes no part in tab order
    const char* picture = nullptr; // an image's picture, a resource path
};

struct FormDescription {
    const char* caption;
    Twips clientWidth;
    Twips clientHeight;
    FontSpec font;
    std::optional<SystemColour> foreColour;
    std::optional<SystemColour> backColour;
    // Kept: what PrintLine draws becomes part of the window's background and
    // survives repaints. Not kept: a repaint of an area removes it there.
    bool drawingKept = false;
    const char* picture = nullptr;  // the window's background, a resource path
    // In stacking order from the top down.
    std::vector<ControlDescription> controls;
};

// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The widget tree: plain data that screens build and change, that renderers
// draw and that tests read. Geometry follows the usual anchor model with y
// pointing UP: a widget's rect is its parent's rect scaled by anchorMin/Max
// (fractions, 0..1) plus offsetMin/Max in logical canvas units (640 x 1136).

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color Rgb255(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

namespace colors {
inline const Color White{1, 1, 1, 1};
inline const Color Black{0, 0, 0, 1};
inline const Color Red{1, 0, 0, 1};
inline const Color Cyan{0, 1, 1, 1};
inline const Color Yellow{1, 1, 0, 1};
inline const Color Blue{0, 0, 1, 1};
inline const Color FailBlue{0, 200 / 255.f, 1, 1};
inline const Color DarkText{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
inline const Color Clear{0, 0, 0, 0};
}  // namespace colors

struct Vec2 {
    float x = 0, y = 0;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: bottom-left corner, y up
    bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

enum class WidgetKind { Panel, Text, Image, Button, Slider, Dropdown, InputField, ScrollView };
enum class TextAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
// How a widget arranges its shown children; None keeps their anchors.
enum class LayoutKind { None, Vertical, Horizontal };
// Visual role: lets the renderer draw one consistent style per role.
enum class Look { Plain, DarkWindow, Card, Ribbon, PrimaryButton, SecondaryButton, Bar, Track, Fade };

class Widget {
public:
    Widget(std::string name, WidgetKind kind) : name(std::move(name)), kind(kind) {}
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // --- identity and tree
    std::string name;
    WidgetKind kind;
    bool shown = true;
    Widget* parent = nullptr;
    std::vector<std::unique_ptr<Widget>> children;

    // --- geometry
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    Vec2 offsetMin{0, 0}, offsetMax{0, 0};
    Vec2 localOffset{0, 0};  // extra shift for animations (floating texts, figures)
    LayoutKind layout = LayoutKind::None;
    float spacing = 0;  // between children of a Vertical/Horizontal layout
    float padding = 0;
    float preferredSize = 0;  // height in a Vertical layout, width in a Horizontal one

    // --- look
    Look look = Look::Plain;
    Color color = colors::White;  // tint of a panel/image, colour of a text

    // --- Text
    std::string text;  // may carry <color=...>...</color> tags
    int fontSize = 26;
    TextAlign align = TextAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    bool bold = false;
    bool outline = false;  // a light outline that reads on any background

    // --- Image (also the face of a Button)
    std::string sprite;  // named sprite resource, "" = plain colour
    float fill = 1.0f;   // horizontal fill fraction for bars
    bool preserveAspect = true;

    // --- Button, Slider, Dropdown, InputField
    bool interactable = true;
    std::function<void()> onClick;
    // Press-and-release relays (touch triggers on list nodes).
    std::function<void()> onPressDown;
    std::function<void()> onPressUp;
    float value = 0, minValue = 0, maxValue = 1;  // Slider
    std::function<void(float)> onValueChanged;
    std::vector<std::string> options;  // Dropdown
    int selected = 0;
    std::function<void(int)> onSelect;
    std::string placeholder;  // InputField ("text" holds the input)
    std::function<void(const std::string&)> onEndEdit;
    std::function<void(const std::string&)> onEdit;  // the text changed while typing
    std::function<void()> onSubmit;                  // Enter pressed in the field

    // --- ScrollView: the first child is the content; scroll moves it up.
    float scroll = 0;  // 0 = top; grows as the content moves up
    bool horizontalScroll = false;
    // On a child of a vertical scroll view: the layout shows it only while
    // the content overflows and sizes its first child to where the view is.
    bool scrollIndicator = false;

    // --- building
    Widget& Add(std::unique_ptr<Widget> child);
    Widget& AddPanel(const std::string& childName);
    Widget& AddText(const std::string& childName, const std::string& text = "", int fontSize = 26);
    Widget& AddImage(const std::string& childName, const std::string& sprite = "");
    Widget& AddButton(const std::string& childName, const std::string& label = "", std::function<void()> click = {});
    Widget& AddScroll(const std::string& childName);  // returns the scroll view; its content is Content()
    void RemoveChild(Widget* child);
    void ClearChildren();

    // Fluent geometry helpers (anchors are fractions of the parent, y up).
    Widget& Anchors(float minX, float minY, float maxX, float maxY);
    Widget& Offsets(float left, float bottom, float right, float top);
    Widget& Fill(float inset = 0);                     // stretch over the parent
    Widget& At(float cx, float cy, float w, float h);  // centred at anchor (cx, cy), fixed size
    Widget& WithLook(Look l) {
        look = l;
        return *this;
    }
    Widget& WithColor(Color c) {
        color = c;
        return *this;
    }
    Widget& Align(TextAlign a) {
        align = a;
        return *this;
    }
    Widget& Size(float s) {
        preferredSize = s;
        return *this;
    }
    Widget& Show(bool s) {
        shown = s;
        return *this;
    }

    // --- finding
    Widget* Find(const std::string& childName);       // depth-first, self excluded, shown or not
    Widget* FindShown(const std::string& childName);  // depth-first, only through shown widgets
    Widget* FindPath(const std::string& path);        // "A/B/C": first segment found anywhere below
    Widget& Child(const std::string& path);           // FindPath or throw (screens use it on their own layout)
    Widget* Content();                                // the content panel of a ScrollView
    bool ShownInTree() const;                         // shown, and every ancestor shown
    bool Clickable() const { return ShownInTree() && interactable; }
    std::string Path() const;  // names from the root's child down, "/"-joined
};

// Computes the rect of every widget below root (root takes `rootRect`), with
// layouts and scrolling applied. Renderers and hit tests share this.
// Only shown widgets are listed, parents before children (draw order); `clip`
// is the visible area left by enclosing scroll views.
struct Placed {
    Widget* widget;
    Rect rect;
    Rect clip;
};
void LayoutTree(Widget& root, const Rect& rootRect, std::vector<Placed>& out);
// Extent of a Vertical/Horizontal layout's content along its axis.
float ContentExtent(const Widget& w);

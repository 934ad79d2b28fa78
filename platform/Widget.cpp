// SPDX-License-Identifier: MIT
#include "platform/Widget.h"

#include <algorithm>
#include <stdexcept>

// The child must not be null, as it is dereferenced at once. The returned reference survives later
// growth of the vector, because only the unique_ptr moves and not the widget.
Widget& Widget::Add(std::unique_ptr<Widget> child) {
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

Widget& Widget::AddPanel(const std::string& childName) { return Add(std::make_unique<Widget>(childName, WidgetKind::Panel)); }

Widget& Widget::AddText(const std::string& childName, const std::string& t, int size) {
    Widget& w = Add(std::make_unique<Widget>(childName, WidgetKind::Text));
    w.text = t;
    w.fontSize = size;
    return w;
}

Widget& Widget::AddImage(const std::string& childName, const std::string& spriteName) {
    Widget& w = Add(std::make_unique<Widget>(childName, WidgetKind::Image));
    w.sprite = spriteName;
    return w;
}

// The label becomes a child named "Text", inset by 6 units. With an empty label there is no such
// child, so a path like "BtnX/Text" then finds nothing.
Widget& Widget::AddButton(const std::string& childName, const std::string& label, std::function<void()> click) {
    Widget& b = Add(std::make_unique<Widget>(childName, WidgetKind::Button));
    b.look = Look::PrimaryButton;
    b.onClick = std::move(click);
    if (!label.empty()) b.AddText("Text", label).Fill(6);
    return b;
}

Widget& Widget::AddScroll(const std::string& childName) {
    Widget& s = Add(std::make_unique<Widget>(childName, WidgetKind::ScrollView));
    // Content has to be added before anything else: Place and Content() take the first child as
    // the scrolled part, whatever its name.
    Widget& content = s.AddPanel("Content");
    content.layout = LayoutKind::Vertical;
    return s;
}

void Widget::RemoveChild(Widget* child) {
    children.erase(
        std::remove_if(children.begin(), children.end(), [child](const std::unique_ptr<Widget>& c) { return c.get() == child; }),
        children.end());
}

void Widget::ClearChildren() { children.clear(); }

Widget& Widget::Anchors(float minX, float minY, float maxX, float maxY) {
    anchorMin = {minX, minY};
    anchorMax = {maxX, maxY};
    return *this;
}

Widget& Widget::Offsets(float left, float bottom, float right, float top) {
    offsetMin = {left, bottom};
    offsetMax = {right, top};
    return *this;
}

// Right and top are negated because offsets are added to the anchored edge: in a parent 100 wide,
// an inset of 6 gives edges at 6 and 94.
Widget& Widget::Fill(float inset) { return Anchors(0, 0, 1, 1).Offsets(inset, inset, -inset, -inset); }

Widget& Widget::At(float cx, float cy, float w, float h) { return Anchors(cx, cy, cx, cy).Offsets(-w / 2, -h / 2, w / 2, h / 2); }

// A child's whole subtree is searched before its next sibling, so a deep match in an early branch
// wins over a later direct child.
Widget* Widget::Find(const std::string& childName) {
    for (auto& c : children) {
        if (c->name == childName) return c.get();
        if (Widget* w = c->Find(childName)) return w;
    }
    return nullptr;
}

// A hidden child rules out its whole subtree. The shown state of this widget and its ancestors is
// not checked.
Widget* Widget::FindShown(const std::string& childName) {
    for (auto& c : children) {
        if (!c->shown) continue;
        if (c->name == childName) return c.get();
        if (Widget* w = c->FindShown(childName)) return w;
    }
    return nullptr;
}

static Widget* DirectChild(Widget& w, const std::string& name) {
    for (auto& c : w.children)
        if (c->name == name) return c.get();
    return nullptr;
}

Widget* Widget::FindPath(const std::string& path) {
    std::size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    // The first segment may sit anywhere below; later ones are direct children,
    // searched through shown branches first so "QuestNode03/BtnInfo" finds the
    // live node rather than a hidden template of the same name.
    std::vector<Widget*> candidates;
    // A std::function, since the lambda has to call itself by name.
    std::function<void(Widget&)> collect = [&](Widget& w) {
        for (auto& c : w.children) {
            if (c->name == first) candidates.push_back(c.get());
            collect(*c);
        }
    };
    collect(*this);
    // The stable form keeps tree order within the shown and the hidden group, so equal names
    // resolve the same way each time.
    std::stable_partition(candidates.begin(), candidates.end(), [](Widget* w) { return w->ShownInTree(); });
    for (Widget* start : candidates) {
        Widget* cur = start;
        std::size_t pos = slash;
        // For "A/B/C" pos starts at 1 and next is 3, which cuts out "B"; then next is npos and the
        // rest, "C", is taken. A missing segment makes cur null and the next candidate is tried.
        while (cur && pos != std::string::npos) {
            std::size_t next = path.find('/', pos + 1);
            cur = DirectChild(*cur, path.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1));
            pos = next;
        }
        if (cur) return cur;
    }
    return nullptr;
}

Widget& Widget::Child(const std::string& path) {
    Widget* w = FindPath(path);
    if (!w) throw std::logic_error("layout has no widget '" + path + "' below '" + name + "'");
    return *w;
}

Widget* Widget::Content() { return children.empty() ? nullptr : children.front().get(); }

bool Widget::ShownInTree() const {
    for (const Widget* w = this; w; w = w->parent)
        if (!w->shown) return false;
    return true;
}

std::string Widget::Path() const {
    std::string p = name;
    for (const Widget* w = parent; w && w->parent; w = w->parent) p = w->name + "/" + p;
    return p;
}

// Hidden children add neither size nor gap. Three shown children of 100 with padding 10 and
// spacing 5 give 20 + 300 + 10 = 330.
float ContentExtent(const Widget& w) {
    float total = w.padding * 2;
    int n = 0;
    for (auto& c : w.children) {
        if (!c->shown) continue;
        total += c->preferredSize;
        ++n;
    }
    if (n > 1) total += w.spacing * (n - 1);
    return total;
}

static Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a zero size rather than a negative one.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

static Rect AnchoredRect(const Widget& w, const Rect& p) {
    float x0 = p.x + w.anchorMin.x * p.w + w.offsetMin.x;
    float y0 = p.y + w.anchorMin.y * p.h + w.offsetMin.y;
    float x1 = p.x + w.anchorMax.x * p.w + w.offsetMax.x;
    float y1 = p.y + w.anchorMax.y * p.h + w.offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

// A scroll bar: shown while the content is taller than the view; its first
// child (the thumb) is the visible share, at the share scrolled past.
static void ShowWhereTheViewIs(Widget& bar, float height, float extent, float scroll) {
    bar.shown = height > 0 && extent > height + 0.5f;
    if (!bar.shown || bar.children.empty()) return;
    const float share = height / extent;
    const float top = std::clamp(scroll / extent, 0.f, 1.f - share);
    Widget& thumb = *bar.children.front();
    thumb.anchorMin = {0, 1 - top - share};
    thumb.anchorMax = {1, 1 - top};
}

static void Place(Widget& w, const Rect& rect, const Rect& clip, std::vector<Placed>& out) {
    Rect r = rect;
    r.x += w.localOffset.x;
    r.y += w.localOffset.y;
    out.push_back({&w, r, clip});

    if (w.kind == WidgetKind::ScrollView && !w.children.empty()) {
        Widget& content = *w.children.front();
        Rect inner = Intersect(clip, r);
        if (w.horizontalScroll) {
            float extent = std::max(r.w, ContentExtent(content));
            w.scroll = std::clamp(w.scroll, 0.f, std::max(0.f, extent - r.w));
            if (content.shown) Place(content, {r.x - w.scroll, r.y, extent, r.h}, inner, out);
        } else {
            float extent = std::max(r.h, ContentExtent(content));
            w.scroll = std::clamp(w.scroll, 0.f, std::max(0.f, extent - r.h));
            Rect cr{r.x, r.y + r.h - extent + w.scroll, r.w, extent};
            if (content.shown) Place(content, cr, inner, out);
            for (std::size_t i = 1; i < w.children.size(); ++i)
                if (w.children[i]->scrollIndicator) ShowWhereTheViewIs(*w.children[i], r.h, extent, w.scroll);
        }
        for (std::size_t i = 1; i < w.children.size(); ++i)
            if (w.children[i]->shown) Place(*w.children[i], AnchoredRect(*w.children[i], r), clip, out);
        return;
    }

    if (w.layout == LayoutKind::Vertical) {
        float top = r.y + r.h - w.padding;
        for (auto& c : w.children) {
            if (!c->shown) continue;
            Rect cr{r.x + w.padding, top - c->preferredSize, r.w - 2 * w.padding, c->preferredSize};
            Place(*c, cr, clip, out);
            top -= c->preferredSize + w.spacing;
        }
        return;
    }
    if (w.layout == LayoutKind::Horizontal) {
        float left = r.x + w.padding;
        for (auto& c : w.children) {
            if (!c->shown) continue;
            Rect cr{left, r.y + w.padding, c->preferredSize, r.h - 2 * w.padding};
            Place(*c, cr, clip, out);
            left += c->preferredSize + w.spacing;
        }
        return;
    }
    for (auto& c : w.children)
        if (c->shown) Place(*c, AnchoredRect(*c, r), clip, out);
}

void LayoutTree(Widget& root, const Rect& rootRect, std::vector<Placed>& out) {
    out.clear();
    if (!root.shown) return;
    Place(root, rootRect, rootRect, out);
}

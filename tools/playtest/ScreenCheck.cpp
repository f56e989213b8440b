#include "ScreenCheck.h"

#include "Controls.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/WidgetGroup.h"

#include <map>
#include <optional>
#include <regex>

namespace Playtest {

using namespace Engine;

namespace {

// A cover must lie over this much of a text both ways, in canvas units: frames and shadows that touch a caption's
// edge hide nothing of it.
constexpr float LeastOverlapUnits = 8;
// Fainter veils, glows and shadows leave a text readable.
constexpr float LeastCoverAlpha = 0.35f;
// Of the part where a picture meets a text, the share that its opaque pixels must fill. Thin strokes, such as a
// crack, and the hollow middle of a frame hide nothing.
constexpr float LeastHiddenShare = 0.25f;
constexpr int SamplesAcross = 8;
// Of the object that holds it, the share of the area that a page fills.
constexpr float PageShare = 0.9f;
// How far, in canvas units, a text's ink may reach past the edge of its mask or its parent: antialiasing and the tip
// of a stroke.
constexpr float LeastCutUnits = 1.5f;
// The blank above and below a line, as a share of the font size, that a label may let reach beyond its rectangle.
constexpr float LineBlank = 0.2f;
// The size at which a glyph's ink is measured, once for each character; it scales with the text.
constexpr float InkMeasureSize = 100;

// A quad of a picture on the screen: its corner at the start of both axes, the two axes, and the same in the texture.
struct ShownQuad {
    Vec2 Origin, AxisX, AxisY;
    Vec2 UvOrigin, UvX, UvY;
};

// A mask that clips what it holds to an area of the screen, in pixels.
struct Clip {
    const SceneObject* Mask;
    Box Area;
};

// One picture or text, and where it is drawn.
struct Drawn {
    const SceneObject* Object;
    const SceneObject* Canvas;
    Box Area; // In screen pixels, clipped.
    const Label* Text = nullptr;
    std::vector<Box> Glyphs; // Of a text, in screen pixels.
    // For a picture.
    const Texture* Pixels = nullptr;
    float Alpha = 1;
    std::vector<ShownQuad> Quads;
    // For a text: the whole of each character's strokes, in screen pixels and unclipped, and the masks that clip it,
    // outer ones first.
    std::vector<Box> Ink;
    std::vector<Clip> Masks;
};

template <class T>
const T* GetEnabled(const SceneObject& object)
{
    const T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

Box Intersection(const Box& a, const Box& b)
{
    const Vec2 min = glm::max(a.Min, b.Min);
    return {min, glm::max(min, glm::min(a.Max, b.Max))};
}

bool IsEmpty(const Box& box)
{
    return box.Max.x <= box.Min.x || box.Max.y <= box.Min.y;
}

Box ScreenBoxOf(std::span<const Vec2> worldPoints)
{
    Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 point : worldPoints) {
        const Vec2 onScreen = Camera::Main().WorldToScreen(point);
        box = {glm::min(box.Min, onScreen), glm::max(box.Max, onScreen)};
    }
    return box;
}

Box ToScreen(const SceneObject& object, const Box& local)
{
    const Affine& toWorld = object.LocalToWorld();
    const Vec2 corners[] = {toWorld.Point(local.Min), toWorld.Point({local.Max.x, local.Min.y}),
                            toWorld.Point(local.Max), toWorld.Point({local.Min.x, local.Max.y})};
    return ScreenBoxOf(corners);
}

// Where the characters lie, from the baseline to the height of capitals and half the way down to the descenders:
// the gaps between lines and around the text hide nothing, and a neighbour that touches a descender hides little.
std::vector<Box> GlyphAreas(const Label& label)
{
    std::vector<Box> areas;
    const Vec2 origin = label.BlockOrigin();
    for (const PlacedGlyph& glyph : label.Shown().Glyphs()) {
        const Font& font = glyph.Typeface ? *glyph.Typeface : Font::Get(FontFace::Text);
        const float advance = font.Advance(glyph.Character) * glyph.Size;
        if (advance <= 0 || glyph.Character == U' ')
            continue;
        const Vec2 pen = origin + glyph.Pen;
        areas.push_back(ToScreen(label.Object(), {{pen.x, pen.y - font.Descent() * glyph.Size / 2},
                                                  {pen.x + advance, pen.y + font.CapHeight() * glyph.Size}}));
    }
    return areas;
}

// Where a character's strokes lie from the pen, for a font size of 1.
Box InkOf(const Font& font, char32_t character)
{
    static std::map<std::pair<const Font*, char32_t>, Box> measured;
    const auto [entry, isNew] = measured.try_emplace({&font, character});
    if (isNew) {
        const GlyphBitmap bitmap = font.Rasterize(character, InkMeasureSize, 0, 0);
        const Vec2 offset = Vec2(bitmap.Offset) / InkMeasureSize;
        entry->second = {offset, offset + Vec2(bitmap.Size) / InkMeasureSize};
    }
    return entry->second;
}

// The strokes of each character, descenders and accents too, as they are drawn.
std::vector<Box> InkAreas(const Label& label)
{
    std::vector<Box> areas;
    const Vec2 origin = label.BlockOrigin();
    for (const PlacedGlyph& glyph : label.Shown().Glyphs()) {
        const Font& font = glyph.Typeface ? *glyph.Typeface : Font::Get(FontFace::Text);
        const Box ink = InkOf(font, glyph.Character);
        if (IsEmpty(ink))
            continue;
        const Vec2 pen = origin + glyph.Pen;
        areas.push_back(ToScreen(label.Object(), {pen + ink.Min * glyph.Size, pen + ink.Max * glyph.Size}));
    }
    return areas;
}

// The corners of a quad go round from the start of both axes, as `Quad::Place` puts them.
ShownQuad ToScreen(const Quad& quad)
{
    const auto at = [&quad](int corner) { return Camera::Main().WorldToScreen(quad.Corners[corner].Position); };
    const auto uv = [&quad](int corner) { return quad.Corners[corner].Uv; };
    return {at(0), at(1) - at(0), at(3) - at(0), uv(0), uv(1) - uv(0), uv(3) - uv(0)};
}

bool IsOnText(const Drawn& text, Vec2 point)
{
    return std::ranges::any_of(text.Glyphs, [point](const Box& glyph) { return glyph.Contains(point); });
}

// How opaque what was drawn is at a point of the screen: a text is so on its characters.
float AlphaAt(const Drawn& drawn, Vec2 point)
{
    if (drawn.Text)
        return IsOnText(drawn, point) ? 1 : 0;
    for (const ShownQuad& quad : drawn.Quads) {
        const float determinant = quad.AxisX.x * quad.AxisY.y - quad.AxisX.y * quad.AxisY.x;
        if (determinant == 0)
            continue;
        const Vec2 offset = point - quad.Origin;
        const float s = (offset.x * quad.AxisY.y - offset.y * quad.AxisY.x) / determinant;
        const float t = (quad.AxisX.x * offset.y - quad.AxisX.y * offset.x) / determinant;
        if (s < 0 || s > 1 || t < 0 || t > 1)
            continue;
        const Vec2 uv = quad.UvOrigin + s * quad.UvX + t * quad.UvY;
        const Vec2 texel = uv * Vec2(drawn.Pixels->Size());
        return drawn.Alpha * drawn.Pixels->GetPixel(static_cast<int>(texel.x), static_cast<int>(texel.y)).A;
    }
    return 0;
}

// Of a text's characters where they meet a cover, the share on which the cover is opaque.
float ShareHidden(const Drawn& text, const Drawn& cover, const Box& overlap)
{
    int onText = 0;
    int hidden = 0;
    for (int row = 0; row < SamplesAcross; ++row) {
        for (int column = 0; column < SamplesAcross; ++column) {
            const Vec2 point = overlap.Min + (Vec2{column, row} + 0.5f) / float(SamplesAcross) * overlap.Size();
            if (!IsOnText(text, point))
                continue;
            ++onText;
            hidden += AlphaAt(cover, point) >= LeastCoverAlpha;
        }
    }
    return onText > 0 ? static_cast<float>(hidden) / static_cast<float>(onText) : 0;
}

// Gathers what a canvas draws, in its order: each object's pictures, then its texts, then its children.
class DrawingOrder {
public:
    explicit DrawingOrder(std::vector<Drawn>& drawn) : m_Drawn(drawn) {}

    void VisitCanvas(const Canvas& canvas)
    {
        m_Canvas = &canvas.Object();
        Visit(canvas.Object(), WidgetGroup::EffectOn(canvas.Object().Parent()), Box{{0, 0}, Screen::Size()});
    }

private:
    static bool BelongsToParent(const SceneObject& child)
    {
        if (!child.IsActiveSelf())
            return false;
        const Canvas* canvas = child.Get<Canvas>();
        return !canvas || (canvas->IsEnabled() && !canvas->Order);
    }

    void AddPicture(const Image& image, float alpha, const Box& clip)
    {
        const Sprite* sprite = image.GetSprite().Get();
        if (!sprite || !sprite->Image || alpha < LeastCoverAlpha)
            return;
        Drawn picture{&image.Object(), m_Canvas, {}, nullptr, {}, sprite->Image.get(), alpha, {}};
        std::vector<Vec2> corners;
        for (const Quad& quad : image.Quads(*sprite, image.Object().LocalToWorld(), Color::White())) {
            picture.Quads.push_back(ToScreen(quad));
            for (const Vertex& corner : quad.Corners)
                corners.push_back(corner.Position);
        }
        picture.Area = Intersection(ScreenBoxOf(corners), clip);
        if (!picture.Quads.empty() && !IsEmpty(picture.Area))
            m_Drawn.push_back(std::move(picture));
    }

    void AddText(const Label& label, const Box& clip)
    {
        Drawn text{&label.Object(),
                   m_Canvas,
                   {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())},
                   &label};
        text.Ink = InkAreas(label);
        text.Masks = m_Masks;
        for (const Box& glyph : GlyphAreas(label)) {
            const Box shown = Intersection(glyph, clip);
            if (IsEmpty(shown))
                continue;
            text.Glyphs.push_back(shown);
            text.Area = {glm::min(text.Area.Min, shown.Min), glm::max(text.Area.Max, shown.Max)};
        }
        if (!text.Glyphs.empty())
            m_Drawn.push_back(std::move(text));
    }

    void AddGraphics(const SceneObject& object, float groupAlpha, const Box& clip)
    {
        for (const auto& owned : object.Components()) {
            if (const auto* image = dynamic_cast<const Image*>(owned.get()); image && image->IsEnabled())
                AddPicture(*image, image->Alpha() * groupAlpha, clip);
        }
        for (const auto& owned : object.Components()) {
            const auto* label = dynamic_cast<const Label*>(owned.get());
            if (label && label->IsEnabled() && label->Alpha() * groupAlpha > 0 && !PlainText(label->Text()).empty())
                AddText(*label, clip);
        }
    }

    void Visit(const SceneObject& object, WidgetGroup::Effect groups, Box clip)
    {
        if (const WidgetGroup* group = GetEnabled<WidgetGroup>(object))
            groups = group->Below(groups);
        const Mask* mask = GetEnabled<Mask>(object);
        if (groups.Alpha > 0 && (!mask || mask->ShowsImage))
            AddGraphics(object, groups.Alpha, clip);
        // A mask that shows only what lies off its sprite, such as a spotlight's, clips nothing.
        const bool clips = mask && mask->Shape != MaskShape::OutsideSprite;
        if (clips) {
            const Box area = ToScreen(object, mask->GetRect().Area());
            clip = Intersection(clip, area);
            m_Masks.push_back({&object, area});
        }
        if (!IsEmpty(clip)) {
            for (const SceneObject* child : object.Children()) {
                if (BelongsToParent(*child))
                    Visit(*child, groups, clip);
            }
        }
        if (clips)
            m_Masks.pop_back();
    }

    std::vector<Drawn>& m_Drawn;
    std::vector<Clip> m_Masks;
    const SceneObject* m_Canvas = nullptr;
};

// The canvases that are drawn apart, back to front: lower layers first, within a layer larger z first, then the lower
// order.
std::vector<const Canvas*> CanvasesInDrawingOrder()
{
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : SceneObject::FindAllOfType<Canvas>()) {
        const Canvas* root = Canvas::RootOf(canvas->Object());
        if (canvas->IsEnabled() && (root == canvas || (canvas->Order && root->IsEnabled())))
            canvases.push_back(canvas);
    }
    const auto depthOf = [](const Canvas* canvas) {
        const bool isOnScreen = Canvas::RootOf(canvas->Object())->Space == CanvasSpace::Screen;
        return std::tuple(isOnScreen, isOnScreen ? 0 : -canvas->Object().Position().z, canvas->Order.value_or(0));
    };
    std::ranges::stable_sort(canvases, {}, depthOf);
    return canvases;
}

bool IsChinese(char32_t character)
{
    const std::pair<char32_t, char32_t> ranges[] = {
        {0x3000, 0x303F},   // Punctuation.
        {0x3400, 0x4DBF},   // Ideographs, the first extension.
        {0x4E00, 0x9FFF},   // Ideographs.
        {0xF900, 0xFAFF},   // Compatibility ideographs.
        {0xFF00, 0xFFEF},   // Full-width forms, such as the colon of Chinese texts.
        {0x20000, 0x2FA1F}, // The further extensions.
    };
    return std::ranges::any_of(
        ranges, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

// A key that was shown in place of its text, such as "[CloudSavePanel.UnlockZombie]", or the mark of a missing one.
bool HoldsKey(const std::string& text)
{
    static const std::regex key(R"(\[[A-Za-z_]\w*\.\w+\]|<NoKey>)");
    return std::regex_search(text, key);
}

bool HoldsChinese(std::string_view text)
{
    return std::ranges::any_of(Utf8::Decode(text), IsChinese);
}

// A part that a picture of its own fills along with the object that holds it, such as a sub-page, a shelf or the
// veil of a locked entry, is a page over the other parts of that object: it hides them as a whole, on purpose.
bool IsPageOver(const SceneObject& text, const SceneObject& part, const std::vector<Drawn>& drawn)
{
    const SceneObject* holder = part.Parent();
    const Rect* room = holder ? holder->Get<Rect>() : nullptr;
    if (!room || !text.IsInside(*holder))
        return false;
    const Box area = ToScreen(*holder, room->Area());
    if (IsEmpty(area))
        return false;
    const auto fills = [&](const Drawn& picture) {
        const Box filled = Intersection(picture.Area, area);
        return !picture.Text && picture.Object->IsInside(part) &&
               filled.Size().x * filled.Size().y >= PageShare * area.Size().x * area.Size().y;
    };
    return std::ranges::any_of(drawn, fills);
}

enum class Covering { None, Meant, Fault };

Covering HowCovered(const Drawn& text, const Drawn& cover, const std::vector<Drawn>& drawn, const ScreenRules& rules)
{
    const SceneObject& shown = *text.Object;
    // What holds the text is its ground; a badge or a picture that the text itself holds hides it like any other.
    if (cover.Object == &shown || shown.IsInside(*cover.Object))
        return Covering::None;
    const Box overlap = Intersection(text.Area, cover.Area);
    const float least = LeastOverlapUnits * Canvas::PixelsPerUnit();
    if (overlap.Size().x <= least || overlap.Size().y <= least || ShareHidden(text, cover, overlap) < LeastHiddenShare)
        return Covering::None;
    // A layer or a page that the text is no part of lies over it on purpose.
    for (const SceneObject* part = cover.Object; part; part = part->Parent()) {
        if (shown.IsInside(*part))
            return Covering::Fault;
        if (rules.IsLayerOver(*part, shown) || IsPageOver(shown, *part, drawn))
            return Covering::Meant;
    }
    // The screen lies over the world.
    const bool isOverWorld = Canvas::RootOf(*cover.Canvas)->Space == CanvasSpace::Screen &&
                             Canvas::RootOf(*text.Canvas)->Space == CanvasSpace::World;
    return isOverWorld ? Covering::Meant : Covering::Fault;
}

// The axes across whose edges an area cuts through a text, 1 for x and 2 for y: where the text lies partly within the
// area and partly beyond it, by more than a margin.
int AxesCut(const Drawn& text, const Box& area, Vec2 margin)
{
    const auto meets = [&](const Box& ink) { return !IsEmpty(Intersection(ink, area)); };
    if (!std::ranges::any_of(text.Ink, meets))
        return 0;
    int axes = 0;
    for (const Box& ink : text.Ink) {
        for (int axis = 0; axis < 2; ++axis) {
            if (ink.Min[axis] < area.Min[axis] - margin[axis] || ink.Max[axis] > area.Max[axis] + margin[axis])
                axes |= 1 << axis;
        }
    }
    return axes;
}

// The mask or the parent that cuts a text, if any. A mask hides what lies beyond its edge. A parent gives the text its
// room, which a text that may not overflow must keep to once it has shrunk all it may, but for the blank above and
// below its lines; one that may overflow must keep to the parent.
std::optional<ScreenFault> CutOf(const Drawn& text, const std::string& shown, const ScreenRules& rules)
{
    const Vec2 margin(LeastCutUnits * Canvas::PixelsPerUnit());
    for (const Clip& mask : text.Masks) {
        const int axes = AxesCut(text, mask.Area, margin);
        for (int axis = 0; axis < 2; ++axis) {
            if ((axes >> axis & 1) && !rules.MayCut(*mask.Mask, axis))
                return ScreenFault{text.Object, shown, mask.Mask, "is cut by its mask"};
        }
    }
    const SceneObject* parent = text.Object->Parent();
    const Rect* parentRoom = parent ? parent->Get<Rect>() : nullptr;
    if (!parentRoom)
        return std::nullopt;
    const Label& label = *text.Text;
    if (label.MayOverflow()) {
        if (AxesCut(text, ToScreen(*parent, parentRoom->Area()), margin) != 0)
            return ScreenFault{text.Object, shown, parent, "runs out of its parent"};
        return std::nullopt;
    }
    float size = 0;
    for (const PlacedGlyph& glyph : label.Shown().Glyphs())
        size = std::max(size, glyph.Size);
    const Box room = ToScreen(label.Object(), label.GetRect().Area());
    const float blank = LineBlank * size * room.Size().y / std::max(label.GetRect().Size().y, 1.0f);
    if (AxesCut(text, room, {margin.x, std::max(margin.y, blank)}) != 0)
        return ScreenFault{text.Object, shown, parent, "runs out of its room in"};
    return std::nullopt;
}

std::vector<Drawn> DrawnNow()
{
    std::vector<Drawn> drawn;
    DrawingOrder order(drawn);
    for (const Canvas* canvas : CanvasesInDrawingOrder())
        order.VisitCanvas(*canvas);
    return drawn;
}

} // namespace

std::vector<ScreenFault> FindScreenFaults(const ScreenRules& rules)
{
    std::vector<ScreenFault> faults;
    const std::vector<Drawn> drawn = DrawnNow();
    for (auto text = drawn.begin(); text != drawn.end(); ++text) {
        if (!text->Text)
            continue;
        const std::string shown = PlainText(text->Text->Text());
        if (HoldsKey(shown))
            faults.push_back({text->Object, shown, nullptr, "shows a key instead of its text"});
        else if (rules.IsEnglish && HoldsChinese(shown) && !rules.MaySpeakAnyLanguage(*text->Text, shown))
            faults.push_back({text->Object, shown, nullptr, "holds Chinese in the English game"});
        if (std::optional<ScreenFault> cut = CutOf(*text, shown, rules))
            faults.push_back(std::move(*cut));
        // A text that something covers on purpose is out of sight, whatever comes after.
        for (auto cover = std::next(text); cover != drawn.end(); ++cover) {
            const Covering covering = HowCovered(*text, *cover, drawn, rules);
            if (covering == Covering::Fault)
                faults.push_back({text->Object, shown, cover->Object, "lies under"});
            if (covering != Covering::None)
                break;
        }
    }
    return faults;
}

} // namespace Playtest

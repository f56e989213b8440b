/*
 * Edits UTF-8 text by decoding it to characters, changing them at a caret index and encoding them
 * again. One field at a time is edited, held in a handle that all fields share. Each update of
 * that field inserts what was typed, applies the keys, checks whether editing must stop, and then
 * shows the text and the caret. Player edits meet in Edit, which signals the change, while code
 * enters through SetText or its silent form.
 */
#include "engine/widgets/TextField.h"

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(TextField);

namespace {

constexpr double BlinkSeconds = 1;
constexpr char32_t HiddenCharacter = U'•';

Handle<TextField> g_Edited;

} // namespace

void TextField::SetText(std::string text)
{
    if (text == m_Text)
        return;
    // Set before SetTextSilently, which already places the caret while showing the text.
    m_CaretIndex = Utf8::Length(text);
    SetTextSilently(text);
    OnChanged(text);
}

void TextField::SetTextSilently(std::string text)
{
    m_Text = std::move(text);
    // A shorter text could leave the index past its end, where a later insert would be out of
    // range.
    m_CaretIndex = std::min(m_CaretIndex, Utf8::Length(m_Text));
    ShowText();
}

bool TextField::IsEditing() const
{
    return g_Edited == this;
}

void TextField::BeginEditing()
{
    if (IsEditing() || !IsUsable())
        return;
    // The other field stops first; its StopTextEntry would otherwise come after the start below
    // and end this field's entry.
    if (g_Edited)
        g_Edited->EndEditing();
    g_Edited = this;
    m_CaretIndex = Utf8::Length(m_Text);
    m_BlinkStart = Time::RealNow();
    Input::StartTextEntry(GetRect().ScreenBounds());
}

void TextField::EndEditing()
{
    if (!IsEditing())
        return;
    // Cleared first, so ShowText leaves out the composition and hides the caret, and a listener
    // that calls EndEditing again returns at once.
    g_Edited = nullptr;
    Input::StopTextEntry();
    ShowText();
    // Passes a copy, so a listener that sets a new text does not change the argument under the
    // other listeners.
    OnEndEdit(std::string(m_Text));
}

void TextField::OnPointerClick(PointerEvent& event)
{
    if (!IsEditing()) {
        BeginEditing();
        return;
    }
    const Vec2 point = m_Shown->GetRect().ScreenToLocal(event.Position) - m_Shown->BlockOrigin();
    const std::vector<Vec2>& carets = m_Shown->Shown().Carets();
    // Pairs compare the vertical distance first, so the tap picks a line and then the nearest
    // caret within it.
    const auto nearest = std::ranges::min_element(carets, {}, [point](Vec2 caret) {
        return std::pair(std::abs(caret.y - point.y), std::abs(caret.x - point.x));
    });
    // The shown text may hold a composition that m_Text lacks, so its carets can outnumber the
    // stored characters.
    m_CaretIndex = std::min<size_t>(nearest - carets.begin(), Utf8::Length(m_Text));
}

void TextField::OnEnabled()
{
    Control::OnEnabled();
    // Typed tags must stay plain characters, or the label's carets would no longer match the caret
    // index one to one.
    m_Shown->SetRichText(false);
    m_Shown->SetOverflow(true);
    m_Shown->SetWrap(m_Kind == TextKind::Lines);
    ShowText();
}

void TextField::OnUpdate()
{
    if (!IsEditing())
        return;
    Insert(Input::TypedText());
    for (const Key key : Input::Keys()) {
        // A key can end the editing, and the keys after it are then dropped.
        if (IsEditing())
            ApplyKey(key);
    }
    if (!IsUsable() || WasTouchedElsewhere())
        EndEditing();
    // Needed even without an edit, because the composition and the blinking change by themselves.
    ShowText();
}

void TextField::OnDisabled()
{
    Control::OnDisabled();
    EndEditing();
}

bool TextField::Accepts(char32_t character) const
{
    if (m_Kind == TextKind::Digits)
        return character >= U'0' && character <= U'9';
    return character >= U' ' || (character == U'\n' && m_Kind == TextKind::Lines);
}

void TextField::Insert(std::string_view typed)
{
    std::u32string characters = Utf8::Decode(m_Text);
    size_t caret = m_CaretIndex;
    for (const char32_t character : Utf8::Decode(typed)) {
        // Checked for each character, so a paste is filtered and cut rather than refused: with a
        // limit of 5, "xyz" after "abc" gives "abcxy", and "1a2" typed as digits gives "12".
        if (Accepts(character) && (m_Limit <= 0 || std::ssize(characters) < m_Limit))
            characters.insert(caret++, 1, character);
    }
    if (caret != m_CaretIndex)
        Edit(characters, caret);
}

void TextField::Erase(size_t index)
{
    std::u32string characters = Utf8::Decode(m_Text);
    if (index < characters.size())
        Edit(characters.erase(index, 1), index);
}

void TextField::Edit(const std::u32string& characters, size_t caret)
{
    const std::string text = Utf8::Encode(characters);
    m_CaretIndex = caret;
    m_BlinkStart = Time::RealNow();
    SetTextSilently(text);
    OnChanged(text);
}

void TextField::ApplyKey(Key key)
{
    const size_t length = Utf8::Length(m_Text);
    m_BlinkStart = Time::RealNow();
    switch (key) {
    case Key::Enter:
        return m_Kind == TextKind::Lines ? Insert("\n") : EndEditing();
    case Key::Back:
        return EndEditing();
    case Key::Backspace:
        // At the start there is nothing to erase; `length` lies past the last character, and Erase
        // ignores it.
        return Erase(m_CaretIndex > 0 ? m_CaretIndex - 1 : length);
    case Key::Delete:
        return Erase(m_CaretIndex);
    case Key::Paste:
        return Insert(Host::ClipboardText());
    case Key::Left:
        // Subtracts 1 or 0, so the unsigned index cannot wrap below zero.
        m_CaretIndex -= m_CaretIndex > 0;
        break;
    case Key::Right:
        m_CaretIndex += m_CaretIndex < length;
        break;
    case Key::Home:
        m_CaretIndex = 0;
        break;
    case Key::End:
        m_CaretIndex = length;
        break;
    }
}

bool TextField::WasTouchedElsewhere() const
{
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        // Looks only at new touches, so a finger that slides out of the field does not end the
        // editing.
        return touch.Phase == TouchPhase::Began && !GetRect().ScreenBounds().Contains(touch.Position);
    });
}

void TextField::ShowText()
{
    std::u32string shown = Utf8::Decode(m_Text);
    // Shown at the caret but not stored; it is inserted before the masking below, so a password's
    // composition is hidden too.
    if (IsEditing())
        shown.insert(m_CaretIndex, Utf8::Decode(Input::Composition()));
    if (m_Kind == TextKind::Password)
        std::ranges::fill(shown, HiddenCharacter);
    m_Shown->SetText(Utf8::Encode(shown));
    if (m_Placeholder && m_Placeholder->IsEnabled() != shown.empty())
        m_Placeholder->SetEnabled(shown.empty());
    ShowCaret();
}

void TextField::ShowCaret()
{
    Rect& shownRect = m_Shown->GetRect();
    // Lit for the first half of each period. Edits and keys restart the period, which keeps the
    // caret visible during typing.
    const bool isLit = std::fmod(Time::RealNow() - m_BlinkStart, BlinkSeconds) < BlinkSeconds / 2;
    if (m_Caret)
        m_Caret->SetAlpha(IsEditing() && isLit ? 1 : 0);
    if (!IsEditing()) {
        shownRect.SetAnchoredPosition({});
        return;
    }
    const std::vector<Vec2>& carets = m_Shown->Shown().Carets();
    // The caret stands after the composition: index 3 with 2 composed characters uses caret 5.
    const size_t index = std::min(m_CaretIndex + Utf8::Length(Input::Composition()), carets.size() - 1);
    const Vec2 caret = m_Shown->BlockOrigin() + carets[index];
    if (m_Caret)
        m_Caret->Object().SetLocalPosition(caret);

    // The text slides only as far as the caret overruns: with a right edge at 200 and the caret at
    // 230 it moves left by 30, and with the caret inside it stays at 0. Vertically it rises until
    // the lower half of the caret's line fits above the bottom edge.
    const Box area = shownRect.Area();
    const float halfLine = m_Shown->FontSize() / 2;
    shownRect.SetAnchoredPosition(
        {std::min(0.0f, area.Max.x - caret.x), std::max(0.0f, area.Min.y + halfLine - caret.y)});
}

} // namespace Engine

#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"

namespace Engine {

enum class Key;

NAMED_ENUM(TextKind, Line, Lines, Digits, Password);

// A text that the player edits. A tap starts the editing; Enter, Back or a touch elsewhere ends it.
class TextField : public Control, public ClickTarget {
public:
    TextField() : Control(false) {}

    // Only for a real change, by the player or from code.
    Signal<const std::string&> OnChanged;
    Signal<const std::string&> OnEndEdit;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    void SetTextSilently(std::string text);

    // In characters; 0 is none. The limit and the kind hold for what is typed.
    void SetLimit(int limit) { m_Limit = limit; }

    bool IsEditing() const;
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(PointerEvent& event) override;

    FIELDS(m_Text, m_Kind, m_Limit, m_Shown, m_Placeholder, m_Caret, m_Interactable, m_ShowsDisabled)

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

    std::string m_Text;
    TextKind m_Kind = TextKind::Line;
    int m_Limit = 0;
    Handle<Label> m_Shown; // Fills a masked parent, and slides in it to keep the caret in view.
    OptionalHandle<Label> m_Placeholder;
    OptionalHandle<Graphic> m_Caret; // A child of the shown text.

private:
    bool Accepts(char32_t character) const;
    void Insert(std::string_view typed);
    void Erase(size_t index);
    void Edit(const std::u32string& characters, size_t caret);
    void ApplyKey(Key key);
    bool WasTouchedElsewhere() const;
    void ShowText();
    void ShowCaret();

    size_t m_CaretIndex = 0;
    double m_BlinkStart = 0;
};

} // namespace Engine

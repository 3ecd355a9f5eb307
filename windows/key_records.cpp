#include "windows/key_records.h"

namespace win {

namespace {

using vpc::KeyPress;
using vpc::PcKey;

uint8_t modifiers_of(uint32_t control_state)
{
    uint8_t modifiers = 0;
    if (control_state & state::Shift)
        modifiers |= vpc::HELD_SHIFT;
    if (control_state & (state::LeftCtrl | state::RightCtrl))
        modifiers |= vpc::HELD_CTRL;
    if (control_state & (state::LeftAlt | state::RightAlt))
        modifiers |= vpc::HELD_ALT;
    return modifiers;
}

// Shift, Ctrl, Alt, the Windows and menu keys, the locks and Pause: the BIOS buffers no
// key for any of them.
bool modifier_or_lock(uint16_t virtual_key)
{
    switch (virtual_key) {
    case vk::Shift:
    case vk::Control:
    case vk::Menu:
    case vk::Capital:
    case vk::Pause:
    case vk::LeftWin:
    case vk::RightWin:
    case vk::Apps:
    case vk::NumLock:
    case vk::Scroll: return true;
    }
    return virtual_key >= vk::LeftShift && virtual_key <= vk::RightMenu;
}

// The editing and cursor keys: grey ones carry ENHANCED_KEY, the keypad's (NumLock off) not.
bool editing_key(uint16_t virtual_key, PcKey *key)
{
    switch (virtual_key) {
    case vk::Prior: *key = PcKey::PageUp; return true;
    case vk::Next: *key = PcKey::PageDown; return true;
    case vk::End: *key = PcKey::End; return true;
    case vk::Home: *key = PcKey::Home; return true;
    case vk::Left: *key = PcKey::Left; return true;
    case vk::Up: *key = PcKey::Up; return true;
    case vk::Right: *key = PcKey::Right; return true;
    case vk::Down: *key = PcKey::Down; return true;
    case vk::Insert: *key = PcKey::Insert; return true;
    case vk::Delete: *key = PcKey::Delete; return true;
    }
    return false;
}

bool is_editing_key(uint16_t virtual_key)
{
    PcKey unused;
    return editing_key(virtual_key, &unused);
}

// Keys the BIOS names whatever they type: taken from the virtual key, since Escape and
// Enter may come with no character.
bool named_key(const KeyRecord &r, PcKey *key)
{
    uint16_t v = r.virtual_key;
    if (v >= vk::F1 && v <= vk::F12) {
        *key = (PcKey)((int)PcKey::F1 + (v - vk::F1));
        return true;
    }
    switch (v) {
    case vk::Escape: *key = PcKey::Escape; return true;
    case vk::Back: *key = PcKey::Backspace; return true;
    case vk::Tab: *key = PcKey::Tab; return true;
    case vk::Return: *key = r.control_state & state::Enhanced ? PcKey::KeypadEnter : PcKey::Enter; return true;
    case vk::Divide: *key = PcKey::KeypadSlash; return true;
    case vk::Multiply: *key = PcKey::KeypadStar; return true;
    case vk::Subtract: *key = PcKey::KeypadMinus; return true;
    case vk::Add: *key = PcKey::KeypadPlus; return true;
    }
    return editing_key(v, key);
}

// The UTF-16 unit a record types as a character: a key pressed that is no named key, or the
// character typed as Alt and its keypad code, which comes as Alt is let go. 0 for none.
// The one rule for which records make a character, for the key taken and for those queued
// after it alike.
char16_t typed_unit(const KeyRecord &r)
{
    if (!r.key_down)
        return r.virtual_key == vk::Menu ? r.character : 0;
    PcKey unused;
    if (modifier_or_lock(r.virtual_key) || r.virtual_key == vk::Cancel || named_key(r, &unused))
        return 0;
    return r.character;
}

// What the records queued from `*index` on begin with, passing over released keys and
// records of other kinds; *index moves past the records it takes.
enum class Queued {
    CodePoint,  // *c
    Keystroke,  // a keystroke that types no character: it ends the character
    Nothing,    // none queued yet
};

Queued next_queued_code_point(QueuedRecords &queued, size_t *index, uint32_t *c)
{
    chars::Utf16Joiner joiner;
    KeyRecord r;
    while (queued.look((*index)++, &r)) {
        char16_t unit = typed_unit(r);
        if (!unit) {
            if (r.key_down)
                return Queued::Keystroke;
            continue;
        }
        uint32_t characters[2];
        size_t count = joiner.take(unit, characters);
        if (count) {
            *c = characters[count - 1];
            return Queued::CodePoint;
        }
    }
    return Queued::Nothing;
}

// Takes the code points queued that extend the character typed, and nothing else. Where the
// character answers and may go on, and nothing is queued after it, what comes within the
// moment is looked at too: an emoji picker's next code point.
void take_queued_extenders(chars::CharacterKeys &characters, QueuedRecords &queued)
{
    size_t taken = 0, index = 0;
    int moment_ms = chars::CHARACTER_WAIT_MS;  // what is left of it since the last code point taken
    for (;;) {
        uint32_t c;
        size_t start = index;
        Queued next = next_queued_code_point(queued, &index, &c);
        if (next == Queued::Nothing && characters.answers() && characters.expects_more() &&
            queued.await_more(&moment_ms)) {
            index = start;  // looked at again, with what came
            continue;
        }
        if (next != Queued::CodePoint || c == chars::NO_CODE_POINT || !characters.joins(c))
            break;
        characters.add(c);
        taken = index;
        moment_ms = chars::CHARACTER_WAIT_MS;
    }
    if (taken)
        queued.take(taken);
}

// The character a record types, as a key; nothing yet for the first unit of a surrogate
// pair.
bool character_of(char16_t unit, uint8_t modifiers, bool keypad, chars::CharacterKeys &characters,
                  chars::Utf16Joiner &joiner, QueuedRecords *queued, KeyPress *press)
{
    uint32_t typed[2];
    size_t count = joiner.take(unit, typed);
    if (count == 0)
        return false;
    // Of a lone surrogate and the unit after it, the later is the key.
    uint32_t c = typed[count - 1];
    if (c == chars::NO_CODE_POINT) {
        characters.close();
        *press = vpc::key_press(PcKey::Unmatched);
        return true;
    }
    characters.type(c);
    if (queued)
        take_queued_extenders(characters, *queued);
    *press = characters.key(modifiers, keypad);
    return true;
}

}  // namespace

bool key_press_of(const KeyRecord &r, chars::CharacterKeys &characters, chars::Utf16Joiner &joiner,
                  QueuedRecords *queued, KeyPress *press)
{
    uint8_t modifiers = modifiers_of(r.control_state);
    if (char16_t unit = typed_unit(r)) {
        if (!r.key_down)  // a character typed as Alt and its keypad code, as Alt is let go
            return character_of(unit, 0, false, characters, joiner, queued, press);
        // AltGr comes as Ctrl+Alt with the character it types: that character is the key.
        bool alt = (modifiers & vpc::HELD_ALT) && !(modifiers & vpc::HELD_CTRL);
        bool keypad = (r.virtual_key >= vk::Numpad0 && r.virtual_key <= vk::Numpad9) || r.virtual_key == vk::Decimal;
        return character_of(unit, alt ? vpc::HELD_ALT : 0, keypad, characters, joiner, queued, press);
    }
    // Ctrl+Break reaches the program as a control event, and Ctrl with a key that types
    // nothing (Ctrl+2 and the like) is no key.
    PcKey key;
    if (!r.key_down || modifier_or_lock(r.virtual_key) || r.virtual_key == vk::Cancel || !named_key(r, &key))
        return false;
    characters.close();
    // With Alt, a keypad key would build a character code, which the console does itself:
    // such a record is the grey key (wine marks none as ENHANCED_KEY).
    bool grey = (r.control_state & state::Enhanced) || (modifiers & vpc::HELD_ALT);
    bool keypad = is_editing_key(r.virtual_key) && !grey;
    *press = KeyPress{key, 0, modifiers, keypad};
    return true;
}

bool keystroke_of(const KeyRecord &record, chars::CharacterKeys &characters, chars::Utf16Joiner &joiner,
                  QueuedRecords *queued, vpc::KeyEvent *keystroke)
{
    vpc::KeyPress press;
    return key_press_of(record, characters, joiner, queued, &press) &&
           characters.code_page().keystroke_in_run(press, keystroke);
}

}  // namespace win

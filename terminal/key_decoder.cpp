#include "terminal/key_decoder.h"

#include <string>

#include "characters/unicode.h"
#include "pc/virtual/key_translation.h"
#include "terminal/key_sequences.h"

namespace term {

using vpc::KeyEvent;
using vpc::PcKey;

namespace {

const uint8_t ESC = 0x1B;

bool printable_ascii(uint8_t c)
{
    return c >= 0x20 && c < 0x7F;
}

// The modifier parameter of xterm's forms (CSI 1 ; 5 A): 1 + Shift 1, Alt 2, Ctrl 4.
uint8_t modifier_parameter(const ControlSequence &sequence)
{
    return sequence.count == 2 && sequence.numbers[1] ? (uint8_t)(sequence.numbers[1] - 1) : 0;
}

// rxvt ends a CSI n ~ key in ^ with Ctrl, $ with Shift, @ with both.
uint8_t rxvt_final_modifiers(uint8_t final)
{
    return final == '^'   ? vpc::HELD_CTRL
           : final == '$' ? vpc::HELD_SHIFT
           : final == '@' ? vpc::HELD_CTRL | vpc::HELD_SHIFT
                          : 0;
}

// A key's CSI sequence in its plain form, the modifiers it carries taken out: the number
// and ~ for the editing and function keys; for xterm's modified form of a letter key,
// CSI 1 ; m X, the SS3 X that the key sends unmodified (F1 to F4, and the cursor keys as
// in application mode); any other sequence as it came, so that a bare CSI P (st's Delete)
// is no F1. Empty for a sequence with a private marker or an intermediate that no key
// sends bare.
std::string plain_form(const ControlSequence &sequence, uint8_t *modifiers)
{
    *modifiers = modifier_parameter(sequence);
    uint8_t final = sequence.final;
    if (uint8_t by_final = rxvt_final_modifiers(final)) {
        *modifiers |= by_final;
        final = '~';
    }
    if (final == '~')
        return "\x1b[" + std::to_string(sequence.numbers[0]) + "~";
    if (sequence.count >= 2)
        return std::string("\x1bO") + (char) final;
    if (!sequence.plain)
        return "";
    std::string form = "\x1b[";
    if (sequence.count == 1)
        form += std::to_string(sequence.numbers[0]);
    return form + (char) final;
}

}  // namespace

bool KeyDecoder::take_report(unsigned *row, unsigned *col)
{
    if (!has_report_)
        return false;
    has_report_ = false;
    *row = report_row_;
    *col = report_col_;
    return true;
}

void KeyDecoder::take_report_from(const ControlSequence &sequence)
{
    --reports_expected_;
    has_report_ = true;
    report_row_ = sequence.numbers[0] - 1;
    report_col_ = sequence.numbers[1] - 1;
}

bool KeyDecoder::find_report()
{
    if (!reports_expected_)
        return false;
    for (size_t start = 0; start + 1 < bytes_.size(); ++start) {
        if (bytes_[start] != ESC || bytes_[start + 1] != '[')
            continue;
        ControlSequence sequence = read_control_sequence(bytes_, start);
        if (sequence.is_position_report()) {
            bytes_.erase(bytes_.begin() + (long)start, bytes_.begin() + (long)(start + sequence.length));
            take_report_from(sequence);
            return true;
        }
    }
    return false;
}

KeyDecoder::Result KeyDecoder::next(KeyEvent *key, Input input)
{
    Context context{input, characters_, reports_expected_ > 0};
    while (!bytes_.empty()) {
        std::optional<chars::CharacterKeys> typed;
        Parse parse = decode(0, context, key, &typed);
        if (parse.kind == Parse::Kind::Incomplete)
            return parse.due;
        bytes_.erase(bytes_.begin(), bytes_.begin() + (long)parse.length);
        if (parse.kind == Parse::Kind::Report) {
            --reports_expected_;
            has_report_ = true;
            report_row_ = parse.row;
            report_col_ = parse.col;
            context.reports = reports_expected_ > 0;
            continue;
        }
        if (characters_ && parse.typing == Parse::Typing::Typed)
            *characters_ = std::move(*typed);
        else if (characters_ && parse.typing == Parse::Typing::Closed)
            characters_->close();
        if (parse.kind == Parse::Kind::Key)
            return Result::Key;
    }
    return Result::Nothing;
}

bool KeyDecoder::keystroke(const vpc::KeyPress &press, KeyEvent *key) const
{
    return code_page_ ? code_page_->keystroke_in_run(press, key) : vpc::bios_keystroke(press, key);
}

// The key one byte below 80h stands for, with the modifiers given.
bool KeyDecoder::ascii_key(uint8_t c, uint8_t modifiers, KeyEvent *key) const
{
    using vpc::key_press;
    switch (c) {
    case 0x7F:
    case '\b': return keystroke(key_press(PcKey::Backspace, modifiers), key);
    case '\r': return keystroke(key_press(PcKey::Enter, modifiers), key);
    case '\n':
        return keystroke(newline_is_enter_ ? key_press(PcKey::Enter, modifiers) : vpc::character_press(c, modifiers),
                         key);
    case '\t': return keystroke(key_press(PcKey::Tab, modifiers), key);
    case ESC: return keystroke(key_press(PcKey::Escape, modifiers), key);
    default: return keystroke(vpc::character_press(c, modifiers), key);
    }
}

// The key at bytes_[from]: a character, or a key of another kind, after which nothing typed
// joins a character before it.
KeyDecoder::Parse KeyDecoder::decode(size_t from, const Context &context, KeyEvent *key,
                                     std::optional<chars::CharacterKeys> *typed) const
{
    uint8_t first = bytes_[from];
    if (first >= 0x80 || printable_ascii(first))
        return text(from, context, key, typed);
    Parse parse = first == ESC ? escape(from, context, key) : key_of(ascii_key(first, 0, key), 1);
    if (parse.kind == Parse::Kind::Key || parse.kind == Parse::Kind::NotAKey)
        parse.typing = Parse::Typing::Closed;
    return parse;
}

KeyDecoder::Parse KeyDecoder::escape(size_t from, const Context &context, KeyEvent *key) const
{
    size_t have = bytes_.size() - from;
    if (have == 1)
        return context.paused() ? key_of(ascii_key(ESC, 0, key), 1) : incomplete(Result::NeedsSequence);
    uint8_t second = bytes_[from + 1];
    if (second == '[')
        return have >= 3 && bytes_[from + 2] == '[' ? linux_function_key(from, context, key)
                                                    : control_sequence(from, context, key);
    if (second == 'O')
        return single_shift(from, context, key);
    if (second >= 0x80)
        return alt_text(from, context, key);
    if (second == ESC)  // Escape, then Escape or what follows on its own
        return key_of(ascii_key(ESC, 0, key), 1);
    return key_of(ascii_key(second, vpc::HELD_ALT, key), 2);  // Alt with a key, typed as ESC and the key
}

// A whole sequence in its plain form, looked up in the terminals' tables: the key of its
// row, with the row's modifiers and those the sequence carried; none when no key sends it.
bool KeyDecoder::table_key(const std::string &plain, uint8_t modifiers, KeyEvent *key) const
{
    const KeySequence *row = find_key_sequence(plain);
    return row && keystroke(vpc::key_press(row->key, row->modifiers | modifiers), key);
}

KeyDecoder::Parse KeyDecoder::control_sequence(size_t from, const Context &context, KeyEvent *key) const
{
    ControlSequence sequence = read_control_sequence(bytes_, from);
    if (sequence.read == ControlSequence::Read::Partial)  // cut short by a pause: dropped
        return context.paused() ? not_a_key(bytes_.size() - from) : incomplete(Result::NeedsSequence);
    if (sequence.read == ControlSequence::Read::NotOne)
        return not_a_key(sequence.length);
    if (context.reports && sequence.is_position_report()) {
        Parse report{Parse::Kind::Report, sequence.length};
        report.row = sequence.numbers[0] - 1;
        report.col = sequence.numbers[1] - 1;
        return report;
    }
    uint8_t modifiers;
    std::string plain = plain_form(sequence, &modifiers);
    return key_of(table_key(plain, modifiers, key), sequence.length);
}

// ESC [ [ and one letter: the Linux console's F1 to F5.
KeyDecoder::Parse KeyDecoder::linux_function_key(size_t from, const Context &context, KeyEvent *key) const
{
    if (bytes_.size() - from < 4)
        return context.paused() ? not_a_key(bytes_.size() - from) : incomplete(Result::NeedsSequence);
    auto start = bytes_.begin() + (long)from;
    return key_of(table_key(std::string(start, start + 4), 0, key), 4);
}

// SS3 (ESC O) and one byte; ESC O alone, after a pause, is Alt+O.
KeyDecoder::Parse KeyDecoder::single_shift(size_t from, const Context &context, KeyEvent *key) const
{
    if (bytes_.size() - from < 3)
        return context.paused() ? key_of(ascii_key('O', vpc::HELD_ALT, key), 2) : incomplete(Result::NeedsSequence);
    auto start = bytes_.begin() + (long)from;
    return key_of(table_key(std::string(start, start + 3), 0, key), 3);
}

// The character at bytes_[from], in the terminal's character set: a Key parse with its
// length, the code point NO_CODE_POINT for bytes that make none. In UTF-8 a sequence started
// and not yet whole is Incomplete, however long its continuation bytes take: its lead byte
// promises them. In a one-byte set every byte is a character, whole.
KeyDecoder::CodePoint KeyDecoder::encoded_character(size_t from) const
{
    CodePoint point{key_of(true, 1)};
    if (!character_set_.is_utf8()) {
        point.c = character_set_.code_point_of(bytes_[from]);
        return point;
    }
    uint8_t sequence[4];
    size_t have = bytes_.size() - from < 4 ? bytes_.size() - from : 4;
    for (size_t i = 0; i < have; ++i)
        sequence[i] = bytes_[from + i];
    point.parse.length = chars::decode_utf8(sequence, have, &point.c);
    if (point.parse.length == 0)
        point.parse = incomplete(Result::NeedsContinuation);
    return point;
}

// The code point at bytes_[at], as encoded_character gives it, a control byte among them;
// NotAKey of length 0 where no byte is waiting there and none is coming.
KeyDecoder::CodePoint KeyDecoder::code_point_at(size_t at, const Context &context) const
{
    if (at == bytes_.size()) {
        if (context.input == Input::Coming)
            return CodePoint{incomplete(Result::NeedsWaiting)};
        return CodePoint{not_a_key(0)};
    }
    if (bytes_[at] < 0x80)
        return CodePoint{key_of(true, 1), bytes_[at]};
    return encoded_character(at);
}

// The length of the key whose sequence starts at bytes_[from], decoded as on its own: no
// character typed before it, no report expected.
KeyDecoder::Parse KeyDecoder::whole_key(size_t from, const Context &context) const
{
    KeyEvent unused;
    std::optional<chars::CharacterKeys> no_typing;
    Parse parse = decode(from, Context{context.input, nullptr, false}, &unused, &no_typing);
    return parse.kind == Parse::Kind::Incomplete ? parse : key_of(true, parse.length);
}

// The length of the character that starts at bytes_[from], as it goes with an answer: its
// first code point, and those waiting that it cannot do without (a flag's other half, the
// emoji after a joiner), so that reading stops where the character is known to end. A key's
// sequence is one too. Incomplete where that is not yet known.
KeyDecoder::Parse KeyDecoder::whole_character(size_t from, const Context &context) const
{
    if (bytes_[from] == ESC)
        return whole_key(from, context);
    CodePoint point = code_point_at(from, context);
    if (point.parse.kind != Parse::Kind::Key || point.c == chars::NO_CODE_POINT)
        return point.parse.kind == Parse::Kind::Incomplete ? point.parse : key_of(true, point.parse.length);
    size_t length = point.parse.length;
    chars::CharacterBreaks breaks;
    breaks.take(point.c);
    while (breaks.awaits_more()) {
        point = code_point_at(from + length, context);
        if (point.parse.kind == Parse::Kind::Incomplete)
            return point.parse;
        if (point.parse.kind != Parse::Kind::Key || point.c == chars::NO_CODE_POINT || !breaks.joins(point.c))
            break;
        breaks.take(point.c);
        length += point.parse.length;
    }
    return key_of(true, length);
}

// The code points from bytes_[at] that extend an answer, while more of it is expected; the
// first that does not starts the character that goes with the answer (as far as
// whole_character knows it to go). A Key parse whose length is where reading stops, counted
// from the start of the bytes; Incomplete where more is due.
KeyDecoder::Parse KeyDecoder::read_on(chars::CharacterKeys &typed, size_t at, const Context &context) const
{
    while (typed.answers() && typed.expects_more()) {
        CodePoint point = code_point_at(at, context);
        if (point.parse.kind == Parse::Kind::Incomplete)
            return point.parse;
        if (point.parse.kind != Parse::Kind::Key)
            break;  // nothing waiting, and none coming
        if (point.c == chars::NO_CODE_POINT || !typed.joins(point.c)) {
            Parse going = whole_character(at, context);
            if (going.kind == Parse::Kind::Incomplete)
                return going;
            at += going.length;
            break;
        }
        typed.add(point.c);
        at += point.parse.length;
    }
    return key_of(true, at);
}

// A character: its code points that make one, in the run's code page, or a key that
// matches nothing. Bytes that make no character are such a key too: they still end a
// wait for any key.
KeyDecoder::Parse KeyDecoder::text(size_t from, const Context &context, KeyEvent *key,
                                   std::optional<chars::CharacterKeys> *typed) const
{
    CodePoint point = encoded_character(from);
    if (point.parse.kind == Parse::Kind::Incomplete)
        return point.parse;
    if (point.c == chars::NO_CODE_POINT)
        return no_character(from, point.parse.length, context, key);
    if (!context.characters)
        return key_of(typed_key(point.c, 0, key), point.parse.length);
    typed->emplace(*context.characters);
    (*typed)->type(point.c);
    // In a one-byte set no character has more to it: nothing is read on.
    Parse end = character_set_.is_utf8() ? read_on(**typed, from + point.parse.length, context)
                                         : key_of(true, from + point.parse.length);
    if (end.kind == Parse::Kind::Incomplete)
        return end;
    return key_of(keystroke((*typed)->key(), key), end.length - from, Parse::Typing::Typed);
}

// Bytes that make no character: a key that matches nothing, which ends a wait for any key.
// The byte that showed a sequence broken is decoded afresh; but where the wait ends on this
// key and that byte starts a sequence of its own, its sequence is finished and goes with it,
// so that no stray continuation byte reaches the next reader.
KeyDecoder::Parse KeyDecoder::no_character(size_t from, size_t length, const Context &context, KeyEvent *key) const
{
    size_t after = from + length;
    if (context.characters && context.characters->any_key() && after < bytes_.size() && bytes_[after] >= 0xC0 &&
        bytes_[after] < 0xF8) {
        CodePoint next = encoded_character(after);
        if (next.parse.kind == Parse::Kind::Incomplete)
            return next.parse;
        length += next.parse.length;
    }
    return key_of(unmatched_key(key), length, Parse::Typing::Closed);
}

// ESC and a character beyond ASCII: Alt with it, for which the BIOS buffers no key unless
// the character has one of its own, as on the Windows console. The whole character goes
// with it. Bytes that make no character leave the ESC alone, as Escape.
KeyDecoder::Parse KeyDecoder::alt_text(size_t from, const Context &context, KeyEvent *key) const
{
    CodePoint point = encoded_character(from + 1);
    if (point.parse.kind == Parse::Kind::Incomplete)
        return point.parse;
    if (point.c == chars::NO_CODE_POINT)
        return key_of(ascii_key(ESC, 0, key), 1);
    size_t length = point.parse.length;
    if (context.characters) {
        Parse whole = whole_character(from + 1, context);
        if (whole.kind == Parse::Kind::Incomplete)
            return whole;
        length = whole.length;
    }
    return key_of(typed_key(point.c, vpc::HELD_ALT, key), 1 + length);
}

bool KeyDecoder::typed_key(uint32_t c, uint8_t modifiers, KeyEvent *key) const
{
    if (c < 0x80)
        return ascii_key((uint8_t)c, modifiers, key);
    return keystroke(code_page_ ? code_page_->key_of(c, modifiers) : vpc::key_press(PcKey::Unmatched), key);
}

bool KeyDecoder::unmatched_key(KeyEvent *key) const
{
    return keystroke(vpc::key_press(PcKey::Unmatched), key);
}

}  // namespace term

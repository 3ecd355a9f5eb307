// Turns the bytes a terminal sends for keys into the keystrokes of an enhanced PC keyboard,
// and takes out the answers to cursor position queries wherever they come.
#ifndef MOLVEX_TERMINAL_KEY_DECODER_H
#define MOLVEX_TERMINAL_KEY_DECODER_H

#include <stddef.h>
#include <stdint.h>

#include <deque>
#include <optional>
#include <string>

#include "characters/character_keys.h"
#include "characters/run_code_page.h"
#include "pc/virtual/keyboard.h"
#include "terminal/character_set.h"
#include "terminal/control_sequence.h"

namespace term {

class KeyDecoder {
public:
    void feed(uint8_t byte) { bytes_.push_back(byte); }

    // What the reader knows of the bytes after those fed.
    enum class Input {
        Coming,  // more may be on their way
        Idle,    // none is waiting now
        Paused,  // none came for a while: a lone ESC is the Escape key, not a sequence's start
    };
    enum class Result {
        Key,
        Nothing,            // the bytes fed hold no key (they were a report, or nothing)
        NeedsSequence,      // the rest of a sequence or a character is on its way: wait a moment
        NeedsWaiting,       // more of a character may come: feed what is waiting, or comes within a moment
        NeedsContinuation,  // a UTF-8 sequence is started: its lead byte promises the rest
    };
    // The next whole keystroke, if the bytes so far hold one.
    Result next(vpc::KeyEvent *key, Input input);
    // As above, with what came so far taken as all there is once `paused`.
    bool next(vpc::KeyEvent *key, bool paused)
    {
        return next(key, paused ? Input::Paused : Input::Coming) == Result::Key;
    }

    // After an ESC, the rest of a key's sequence comes within this time or not at all.
    static constexpr int SEQUENCE_WAIT_MS = 30;
    // More of an answer that may go on is waited for this long (characters/character_keys.h).
    static constexpr int CHARACTER_WAIT_MS = chars::CHARACTER_WAIT_MS;

    // The next key, from what was fed and what `take_byte(timeout_ms)` feeds: a byte that
    // comes within the time (0: one already waiting), fed to this decoder, and whether one
    // came. The rest of a sequence gets SEQUENCE_WAIT_MS, more of a character
    // CHARACTER_WAIT_MS, and the rest of a UTF-8 sequence `continuation_ms` (the read's own
    // time): where it does not come, the sequence stays for the next read, so that it is
    // waited for as long as the prompt waits. True with a key; false when what came is none.
    template <class TakeByte>
    bool read_one_key(vpc::KeyEvent *key, TakeByte take_byte, int continuation_ms = 0)
    {
        for (Input input = Input::Coming;;) {
            switch (next(key, input)) {
            case Result::Key: return true;
            case Result::Nothing: return false;  // an answer to a position query, or no key
            case Result::NeedsSequence: input = take_byte(SEQUENCE_WAIT_MS) ? Input::Coming : Input::Paused; break;
            case Result::NeedsWaiting: input = take_byte(CHARACTER_WAIT_MS) ? Input::Coming : Input::Idle; break;
            case Result::NeedsContinuation:
                if (!take_byte(continuation_ms))
                    return false;
                input = Input::Coming;
                break;
            }
        }
    }

    bool empty() const { return bytes_.empty(); }

    // The terminal turns the CR of Enter into NL (its ICRNL setting): NL is Enter.
    void set_newline_is_enter(bool yes) { newline_is_enter_ = yes; }

    // The terminal's character set, in which the bytes of a typed character come: UTF-8
    // unless set.
    void set_character_set(const CharacterSet &set) { character_set_ = set; }

    // The run's code page, which makes each character typed a byte and each key the pair
    // this run sees. Without one, every character beyond ASCII matches nothing.
    void set_code_page(const chars::RunCodePage *code_page) { code_page_ = code_page; }
    // The characters typed, as the user sees them: with it, a character of several code
    // points is one key, and an answer is read on where more of it is expected.
    void set_characters(chars::CharacterKeys *characters) { characters_ = characters; }

    // A position query (ESC [ 6 n) went out: its answer, ESC [ row ; col R, is a report
    // and not a key (Ctrl+F3 looks the same), whenever it comes.
    void expect_report() { ++reports_expected_; }
    bool report_expected() const { return reports_expected_ > 0; }
    // The latest answer, 0-based, once it came; taken once.
    bool take_report(unsigned *row, unsigned *col);
    // Looks through the bytes not yet decoded for a whole answer and takes it out of them,
    // leaving the keys before and after it. True when one was there.
    bool find_report();

private:
    // What a parse knows of what follows: whether bytes are on their way, which characters
    // are typed (none: each code point a key, none read on), and whether a position report
    // is expected.
    struct Context {
        Input input;
        const chars::CharacterKeys *characters;
        bool reports;
        bool paused() const { return input == Input::Paused; }
    };
    // What the bytes from a place on hold, as each parser answers: a key and the bytes it
    // takes; bytes that make no key, to pass over; a position report; or a key not yet
    // whole, with when the rest is due. A parser changes nothing: next() takes the bytes
    // and makes the changes a key brings (to the characters typed, to the reports).
    struct Parse {
        enum class Kind : uint8_t { Key, NotAKey, Report, Incomplete };
        enum class Typing : uint8_t {
            Unchanged,
            Typed,   // a character: the typing it leaves is in `typed`, as decode() gives it
            Closed,  // another key: nothing typed after it joins a character before it
        };
        Kind kind;
        size_t length = 0;
        Result due = Result::Nothing;  // Incomplete: NeedsSequence, NeedsWaiting or NeedsContinuation
        Typing typing = Typing::Unchanged;
        unsigned row = 0, col = 0;  // Report: 0-based
    };
    static Parse key_of(bool is_key, size_t length, Parse::Typing typing = Parse::Typing::Unchanged)
    {
        return Parse{is_key ? Parse::Kind::Key : Parse::Kind::NotAKey, length, Result::Nothing, typing};
    }
    static Parse not_a_key(size_t length) { return Parse{Parse::Kind::NotAKey, length}; }
    static Parse incomplete(Result due) { return Parse{Parse::Kind::Incomplete, 0, due}; }
    // A code point and the bytes it takes, or why there is none yet.
    struct CodePoint {
        Parse parse;  // Key with the length; Incomplete; NotAKey with length 0: nothing waiting
        uint32_t c = 0;
    };

    Parse decode(size_t from, const Context &context, vpc::KeyEvent *key,
                 std::optional<chars::CharacterKeys> *typed) const;
    Parse escape(size_t from, const Context &context, vpc::KeyEvent *key) const;
    Parse control_sequence(size_t from, const Context &context, vpc::KeyEvent *key) const;
    Parse linux_function_key(size_t from, const Context &context, vpc::KeyEvent *key) const;
    Parse single_shift(size_t from, const Context &context, vpc::KeyEvent *key) const;
    Parse text(size_t from, const Context &context, vpc::KeyEvent *key,
               std::optional<chars::CharacterKeys> *typed) const;
    Parse alt_text(size_t from, const Context &context, vpc::KeyEvent *key) const;
    Parse no_character(size_t from, size_t length, const Context &context, vpc::KeyEvent *key) const;
    Parse read_on(chars::CharacterKeys &typed, size_t at, const Context &context) const;
    Parse whole_character(size_t from, const Context &context) const;
    Parse whole_key(size_t from, const Context &context) const;
    CodePoint code_point_at(size_t at, const Context &context) const;
    CodePoint encoded_character(size_t from) const;
    bool typed_key(uint32_t c, uint8_t modifiers, vpc::KeyEvent *key) const;
    bool unmatched_key(vpc::KeyEvent *key) const;
    bool table_key(const std::string &plain, uint8_t modifiers, vpc::KeyEvent *key) const;
    bool keystroke(const vpc::KeyPress &press, vpc::KeyEvent *key) const;
    bool ascii_key(uint8_t c, uint8_t modifiers, vpc::KeyEvent *key) const;
    void take_report_from(const ControlSequence &sequence);

    std::deque<uint8_t> bytes_;
    bool newline_is_enter_ = false;
    CharacterSet character_set_;
    const chars::RunCodePage *code_page_ = nullptr;
    chars::CharacterKeys *characters_ = nullptr;
    unsigned reports_expected_ = 0;
    bool has_report_ = false;
    unsigned report_row_ = 0, report_col_ = 0;
};

}  // namespace term

#endif

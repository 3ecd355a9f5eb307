// Turns the bytes a terminal sends for keys into the keystrokes of an enhanced PC keyboard,
// and takes out the answers to cursor position queries wherever they come.
#ifndef MOLVEX_TERMINAL_KEY_DECODER_H
#define MOLVEX_TERMINAL_KEY_DECODER_H

#include <stddef.h>
#include <stdint.h>

#include <deque>
#include <string>

#include "host/character_keys.h"
#include "host/run_code_page.h"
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
    // An answer that may go on (an emoji, half a flag, a letter the list holds with an
    // accent) waits this long for a code point that extends it: an emoji picker types a
    // character a code point at a time, some 12 ms apart.
    static constexpr int CHARACTER_WAIT_MS = 50;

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
    void set_code_page(const host::RunCodePage *code_page) { code_page_ = code_page; }
    // The characters typed, as the user sees them: with it, a character of several code
    // points is one key, and an answer is read on where more of it is expected.
    void set_characters(host::CharacterKeys *characters) { characters_ = characters; }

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
    enum class Step { Key, Skip, Wait };
    Step decode(vpc::KeyEvent *key, size_t *used);
    Step escape(vpc::KeyEvent *key, size_t *used);
    Step control_sequence(vpc::KeyEvent *key, size_t *used);
    Step linux_function_key(vpc::KeyEvent *key, size_t *used);
    Step single_shift(vpc::KeyEvent *key, size_t *used);
    Step text(vpc::KeyEvent *key, size_t *used);
    Step alt_text(vpc::KeyEvent *key, size_t *used);
    Step no_character(vpc::KeyEvent *key, size_t *used);
    Step read_on(host::CharacterKeys &typed, size_t *at);
    Step whole_character(size_t from, size_t *size);
    Step whole_key(size_t from, size_t *size);
    Step code_point_at(size_t at, uint32_t *c, size_t *size);
    Step encoded_character(size_t from, uint32_t *c, size_t *size);
    Step wait(Result need);
    bool paused() const { return input_ == Input::Paused; }
    bool typed_key(uint32_t c, uint8_t modifiers, vpc::KeyEvent *key) const;
    bool unmatched_key(vpc::KeyEvent *key) const;
    Step table_key(const std::string &plain, uint8_t modifiers, vpc::KeyEvent *key) const;
    bool keystroke(const vpc::KeyPress &press, vpc::KeyEvent *key) const;
    bool ascii_key(uint8_t c, uint8_t modifiers, vpc::KeyEvent *key) const;
    void take_report_from(const ControlSequence &sequence);

    std::deque<uint8_t> bytes_;
    bool newline_is_enter_ = false;
    CharacterSet character_set_;
    const host::RunCodePage *code_page_ = nullptr;
    host::CharacterKeys *characters_ = nullptr;
    Input input_ = Input::Coming;    // of the call being decoded
    Result need_ = Result::Nothing;  // what a Wait step waits for
    unsigned reports_expected_ = 0;
    bool has_report_ = false;
    unsigned report_row_ = 0, report_col_ = 0;
};

}  // namespace term

#endif

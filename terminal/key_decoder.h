// Turns the bytes a terminal sends for keys into the keystrokes of an enhanced PC keyboard,
// and takes out the answers to cursor position queries wherever they come.
#ifndef MOLVEX_TERMINAL_KEY_DECODER_H
#define MOLVEX_TERMINAL_KEY_DECODER_H

#include <stddef.h>
#include <stdint.h>

#include <deque>
#include <string>

#include "host/run_code_page.h"
#include "pc/virtual/keyboard.h"
#include "terminal/control_sequence.h"

namespace term {

class KeyDecoder {
public:
    void feed(uint8_t byte) { bytes_.push_back(byte); }

    // The next whole keystroke, if the bytes so far hold one. `paused` says no more bytes
    // came for a while, so a lone ESC is the Escape key and not the start of a sequence.
    bool next(vpc::KeyEvent *key, bool paused);

    bool empty() const { return bytes_.empty(); }

    // The terminal turns the CR of Enter into NL (its ICRNL setting): NL is Enter.
    void set_newline_is_enter(bool yes) { newline_is_enter_ = yes; }

    // The run's code page, which makes each character typed a byte and each key the pair
    // this run sees. Without one, every character beyond ASCII matches nothing.
    void set_code_page(const host::RunCodePage *code_page) { code_page_ = code_page; }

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
    Step decode(vpc::KeyEvent *key, size_t *used, bool paused);
    Step escape(vpc::KeyEvent *key, size_t *used, bool paused);
    Step control_sequence(vpc::KeyEvent *key, size_t *used, bool paused);
    Step linux_function_key(vpc::KeyEvent *key, size_t *used, bool paused);
    Step single_shift(vpc::KeyEvent *key, size_t *used, bool paused);
    Step text(vpc::KeyEvent *key, size_t *used, bool paused) const;
    Step alt_text(vpc::KeyEvent *key, size_t *used, bool paused) const;
    Step utf8_character(size_t from, bool paused, uint32_t *c, size_t *size) const;
    bool typed_key(uint32_t c, uint8_t modifiers, vpc::KeyEvent *key) const;
    Step table_key(const std::string &plain, uint8_t modifiers, vpc::KeyEvent *key) const;
    bool keystroke(const vpc::KeyPress &press, vpc::KeyEvent *key) const;
    bool ascii_key(uint8_t c, uint8_t modifiers, vpc::KeyEvent *key) const;
    void take_report_from(const ControlSequence &sequence);

    std::deque<uint8_t> bytes_;
    bool newline_is_enter_ = false;
    const host::RunCodePage *code_page_ = nullptr;
    unsigned reports_expected_ = 0;
    bool has_report_ = false;
    unsigned report_row_ = 0, report_col_ = 0;
};

}  // namespace term

#endif

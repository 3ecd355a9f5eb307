#include "windows/console_keys.h"

#include "windows/key_records.h"

namespace win {

namespace {

DWORD ms_to_next_second()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return 1000 - now.wMilliseconds + 5;
}

KeyRecord key_record(const KEY_EVENT_RECORD &event)
{
    return KeyRecord{event.bKeyDown != 0, event.wVirtualKeyCode, event.wVirtualScanCode,
                     (char16_t)event.uChar.UnicodeChar, event.dwControlKeyState};
}

}  // namespace

// One record at a time, so that keys typed after the one taken stay in the console's
// buffer for whatever reads next. Mouse, focus, menu and size records are passed over.
bool ConsoleKeys::read_waiting_records()
{
    DWORD waiting = 0;
    while (!has_key_ && GetNumberOfConsoleInputEvents(console_.input(), &waiting) && waiting) {
        INPUT_RECORD record;
        DWORD read = 0;
        if (!ReadConsoleInputW(console_.input(), &record, 1, &read) || read != 1)
            return false;
        if (record.EventType != KEY_EVENT)
            continue;
        has_key_ = keystroke_of(key_record(record.Event.KeyEvent), code_page_, &key_);
        if (has_key_ && key_.character == 0x03 && listed_.find('\x03') == std::string::npos) {
            has_key_ = false;
            console_.interrupt();
        }
    }
    return has_key_;
}

bool ConsoleKeys::peek(vpc::KeyEvent *key)
{
    if (!has_key_ && !read_waiting_records()) {
        bool had_waited = waited_;
        waited_ = false;
        if (had_waited || WaitForSingleObject(console_.input(), ms_to_next_second()) != WAIT_OBJECT_0 ||
            !read_waiting_records()) {
            waited_ = !had_waited;
            return false;
        }
    }
    *key = key_;
    return true;
}

}  // namespace win

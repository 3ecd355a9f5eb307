#include "windows/console_keys.h"

#include "windows/key_records.h"

namespace win {

namespace {

KeyRecord key_record(const KEY_EVENT_RECORD &event)
{
    return KeyRecord{event.bKeyDown != 0, event.wVirtualKeyCode, event.wVirtualScanCode,
                     (char16_t)event.uChar.UnicodeChar, event.dwControlKeyState};
}

// The console's queued input, looked at without taking it: what PeekConsoleInputW sees.
class ConsoleQueue : public QueuedRecords {
public:
    explicit ConsoleQueue(HANDLE input) : input_(input) {}

    bool look(size_t index, KeyRecord *record) override
    {
        if (index >= seen_ && !peek(index + 1))
            return false;
        const INPUT_RECORD &r = records_[index];
        *record = r.EventType == KEY_EVENT ? key_record(r.Event.KeyEvent) : KeyRecord{false, 0, 0, 0, 0};
        return true;
    }
    void take(size_t count) override
    {
        DWORD read = 0;
        ReadConsoleInputW(input_, records_, (DWORD)count, &read);
        seen_ = 0;
    }
    // The console's input handle is signalled while any record waits, those looked at
    // included: their count is watched instead, a few milliseconds apart. Each call spends
    // some of the moment, so that records that never make a character end it too.
    bool await_more(int *moment_ms) override
    {
        DWORD before = 0, count = 0;
        GetNumberOfConsoleInputEvents(input_, &before);
        while (*moment_ms > 0) {
            Sleep(POLL_MS);
            *moment_ms -= POLL_MS;
            if (GetNumberOfConsoleInputEvents(input_, &count) && count > before)
                return true;
        }
        return false;
    }

private:
    // A character's records come together: a few dozen hold any one a keyboard sends.
    static constexpr size_t MOST = 64;
    static constexpr int POLL_MS = 5;

    bool peek(size_t wanted)
    {
        DWORD count = 0;
        if (wanted > MOST || !PeekConsoleInputW(input_, records_, (DWORD)MOST, &count))
            return false;
        seen_ = count;
        return wanted <= seen_;
    }

    HANDLE input_;
    INPUT_RECORD records_[MOST];
    size_t seen_ = 0;
};

}  // namespace

// One record at a time, so that keys typed after the one taken stay in the console's
// buffer for whatever reads next. Mouse, focus, menu and size records are passed over.
ConsoleKeys::Read ConsoleKeys::read_waiting_records(vpc::KeyEvent *key)
{
    DWORD waiting = 0;
    while (GetNumberOfConsoleInputEvents(console_.input(), &waiting) && waiting) {
        INPUT_RECORD record;
        DWORD read = 0;
        if (!ReadConsoleInputW(console_.input(), &record, 1, &read) || read != 1)
            return Read::Gone;
        ConsoleQueue queued(console_.input());
        if (record.EventType == KEY_EVENT &&
            keystroke_of(key_record(record.Event.KeyEvent), *characters_, joiner_, &queued, key))
            return Read::Key;
    }
    return Read::Nothing;
}

ConsoleKeys::Read ConsoleKeys::read_key(vpc::KeyEvent *key, int timeout_ms)
{
    Read found = read_waiting_records(key);
    if (found != Read::Nothing || timeout_ms <= 0)
        return found;
    DWORD woke = WaitForSingleObject(console_.input(), (DWORD)timeout_ms);
    if (woke == WAIT_FAILED)
        return Read::Gone;
    return woke == WAIT_OBJECT_0 ? read_waiting_records(key) : Read::Nothing;
}

bool ConsoleKeys::acted_as_control(uint8_t character)
{
    if (character != 0x03)
        return false;
    console_.interrupt();
    return true;
}

}  // namespace win

#include "host/paced_keys.h"

namespace host {

// Until a little past the next whole second: the clock reads in hundredths, so 5 ms more
// than the most it can be short of that second.
int PacedKeys::ms_to_next_second()
{
    return 1000 - clock_.hundredths() * 10 + 5;
}

bool PacedKeys::is_key(const vpc::KeyEvent &key)
{
    return !key.character || listed_.holds(key.character) || !device_.acted_as_control(key.character);
}

// A key already typed is taken without reading the clock: the clock is read only for a
// wait. A prompt answered by a key typed ahead, the most common start in a script, then
// never reads it, which spares that start the clock's first reading (a page of the
// system's time data mapped, its function looked up).
KeyDevice::Read PacedKeys::read_device()
{
    KeyDevice::Read came = device_.read_key(&key_, 0);
    return came == KeyDevice::Read::Nothing ? device_.read_key(&key_, ms_to_next_second()) : came;
}

bool PacedKeys::peek(vpc::KeyEvent *key)
{
    if (!has_key_ && !gone_) {
        switch (read_device()) {
        case KeyDevice::Read::Key: has_key_ = is_key(key_); break;
        case KeyDevice::Read::Nothing: break;
        case KeyDevice::Read::Gone: gone_ = true; break;
        }
    }
    if (has_key_)
        *key = key_;
    return has_key_;
}

}  // namespace host

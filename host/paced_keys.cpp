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
    bool listed = key.character && listed_.find((char)key.character) != std::string::npos;
    return listed || !key.character || !device_.acted_as_control(key.character);
}

bool PacedKeys::peek(vpc::KeyEvent *key)
{
    if (!has_key_ && !gone_) {
        bool may_wait = !waited_;
        waited_ = false;
        switch (device_.read_key(&key_, may_wait ? ms_to_next_second() : 0)) {
        case KeyDevice::Read::Key: has_key_ = is_key(key_); break;
        case KeyDevice::Read::Nothing: waited_ = may_wait; break;
        case KeyDevice::Read::Gone: gone_ = true; break;
        }
    }
    if (has_key_)
        *key = key_;
    return has_key_;
}

}  // namespace host

#include "tests/support/scripted_keys.h"

namespace vpc {

bool ScriptedKeys::peek(KeyEvent *key)
{
    if (keys_.empty() || calls_since_take_ < keys_.front().delay_calls) {
        ++empty_peeks_;
        return false;
    }
    *key = keys_.front().key;
    return true;
}

void ScriptedKeys::drop()
{
    if (!keys_.empty())
        keys_.pop_front();
    calls_since_take_ = 0;
}

void ScriptedKeys::on_call()
{
    ++calls_since_take_;
    if (keys_.empty())
        ++idle_calls_;
}

}  // namespace vpc

// The paced keys, on a keyboard the test scripts and a clock it sets.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/paced_keys.h"
#include "tests/support/host_devices.h"
#include "tests/support/key_events.h"
#include "tests/support/scripted_clock.h"

namespace {

using namespace host_devices;

// Every peek that finds no key waits until just past the clock's next second, as read at
// that peek (the keyboard is peeked once a poll); a key waiting, the peek returns it at once,
// without reading the clock: the device is asked for a typed key first (a timeout of 0).
TEST(PacedKeys, OneWaitAPollAndEverySecondSeen)
{
    Keyboard keyboard;
    vpc::ScriptedClock clock(vpc::ScriptedClock::at(10, 0, 0) + 30, 25);
    host::PacedKeys keys(keyboard, clock, host::ListedKeys("y"));
    using Read = host::KeyDevice::Read;
    keyboard.script = {{Read::Nothing, {}}, {Read::Nothing, {}}, {Read::Key, vpc::typed('y')}, {Read::Nothing, {}}};
    vpc::KeyEvent key;
    EXPECT_FALSE(keys.peek(&key));
    EXPECT_FALSE(keys.peek(&key));
    EXPECT_TRUE(keys.peek(&key));
    EXPECT_TRUE(keys.peek(&key)) << "the key stays until dropped";
    keys.drop();
    EXPECT_FALSE(keys.peek(&key));
    EXPECT_EQ(keyboard.timeouts, (std::vector<int>{0, 705, 0, 455, 0, 0, 205}));
    EXPECT_EQ(clock.readings(), 3u) << "a key waiting is taken without a reading";
    EXPECT_FALSE(keys.exhausted());
    EXPECT_FALSE(keys.peek(&key));  // the script has run out: a hang-up
    EXPECT_TRUE(keys.exhausted());
}

TEST(PacedKeys, ControlKeysActUnlessListed)
{
    using Read = host::KeyDevice::Read;
    for (auto [listed, is_key] : {std::pair{"yn", false}, std::pair{"y\x03", true}}) {
        Keyboard keyboard;
        vpc::ScriptedClock clock;
        host::PacedKeys keys(keyboard, clock, host::ListedKeys(listed));
        keyboard.script = {{Read::Key, vpc::typed('\x03')}, {Read::Key, vpc::typed('y')}};
        vpc::KeyEvent key;
        EXPECT_EQ(keys.peek(&key), is_key) << listed;
        EXPECT_EQ(keyboard.controls, is_key ? "" : "\x03") << listed;
        if (is_key)
            keys.drop();
        ASSERT_TRUE(keys.peek(&key));
        EXPECT_EQ(key.character, 'y');
    }
}

}  // namespace

// The virtual PC: memory, display, keyboard and clock, the BIOS services over them, and
// the few MS-DOS functions a program calls.
#ifndef MOLVEX_PC_VIRTUAL_VIRTUAL_PC_H
#define MOLVEX_PC_VIRTUAL_VIRTUAL_PC_H

#include <stdint.h>

#include <string>
#include <string_view>

#include "pc/pc.h"
#include "pc/virtual/regs.h"
#include "pc/virtual/clock.h"
#include "pc/virtual/display.h"
#include "pc/virtual/keyboard.h"
#include "pc/virtual/memory.h"

namespace vpc {

enum class Halt {
    Running,
    Exited,   // MS-DOS function 4Ch
    Stalled,  // waiting for a key that will never come
    Fault,    // a service the virtual PC does not provide
};

class VirtualPc {
public:
    // The first paragraph free after the BIOS data (40:00) and MS-DOS's (50:00), as for a
    // program loaded low: the prefix shares the memory's first page with them, so a run
    // touches one page fewer (one fault fewer at a native start).
    static constexpr uint16_t PREFIX_SEGMENT = 0x0060;

    VirtualPc(const DisplayConfig &display, KeySource &keys, Clock &clock, KeyboardBios bios = KeyboardBios::Enhanced);

    Memory &memory() { return memory_; }
    Display &display() { return display_; }
    const Display &display() const { return display_; }

    // The process prefix: the command tail as the loader lays it out, or the raw 127 bytes
    // of its area for a prefix the loader would never make.
    uint16_t prefix_segment() const { return PREFIX_SEGMENT; }
    void set_command_tail(std::string_view text);
    void set_tail_area(std::string_view raw);
    char *tail_area() { return (char *)memory_.data() + Memory::linear(PREFIX_SEGMENT, 0x81); }

    // One software interrupt. Afterwards halt() tells whether the program may go on.
    void intcall(uint8_t vector, Regs &regs);

    // Far memory as the core reaches it (pc/pc.h); writes to the video memory are told to
    // the display's observer. Offsets wrap within their segment.
    uint8_t far_read8(uint16_t segment, uint16_t offset) const;
    void far_write16(uint16_t segment, uint16_t offset, uint16_t value);
    void far_copy16(uint16_t segment, uint16_t to, uint16_t from, uint16_t cells);
    void far_fill16(uint16_t segment, uint16_t to, uint16_t value, uint16_t cells);

    Halt halt() const { return halt_; }
    uint8_t exit_code() const { return exit_code_; }
    const std::string &fault() const { return fault_; }
    const std::string &standard_output() const { return standard_output_; }  // MS-DOS 09h
    void stop(Halt why, std::string fault = {});

private:
    Answer dos_service(Regs &regs);
    Answer write_string(Regs &regs);
    Answer get_system_time(Regs &regs);
    Answer terminate(Regs &regs);
    ScreenObserver *video_observer(uint16_t segment) const;

    Memory memory_;
    Display display_;
    Keyboard keyboard_;
    Clock &clock_;
    Halt halt_ = Halt::Running;
    uint8_t exit_code_ = 0;
    std::string fault_;
    std::string standard_output_;
};

// Runs the core, compiled for this host, on pc until it halts: program_start is its
// entry, as the loader enters it on a real PC. The virtual PC links no core of its own.
Halt run_core(VirtualPc &pc, void (*program_start)());

// Sends the core's calls to pc (or to none), for a test that calls core operations one by
// one rather than running the whole program.
void attach(VirtualPc *pc);

}  // namespace vpc

#endif

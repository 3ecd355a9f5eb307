#include "pc/virtual/virtual_pc.h"

#include <stdio.h>
#include <string.h>

#include "pc/virtual/hex.h"
#include "pc/virtual/joined.h"

namespace vpc {

VirtualPc::VirtualPc(const DisplayConfig &display, KeySource &keys, Clock &clock, KeyboardBios bios)
    : display_(memory_, display), keyboard_(keys, bios), clock_(clock)
{
    uint8_t *prefix = memory_.data() + Memory::linear(PREFIX_SEGMENT, 0);
    prefix[0] = 0xCD;  // int 20h, as every prefix begins
    prefix[1] = 0x20;
    set_command_tail("");
}

void VirtualPc::set_command_tail(std::string_view text)
{
    size_t last = TAIL_AREA_BYTES - 1;  // room for the CR
    size_t length = text.size() < last ? text.size() : last;
    memory_.write8(PREFIX_SEGMENT, 0x80, (uint8_t)length);
    char *area = tail_area();
    memset(area, 0, TAIL_AREA_BYTES);
    memcpy(area, text.data(), length);
    area[length] = '\r';
}

void VirtualPc::set_tail_area(std::string_view raw)
{
    char *area = tail_area();
    memset(area, 0, TAIL_AREA_BYTES);
    size_t area_bytes = TAIL_AREA_BYTES;
    memcpy(area, raw.data(), raw.size() < area_bytes ? raw.size() : area_bytes);
    memory_.write8(PREFIX_SEGMENT, 0x80, (uint8_t)(raw.size() < 0x7F ? raw.size() : 0x7F));
}

void VirtualPc::stop(Halt why, std::string fault)
{
    if (halt_ != Halt::Running)
        return;
    halt_ = why;
    fault_ = std::move(fault);
}

void VirtualPc::intcall(uint8_t vector, Regs &r)
{
    if (halt_ != Halt::Running)
        return;
    Answer answer;
    switch (vector) {
    case INT_VIDEO: answer = display_.service(r); break;
    case INT_KEYBOARD:
        answer = keyboard_.service(r);
        if (keyboard_.stalled())
            stop(Halt::Stalled, "waiting for a key after the last scripted key");
        break;
    case INT_DOS: answer = dos_service(r); break;
    default: stop(Halt::Fault, joined({"interrupt ", hex_byte(vector), " is not provided"})); return;
    }
    if (answer == Answer::NotProvided)
        stop(Halt::Fault, joined({"int ", hex_byte(vector), " function ", hex_byte(r.ah()), " is not provided"}));
}

uint8_t VirtualPc::far_read8(uint16_t segment, uint16_t offset) const
{
    return memory_.read8(segment, offset);
}

ScreenObserver *VirtualPc::video_observer(uint16_t segment) const
{
    return segment == display_.segment() ? display_.observer : nullptr;
}

void VirtualPc::far_write16(uint16_t segment, uint16_t offset, uint16_t value)
{
    memory_.write16(segment, offset, value);
    if (ScreenObserver *observer = video_observer(segment))
        observer->cells_written(offset, 1);
}

void VirtualPc::far_copy16(uint16_t segment, uint16_t to, uint16_t from, uint16_t cells)
{
    for (uint16_t i = 0, t = to, f = from; i < cells; ++i, t += 2, f += 2)  // forward, like rep movsw
        memory_.write16(segment, t, memory_.read16(segment, f));
    if (ScreenObserver *observer = video_observer(segment))
        observer->cells_copied(to, from, cells);
}

void VirtualPc::far_fill16(uint16_t segment, uint16_t to, uint16_t value, uint16_t cells)
{
    for (uint16_t i = 0, offset = to; i < cells; ++i, offset += 2)
        memory_.write16(segment, offset, value);
    if (ScreenObserver *observer = video_observer(segment))
        observer->cells_written(to, cells);
}

// Interrupt 21h: the MS-DOS functions a program of this system calls.
Answer VirtualPc::dos_service(Regs &r)
{
    switch (r.ah()) {
    case 0x09: return write_string(r);
    case 0x2C: return get_system_time(r);
    case 0x4C: return terminate(r);
    default: return Answer::NotProvided;
    }
}

Answer VirtualPc::write_string(Regs &r)  // DS:DX a string ended by '$', to standard output
{
    for (uint16_t at = r.dx, n = 0; n < 0xFFFF; ++at, ++n) {
        char c = (char)memory_.read8(r.ds, at);
        if (c == '$')
            return Answer::Done;
        standard_output_ += c;
    }
    return Answer::Done;
}

Answer VirtualPc::get_system_time(Regs &r)  // CH hour, CL minute, DH second, DL hundredths
{
    ClockTime now = clock_.now();
    r.set_ch(now.hour);
    r.set_cl(now.minute);
    r.set_dh(now.second);
    r.set_dl(now.hundredths);
    return Answer::Done;
}

Answer VirtualPc::terminate(Regs &r)  // AL exit code
{
    exit_code_ = r.al();
    stop(Halt::Exited);
    return Answer::Done;
}

}  // namespace vpc

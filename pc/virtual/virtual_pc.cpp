#include "pc/virtual/virtual_pc.h"

#include <stdio.h>
#include <string.h>

namespace vpc {

namespace {

std::string hex(unsigned value)
{
    char text[8];
    snprintf(text, sizeof text, "%02Xh", value);
    return text;
}

}  // namespace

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

void VirtualPc::interrupt(uint8_t vector, Regs &r)
{
    if (halt_ != Halt::Running)
        return;
    switch (vector) {
    case INT_VIDEO:
        display_.service(r);
        return;
    case INT_KEYBOARD:
        keyboard_.service(r);
        if (keyboard_.stalled())
            stop(Halt::Stalled, "waiting for a key after the last scripted key");
        return;
    case INT_DOS:
        dos_service(r);
        return;
    default:
        stop(Halt::Fault, "interrupt " + hex(vector) + " is not provided");
    }
}

namespace {

uint16_t segment_of(uint32_t at) { return (uint16_t)(at >> 16); }
uint16_t offset_of(uint32_t at) { return (uint16_t)at; }

}  // namespace

ScreenObserver *VirtualPc::video_observer(uint32_t at) const
{
    return segment_of(at) == display_.segment() ? display_.observer : nullptr;
}

uint8_t VirtualPc::far_read8(uint32_t at) const
{
    return memory_.read8(segment_of(at), offset_of(at));
}

void VirtualPc::far_write16(uint32_t at, uint16_t value)
{
    memory_.write16(segment_of(at), offset_of(at), value);
    if (ScreenObserver *observer = video_observer(at))
        observer->cells_written(offset_of(at), 1);
}

void VirtualPc::far_copy16(uint32_t to, uint32_t from, uint16_t cells)
{
    uint16_t t = offset_of(to), f = offset_of(from);
    for (uint16_t i = 0; i < cells; ++i, t += 2, f += 2)  // forward, like rep movsw
        memory_.write16(segment_of(to), t, memory_.read16(segment_of(from), f));
    ScreenObserver *observer = video_observer(to);
    if (observer && segment_of(from) == segment_of(to))
        observer->cells_copied(offset_of(to), offset_of(from), cells);
    else if (observer)  // cells from elsewhere: only the new contents matter
        observer->cells_written(offset_of(to), cells);
}

void VirtualPc::far_fill16(uint32_t at, uint16_t value, uint16_t cells)
{
    uint16_t offset = offset_of(at);
    for (uint16_t i = 0; i < cells; ++i, offset += 2)
        memory_.write16(segment_of(at), offset, value);
    if (ScreenObserver *observer = video_observer(at))
        observer->cells_written(offset_of(at), cells);
}

void VirtualPc::dos_service(Regs &r)
{
    switch (r.ah) {
    case 0x2C: {  // get system time
        ClockTime now = clock_.now();
        r.ch = now.hour;
        r.cl = now.minute;
        r.dh = now.second;
        r.dl = now.hundredths;
        return;
    }
    case 0x4C:  // terminate with return code
        exit_code_ = r.al;
        stop(Halt::Exited);
        return;
    default:
        stop(Halt::Fault, "MS-DOS function " + hex(r.ah) + " is not provided");
    }
}

}  // namespace vpc

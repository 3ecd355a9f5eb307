#include "terminal/control_sequence.h"

namespace term {

bool ControlSequence::is_position_report() const
{
    return read == Read::Whole && final == 'R' && count == 2 && plain && numbers[0] && numbers[1];
}

ControlSequence read_control_sequence(const std::deque<uint8_t> &bytes, size_t start)
{
    ControlSequence sequence;
    bool digits = false;
    for (size_t i = start + 2; i < bytes.size(); ++i) {
        uint8_t b = bytes[i];
        size_t taken = i + 1 - start;
        // rxvt ends its shifted keys in $, which is an intermediate byte: after digits it
        // ends the sequence, as no key nor report sends $ before a final.
        bool rxvt_final = b == '$' && digits && sequence.plain;
        if ((b >= 0x40 && b <= 0x7E) || rxvt_final) {
            sequence.read = ControlSequence::Read::Whole;
            sequence.length = taken;
            sequence.final = b;
            sequence.plain = sequence.plain && (digits || sequence.count == 0);
            return sequence;
        }
        if (b < 0x20 || b > 0x3F || taken > ControlSequence::LONGEST) {
            sequence.read = ControlSequence::Read::NotOne;
            sequence.length = b < 0x20 || b > 0x3F ? taken - 1 : taken;  // a byte that ends none is left
            return sequence;
        }
        if (b == ';') {
            sequence.plain = sequence.plain && digits;
            sequence.count = (sequence.count ? sequence.count : 1) + 1;
            digits = false;
        } else if (b >= '0' && b <= '9') {
            if (sequence.count == 0)
                sequence.count = 1;
            if (sequence.count <= 2 && sequence.numbers[sequence.count - 1] < 10000)
                sequence.numbers[sequence.count - 1] = sequence.numbers[sequence.count - 1] * 10 + (b - '0');
            digits = true;
        } else {
            sequence.plain = false;  // a private marker (< = > ?), ':' or an intermediate
        }
    }
    return sequence;
}

}  // namespace term

# The PC interface in real mode. Compiled code calls with the 32-bit convention of -m16
# and -mregparm=3: arguments in EAX, EDX, ECX, then on the stack above a 4-byte return
# address; EBX, ESI, EDI, EBP, DS and ES are preserved.
    .code16
    .text

# void intcall(uint8_t vector, Regs *regs)
    .globl intcall
intcall:
    movb %al, 1f+1          # the operand of the int below (CS = DS in a .COM)
    jmp 0f                  # leave the prefetched, unpatched bytes behind
0:  pushal
    push %ds
    push %es                # some services return a pointer in ES
    push %dx
    mov %dx, %si
    mov (%si), %ax
    mov 2(%si), %bx
    mov 4(%si), %cx
    mov 6(%si), %dx
    test %sp, %sp           # enter the service with ZF clear
1:  int $0
    pop %si                 # flags stay as the service left them
    mov %ax, %cs:(%si)
    mov %bx, %cs:2(%si)
    mov %cx, %cs:4(%si)
    mov %dx, %cs:6(%si)
    setz %cs:8(%si)
    pop %es
    pop %ds
    popal
    retl

# uint8_t far_read8(uint16_t segment, uint16_t offset)
    .globl far_read8
far_read8:
    mov %ax, %fs
    movzwl %dx, %edx
    movzbl %fs:(%edx), %eax
    retl

# void far_write16(uint16_t segment, uint16_t offset, uint16_t value)
    .globl far_write16
far_write16:
    mov %ax, %fs
    movzwl %dx, %edx
    mov %cx, %fs:(%edx)
    retl

# void far_copy16(uint16_t segment, uint16_t to, uint16_t from, uint16_t cells)
    .globl far_copy16
far_copy16:
    push %ds
    push %es
    push %si
    push %di
    mov %ax, %ds
    mov %ax, %es
    mov %dx, %di
    mov %cx, %si
    mov 12(%esp), %cx
    rep movsw
    pop %di
    pop %si
    pop %es
    pop %ds
    retl

# void far_fill16(uint16_t segment, uint16_t offset, uint16_t value, uint16_t cells)
    .globl far_fill16
far_fill16:
    push %es
    push %di
    mov %ax, %es
    mov %dx, %di
    mov %cx, %ax
    mov 8(%esp), %cx
    rep stosw
    pop %di
    pop %es
    retl

# char *process_tail(void)
    .globl process_tail
process_tail:
    mov $0x81, %eax
    retl

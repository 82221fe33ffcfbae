#include "hosts/terminal/key_input.h"

#include <curses.h>

#include "text/kstring.h"

namespace hosts::terminal {
namespace {

constexpr std::uint8_t enter = 13, backspace = 8;

KeyBytes one(std::uint8_t byte) { return {{byte, 0}, 1}; }
KeyBytes extended(std::uint8_t scan_code) { return {{0, scan_code}, 2}; }

constexpr KeySequence key_sequences[] = {
    {"\x1b[A", KEY_UP},     {"\x1bOA", KEY_UP},     {"\x1b[B", KEY_DOWN},   {"\x1bOB", KEY_DOWN},
    {"\x1b[D", KEY_LEFT},   {"\x1bOD", KEY_LEFT},   {"\x1b[C", KEY_RIGHT},  {"\x1bOC", KEY_RIGHT},
    {"\x1b[H", KEY_HOME},   {"\x1bOH", KEY_HOME},   {"\x1b[1~", KEY_HOME},  {"\x1b[7~", KEY_HOME},
    {"\x1b[F", KEY_END},    {"\x1bOF", KEY_END},    {"\x1b[4~", KEY_END},   {"\x1b[8~", KEY_END},
    {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE}, {"\x1b[2~", KEY_IC},    {"\x1b[3~", KEY_DC},
    {"\x1bOP", KEY_F(1)},   {"\x1bOQ", KEY_F(2)},   {"\x1bOR", KEY_F(3)},   {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)}, {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)},
    {"\x1b[15~", KEY_F(5)}, {"\x1b[17~", KEY_F(6)}, {"\x1b[18~", KEY_F(7)}, {"\x1b[19~", KEY_F(8)},
    {"\x1b[20~", KEY_F(9)}, {"\x1b[21~", KEY_F(10)}, {"\x1b[Z", KEY_BTAB},
};

}  // namespace

std::span<const KeySequence> common_key_sequences() { return key_sequences; }

KeyBytes bytes_for_character(char32_t c) {
  switch (c) {
    case U'\n':
    case U'\r': return one(enter);
    case 0x7F: return one(backspace);  // what most terminals send for the Backspace key
    default: break;
  }
  const int byte = text::kamenicky_byte(c);
  if (byte < 0) return {};
  return one(static_cast<std::uint8_t>(byte));
}

KeyBytes bytes_for_function_key(int key) {
  if (key >= KEY_F(1) && key <= KEY_F(10)) return extended(static_cast<std::uint8_t>(59 + key - KEY_F(1)));
  switch (key) {
    case KEY_UP: return extended(72);
    case KEY_DOWN: return extended(80);
    case KEY_LEFT: return extended(75);
    case KEY_RIGHT: return extended(77);
    case KEY_HOME: return extended(71);
    case KEY_END: return extended(79);
    case KEY_PPAGE: return extended(73);
    case KEY_NPAGE: return extended(81);
    case KEY_IC: return extended(82);
    case KEY_DC: return extended(83);
    case KEY_BTAB: return extended(15);
    case KEY_ENTER: return one(enter);
    case KEY_BACKSPACE: return one(backspace);
    default: return {};
  }
}

}  // namespace hosts::terminal

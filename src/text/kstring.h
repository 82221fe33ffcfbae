// Game texts are byte strings in the Kamenický code page. Source code writes them as UTF-8
// literals ("Směrovka"_k); the conversion happens at compile time, so a letter that the
// code page lacks is a compile error, and the bytes the player sees are exact.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/glyph_tables.h"

namespace text {

// Bytes of the game's code page. Plain char, so std::string_view carries them.
using Bytes = std::string_view;

// The byte for a Unicode code point in the Kamenický page, or -1 when it has none.
// Control bytes are not glyphs here: 0 to 31 map only from themselves.
constexpr int kamenicky_byte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int b = 0x80; b < 0x100; ++b)
    if (kamenicky_glyphs[b] == c) return b;
  return -1;
}

// Decodes one UTF-8 sequence starting at s[i]; advances i. Returns 0xFFFFFFFF on a bad sequence.
constexpr char32_t decode_utf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFFFFFF;
  char32_t c = b0 & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return 0xFFFFFFFF;
    const auto b = static_cast<unsigned char>(s[i++]);
    if ((b & 0xC0) != 0x80) return 0xFFFFFFFF;
    c = (c << 6) | (b & 0x3F);
  }
  return c;
}

template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  constexpr Utf8Literal(const char (&s)[N]) { std::copy_n(s, N, chars); }
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

template <std::size_t N>
struct KamenickyText {
  char bytes[N]{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes, size}; }
};

template <Utf8Literal S>
consteval auto to_kamenicky() {
  KamenickyText<sizeof(S.chars)> out;
  const std::string_view in = S.view();
  for (std::size_t i = 0; i < in.size();) {
    const int b = kamenicky_byte(decode_utf8(in, i));
    if (b < 0) throw "text has a letter that the Kamenický code page lacks";
    out.bytes[out.size++] = static_cast<char>(b);
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kamenicky_storage = to_kamenicky<S>();

// A Pascal-style string of up to 255 bytes: fixed storage, no allocation. An empty string
// is told apart from one of blanks by its length.
class PString {
 public:
  static constexpr std::size_t capacity = 255;

  constexpr PString() = default;
  constexpr PString(Bytes s) { assign(s); }  // NOLINT: texts convert freely, as in Pascal

  constexpr void assign(Bytes s) {
    len_ = static_cast<std::uint8_t>(std::min(s.size(), capacity));
    std::copy_n(s.data(), len_, bytes_.data());
  }
  constexpr PString& operator=(Bytes s) {
    assign(s);
    return *this;
  }
  constexpr void clear() { len_ = 0; }
  // Appends what fits; the rest is cut, as a Pascal string would.
  constexpr void append(Bytes s) {
    const std::size_t n = std::min(s.size(), capacity - len_);
    std::copy_n(s.data(), n, bytes_.data() + len_);
    len_ = static_cast<std::uint8_t>(len_ + n);
  }
  constexpr void push_back(char c) { append(Bytes(&c, 1)); }

  constexpr Bytes view() const { return {bytes_.data(), len_}; }
  constexpr operator Bytes() const { return view(); }  // NOLINT
  constexpr std::size_t size() const { return len_; }
  constexpr bool empty() const { return len_ == 0; }
  constexpr char operator[](std::size_t i) const { return bytes_[i]; }
  constexpr char& operator[](std::size_t i) { return bytes_[i]; }

  friend constexpr bool operator==(const PString& a, Bytes b) { return a.view() == b; }
  friend constexpr bool operator==(const PString& a, const PString& b) { return a.view() == b.view(); }

 private:
  std::uint8_t len_ = 0;
  std::array<char, capacity> bytes_{};
};

// Concatenation into a fixed string, for status texts made of an item and a label.
inline PString concat(Bytes a, Bytes b) {
  PString s(a);
  s.append(b);
  return s;
}

}  // namespace text

template <text::Utf8Literal S>
constexpr text::Bytes operator""_k() {
  return text::kamenicky_storage<S>.view();
}

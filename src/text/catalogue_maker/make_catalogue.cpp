// Compiles gettext PO files into the catalogue table that the game links: every translated
// entry as a pair of byte strings in the game's code page, sorted by the Czech key, so the
// native, Windows and web builds look texts up alike, with no library at run time.
//
//   vrbol_make_catalogue OUTPUT.cpp [CODE=FILE.po ...]
//
// An entry without a translation, a fuzzy one and the header are left out (the game then
// shows the Czech text, as msgfmt would). A letter the code page lacks, or a malformed
// file, stops the build with FILE:LINE.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/kstring.h"

namespace {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string to_code_page(const std::string& utf8, const std::string& where) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const int b = text::kamenicky_byte(text::decode_utf8(utf8, i));
    if (b < 0) throw Failure(where + ": a letter that the game's code page lacks");
    out.push_back(static_cast<char>(b));
  }
  return out;
}

// The text of one quoted PO string, its escapes undone.
std::string unquote(const std::string& s, const std::string& where) {
  const std::size_t open = s.find('"'), close = s.rfind('"');
  if (open == std::string::npos || close == open) throw Failure(where + ": a string in double quotes expected");
  std::string out;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (s[i] != '\\') {
      out.push_back(s[i]);
      continue;
    }
    if (++i >= close) throw Failure(where + ": an escape at the end of a string");
    switch (s[i]) {
      case 'n': out.push_back('\n'); break;
      case 't': out.push_back('\t'); break;
      case '"': case '\\': out.push_back(s[i]); break;
      default: throw Failure(where + ": an unknown escape \\" + std::string(1, s[i]));
    }
  }
  return out;
}

// msgid -> msgstr of the entries that count, in code-page bytes.
std::map<std::string, std::string> read_po(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw Failure(file + ": cannot be read");
  std::map<std::string, std::string> entries;
  std::string id, str, line;
  std::string* field = nullptr;
  bool fuzzy = false, has_id = false;
  int number = 0, entry_line = 0;
  const auto finish = [&] {
    if (has_id && !id.empty() && !str.empty() && !fuzzy) {
      const std::string where = file + ":" + std::to_string(entry_line);
      if (!entries.emplace(to_code_page(id, where), to_code_page(str, where)).second)
        throw Failure(where + ": the same msgid twice");
    }
    id.clear(), str.clear(), field = nullptr, fuzzy = false, has_id = false;
  };
  while (std::getline(in, line)) {
    ++number;
    const std::string where = file + ":" + std::to_string(number);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("#,", 0) == 0) {
      if (has_id) finish();
      if (line.find("fuzzy") != std::string::npos) fuzzy = true;
    } else if (line.empty() || line[0] == '#') {
      if (has_id && !str.empty()) finish();
    } else if (line.rfind("msgctxt", 0) == 0 || line.rfind("msgid_plural", 0) == 0) {
      throw Failure(where + ": contexts and plural forms are not used by the game");
    } else if (line.rfind("msgid ", 0) == 0) {
      if (has_id) finish();
      has_id = true, entry_line = number;
      id = unquote(line.substr(5), where), field = &id;
    } else if (line.rfind("msgstr ", 0) == 0) {
      if (!has_id) throw Failure(where + ": msgstr without a msgid");
      str = unquote(line.substr(6), where), field = &str;
    } else if (line[0] == '"') {
      if (!field) throw Failure(where + ": a string outside an entry");
      *field += unquote(line, where);
    } else {
      throw Failure(where + ": not a line of a PO file");
    }
  }
  finish();
  return entries;
}

std::string cpp_bytes(const std::string& bytes) {
  std::ostringstream out;
  out << '"';
  for (unsigned char c : bytes) {
    static const char digits[] = "0123456789abcdef";
    out << "\\x" << digits[c >> 4] << digits[c & 15];
  }
  out << "\"sv";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: vrbol_make_catalogue OUTPUT.cpp [CODE=FILE.po ...]\n";
    return 2;
  }
  try {
    std::ostringstream out;
    out << "// Made by vrbol_make_catalogue from the PO files: do not edit.\n"
           "#include \"text/catalogue.h\"\n\nnamespace text {\n\nnamespace {\n\nusing namespace std::literals;\n\n";
    std::vector<std::string> codes;
    for (int k = 2; k < argc; ++k) {
      const std::string arg = argv[k];
      const std::size_t equals = arg.find('=');
      if (equals == std::string::npos || equals == 0) throw Failure(arg + ": CODE=FILE.po expected");
      const std::string code = arg.substr(0, equals);
      const auto entries = read_po(arg.substr(equals + 1));
      out << "constexpr CatalogueEntry entries_" << codes.size() << "[] = {\n";
      for (const auto& [czech, translated] : entries)  // a std::map iterates in byte order
        out << "    {" << cpp_bytes(czech) << ", " << cpp_bytes(translated) << "},\n";
      if (entries.empty()) out << "    {{}, {}},\n";
      out << "};\n\n";
      codes.push_back(code);
    }
    out << "constexpr Catalogue all[] = {\n";
    for (std::size_t k = 0; k < codes.size(); ++k) out << "    {\"" << codes[k] << "\", entries_" << k << "},\n";
    if (codes.empty()) out << "    {\"\", {}},\n";
    out << "};\n\n}  // namespace\n\nstd::span<const Catalogue> catalogues() { return std::span(all)"
        << (codes.empty() ? ".first(0)" : "") << "; }\n\n}  // namespace text\n";
    const std::string output = argv[1];
    std::ofstream file(output);
    file << out.str();
    if (!file.flush()) throw Failure(output + ": cannot be written");
  } catch (const Failure& e) {
    std::cerr << "vrbol_make_catalogue: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

// compile, source and import: between picture sources, picture files and art files.
#include <algorithm>
#include <iostream>

#include "picture/cli.h"
#include "picture/import.h"
#include "picture/source.h"

namespace picture::cli {

namespace {

// A syntax error is rethrown as an InputError reading "path:line: message", because the parser
// sees only the text and cannot name the file.
Picture read_source(const std::filesystem::path& path) {
  const auto bytes = read_file(path);
  try {
    return parse_source({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  } catch (const SourceError& e) {
    throw InputError(path.string() + ":" + std::to_string(e.line()) + ": " + e.what());
  }
}

// Why `source` then `compile` would not give back `file`.
std::string why_not_reproduced(const std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& again) {
  // The length is settled first because mismatch below walks `again` for the full length of `file`
  // and so needs it to be at least as long. The caller comes here only when the two differ.
  if (file.size() != image_size && file.size() != cells_size)
    return "it is " + std::to_string(file.size()) + " bytes long; compile writes 6000 for the cells form";
  const auto differ = std::mismatch(file.begin(), file.end(), again.begin()).first - file.begin();
  return "its colour byte at offset " + std::to_string(differ) +
         " has bits that the game ignores; compile writes the plain value";
}

}  // namespace

int compile(const Arguments& args) {
  if (args.positional.size() != 2) throw UsageError("compile needs a source and an output file");
  const std::string form_option = args.option("--form");
  const auto forced = form_from_name(form_option);
  // An absent option and an unknown name can both leave `forced` empty; only the option's text
  // tells them apart.
  if (!form_option.empty() && !forced) throw UsageError("--form must be image or cells");

  const std::filesystem::path in = args.positional[0], out = args.positional[1];
  const Picture picture = read_source(in);
  // --form wins over the form that the source itself names.
  const Form form = forced.value_or(picture.form);
  const FormCheck check = check_form(picture, form);
  // Warnings are printed even when errors follow. The errors are gathered into one message, so one
  // run shows them all, and they are thrown before write_file, so an existing output file is left
  // as it was.
  for (const std::string& w : check.warnings) warn(in.string() + ": " + w);
  if (!check.errors.empty()) {
    std::string message = in.string() + ": cannot be stored in the " + std::string(form_name(form)) + " form:";
    for (const std::string& e : check.errors) message += "\n  " + e;
    throw InputError(message);
  }
  const auto bytes = encode(picture, form);
  write_file(out, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  return 0;
}

int source(const Arguments& args) {
  if (args.positional.size() != 1) throw UsageError("source needs one picture file");
  const std::filesystem::path in = args.positional[0];
  const auto file = read_file(in);
  Picture picture = decode(file);
  picture.name = in.filename().string();
  // Encodes the decoded picture straight back to learn whether the source can reproduce the file.
  // A difference only warns; the source is still written.
  const auto again = encode(picture, picture.form);
  if (again != file) warn(in.string() + ": compile will not give back the same bytes: " + why_not_reproduced(file, again));

  const std::string text = write_source(picture);
  const std::string out = args.option("-o");
  // Warnings go to the error stream, so standard output holds only the source text and can be
  // redirected.
  if (out.empty())
    std::cout << text;
  else
    write_file(out, text);
  return 0;
}

int import(const Arguments& args) {
  if (args.positional.size() != 1) throw UsageError("import needs one .bin or .ans file");
  const std::filesystem::path in = args.positional[0];
  const std::string extension = extension_of(in);
  // The extension is already in lower case, so ART.ANS is accepted too.
  if (extension != ".bin" && extension != ".ans") throw UsageError("import reads .bin and .ans files");

  const auto file = read_file(in);
  Imported art;
  try {
    art = extension == ".bin" ? import_bin(file) : import_ans(file);
  } catch (const NotTextArt& e) {
    throw InputError(in.string() + ": not imported: " + e.what());
  }
  // stem drops only the last extension: logo.v2.ans becomes logo.v2.obr.
  art.picture.name = in.stem().string() + ".obr";
  // Goes in front of any comments that the importer took from the art's SAUCE record.
  art.picture.comments.insert(art.picture.comments.begin(), "Imported from " + in.filename().string() + ".");
  for (const std::string& w : art.warnings) warn(in.string() + ": " + w);
  std::cout << write_source(art.picture);
  return 0;
}

}  // namespace picture::cli

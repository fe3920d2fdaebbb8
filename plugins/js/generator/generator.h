#ifndef PLUGINS_JS_GENERATOR_GENERATOR_H_
#define PLUGINS_JS_GENERATOR_GENERATOR_H_

#include <concepts>
#include <memory>
#include <string>

#include "platform/plugin/input_file.h"
#include "plugins/js/partials/partial.h"
#include "plugins/js/printer/printer.h"

namespace generator {

// The generator for one input file: its output name and a printer of its own
// into which it absorbs the text of partials.
struct fileGenerator {
  // The framework's view of the file; it outlives the generator.
  const plugin::InputFile* f;
  std::unique_ptr<printer::FilePrinter> Printer;
  // The generated-file prefix followed by ".quorvel.hex".
  std::string filename;

  // Re-prints each partial's text (its ToBuffer) line by line through
  // Printer at its current level, in the order given, with nothing before,
  // between or after. Without a printer the texts are dropped.
  template <std::derived_from<partials::PartialGeneratorBehavior>... Partials>
  void AppendPartial(const Partials&... partials) {
    (AppendPartialText(partials), ...);
  }

 private:
  void AppendPartialText(const partials::PartialGeneratorBehavior& partial);
};

// A generator for file with a printer from printer::New() (no config given).
// Reads nothing of file but its generated-file prefix.
std::unique_ptr<fileGenerator> FromInputFile(const plugin::InputFile& file);

}  // namespace generator

#endif  // PLUGINS_JS_GENERATOR_GENERATOR_H_

#include "plugins/js/generator/generator.h"

#include <utility>

namespace generator {

void fileGenerator::AppendPartialText(const partials::PartialGeneratorBehavior& partial) {
  platform::ByteBuffer text = partial.ToBuffer();
  if (Printer) Printer->Append(std::move(text));
}

std::unique_ptr<fileGenerator> FromInputFile(const plugin::InputFile& file) {
  return std::make_unique<fileGenerator>(
      fileGenerator{&file, printer::New(), file.GeneratedFilenamePrefix + ".quorvel.hex"});
}

}  // namespace generator

#include "plugins/js/partials/partial.h"

#include <utility>

namespace partials {

void PartialGenerator::Init(printer::PrinterConfig* printerConf) {
  Printer = printer::New(printerConf);
}

void PartialGenerator::PIndent(const std::function<void()>& body) {
  if (Printer) Printer->Indent();
  if (body) body();
  // Looked up anew: after an Init in body, this lowers the new printer, not the raised one.
  if (Printer) Printer->Outdent();
}

platform::ByteBuffer PartialGenerator::ToBuffer() const {
  if (!Printer) return platform::ByteBuffer();
  return Printer->Buffer();
}

void PartialGenerator::AppendSubPartialAt(const PartialGeneratorBehavior* const* place) {
  if (place == nullptr || *place == nullptr) return;
  platform::ByteBuffer text = (*place)->ToBuffer();
  if (Printer) Printer->Append(std::move(text));
}

}  // namespace partials
